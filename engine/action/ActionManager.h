#pragma once

#include <unordered_map>
#include <cstddef>
#include <vector>

namespace eng {

class Action;
class Node;

// Runs actions on their targets, once per frame, in the order they were added.
// A target is retained while it has actions; the reference is handed to the autorelease
// pool when its last action goes, so a node removed during an action step stays valid
// until the frame ends. Actions removed while the manager is stepping are skipped and
// released after the step.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;
    // Whether an action of a target that is not paused would step on the next update.
    bool hasUnpausedActions() const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Entry {
        std::vector<Action*> actions;  // null where removed during a step
        bool paused = false;
    };
    void detach(Action*& slot);
    void purge(Node* target);

    std::unordered_map<const Node*, Entry> _entries;
    std::vector<Node*> _order;  // targets in the order they got their first action
    bool _updating = false;
};

}  // namespace eng
