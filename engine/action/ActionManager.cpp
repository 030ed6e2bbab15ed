/*
 * Keeps a list of actions per target and steps them from update(), walking the targets in the
 * order held by _order. Removal has two stages: detach() stops an action and empties its slot,
 * then purge() compacts the list and drops the target once nothing is left. While _updating is
 * set, the removers leave purging to the end of update(), so slot indices and the Entry reference
 * stay valid during a step. _entries and _order must hold the same targets.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace eng {

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    auto it = _entries.find(target);
    if (it == _entries.end()) {
        target->retain();
        it = _entries.emplace(target, Entry{}).first;
        // The paused argument counts only for a target without an entry; later actions join in
        // whatever state the target is in.
        it->second.paused = paused;
        _order.push_back(target);
    }
    action->retain();
    it->second.actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::detach(Action*& slot) {
    Action* action = slot;
    // Emptied before stop() runs, so a nested removal made from there cannot find the action and
    // stop it twice.
    slot = nullptr;
    action->stop();
    // Never freed mid-step: the running step may still be inside this action.
    action->autorelease();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& [target, entry] : _entries) {
        for (Action*& slot : entry.actions) {
            if (slot == action) {
                detach(slot);
                if (!_updating) purge(const_cast<Node*>(target));
                // purge() may have erased the entry being iterated, so the loops must not
                // continue.
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = _entries.find(target);
    if (it == _entries.end()) return;
    for (Action*& slot : it->second.actions)
        if (slot) detach(slot);
    if (!_updating) purge(target);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = _entries.find(target);
    if (it == _entries.end()) return;
    for (Action*& slot : it->second.actions) {
        if (slot && slot->getTag() == tag) {
            detach(slot);
            break;
        }
    }
    if (!_updating) purge(target);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    auto it = _entries.find(target);
    if (it == _entries.end()) return;
    for (Action*& slot : it->second.actions)
        if (slot && slot->getTag() == tag) detach(slot);
    if (!_updating) purge(target);
}

void ActionManager::removeAllActions() {
    // Copied because purge() erases from _order while the loop runs.
    std::vector<Node*> targets = _order;
    for (Node* target : targets) removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = _entries.find(target);
    if (it == _entries.end()) return nullptr;
    for (Action* action : it->second.actions)
        if (action && action->getTag() == tag) return action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto it = _entries.find(target);
    if (it == _entries.end()) return 0;
    // Slots emptied during a step remain until the purge, so the vector's size would count too
    // many.
    return static_cast<size_t>(std::count_if(it->second.actions.begin(), it->second.actions.end(),
                                             [](const Action* a) { return a != nullptr; }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t total = 0;
    for (const auto& [target, entry] : _entries) total += getNumberOfRunningActionsInTarget(target);
    return total;
}

bool ActionManager::hasUnpausedActions() const {
    return std::any_of(_entries.begin(), _entries.end(), [](const auto& item) {
        const Entry& entry = item.second;
        return !entry.paused && std::any_of(entry.actions.begin(), entry.actions.end(),
                                            [](const Action* action) { return action != nullptr; });
    });
}

void ActionManager::pauseTarget(Node* target) {
    auto it = _entries.find(target);
    if (it != _entries.end()) it->second.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto it = _entries.find(target);
    if (it != _entries.end()) it->second.paused = false;
}

// Drops the removed slots of a target and lets the target go when it has none left.
void ActionManager::purge(Node* target) {
    auto it = _entries.find(target);
    if (it == _entries.end()) return;
    auto& actions = it->second.actions;
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    if (!actions.empty()) return;
    _entries.erase(it);
    _order.erase(std::find(_order.begin(), _order.end(), target));
    target->autorelease();
}

void ActionManager::update(float dt) {
    _updating = true;
    // Stepping can add targets and reallocate _order; the copy keeps this walk valid and leaves
    // new targets for the next update.
    std::vector<Node*> targets = _order;
    for (Node* target : targets) {
        auto it = _entries.find(target);
        if (it == _entries.end()) continue;
        // References into the map survive rehashing; actions added to this target during
        // the step are appended and take their first step next frame.
        Entry& entry = it->second;
        size_t count = entry.actions.size();
        // The pause flag is tested before each action: if the second of three pauses the target,
        // the third does not step.
        for (size_t i = 0; i < count && !entry.paused; ++i) {
            // Indexed afresh each time, since an action added during step() may reallocate the
            // vector.
            Action* action = entry.actions[i];
            if (!action) continue;
            action->step(dt);
            // The slot no longer matches if step() led to the action's removal; the comparison
            // avoids detaching it again.
            if (entry.actions[i] == action && action->isDone()) detach(entry.actions[i]);
        }
    }
    _updating = false;
    for (Node* target : targets) purge(target);
}

}  // namespace eng
