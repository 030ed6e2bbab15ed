#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

class Action;
class Renderer;
class Scene;

// A node of the scene graph.
//
// Transform: the node's content box (0,0)-(contentSize) is placed so that its anchor
// point (a fraction of the content size) sits at `position` in the parent's space, then
// scaled and rotated (degrees, clockwise positive) around that anchor.
//
// Children are kept sorted by local z-order; equal z keeps insertion order. Children with
// z < 0 are drawn before the node itself, the others after it. A parent retains its
// children. removeFromParent() cleans up by default: the node's and its subtree's actions
// and timers stop.
//
// A node is "running" while it is in the running scene: onEnter() runs when it joins,
// onExit() when it leaves. Timers and actions of a node that is not running are paused.
//
// Colour and opacity: the displayed colour / opacity is the node's own, multiplied by the
// parent's displayed value when the node enables cascading.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    ENG_CREATE_FUNC(Node)
    virtual bool init();

    // Position, anchor, size, scale, rotation.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // When true the anchor does not move the content box (layers and scenes).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchor; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    // getScale() is the x scale; meaningful when both are equal.
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }

    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }

    // Drawn with its place in the window rounded to whole pixels (its subtree with it), so
    // a slow move shows a step a pixel and leaves the frames between unchanged. The node's
    // own position, and so its touches, stay exact.
    void setSnapsToPixels(bool snaps);
    bool snapsToPixels() const { return _snapsToPixels; }

    // Whether what moves at a lowered rate on the node (stepped actions, an armature's
    // stepped movement) holds still: the nearest node up the tree that says so decides, and
    // by default nothing does. A screen under a dimmed popup holds still; the popup moves on.
    enum class Stillness : uint8_t { INHERITED, HELD, MOVING };
    void setStillness(Stillness stillness) { _stillness = stillness; }
    Stillness getStillness() const { return _stillness; }
    bool isHeldStill() const;

    // Colour and opacity.
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _realOpacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColor; }
    // Recompute the displayed values from the parent's and pass them down.
    void updateDisplayedOpacity(uint8_t parentOpacity);
    void updateDisplayedColor(const Color3B& parentColor);

    // Identity.
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }

    // Children.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Children in draw order (sorted by z, then insertion).
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // The scene this node is in, or null.
    Scene* getScene() const;

    // Space conversion.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // The same, with the point measured from the anchor point instead of the origin.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    // The content box in the parent's space.
    Rect getBoundingBox() const;

    // Lifecycle.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return _running; }
    // Stops this node's and its subtree's actions and timers.
    virtual void cleanup();
    // A node whose init failed cleans up as a removed one does.
    void abandon() override { cleanup(); }
    // Pauses / resumes this node's actions and timers (not its children's).
    void pause();
    void resume();

    // Timers (see Scheduler for their timing).
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Drawing. visit() draws the subtree in order; draw() draws this node alone with its
    // node-to-world transform. Subclasses that draw override draw().
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    // Draw-order index of the last visit (larger is in front); used for touch priority.
    unsigned int getOrderOfArrival() const { return _orderOfArrival; }
    void sortAllChildren() const;

    Node();
    ~Node() override;

protected:

    // Called whenever something that changes the picture changed.
    void markDirty();
    // Screens and layers: as large as the visible size, placed by their origin.
    void makeFullScreen();
    void childrenChanged();
    virtual void onOpacityChanged() {}
    virtual void onColorChanged() {}

private:
    void insertChild(Node* child, int localZOrder, int tag, const std::string& name, bool setName);
    void detachChild(Node* child, size_t index, bool cleanup);

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1;
    float _scaleY = 1;
    float _rotation = 0;
    bool _visible = true;
    bool _ignoreAnchor = false;
    bool _snapsToPixels = false;
    Stillness _stillness = Stillness::INHERITED;

    Color3B _realColor;
    Color3B _displayedColor;
    uint8_t _realOpacity = 255;
    uint8_t _displayedOpacity = 255;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;

    std::string _name;
    int _tag = INVALID_TAG;
    int _localZOrder = 0;
    unsigned long long _insertionIndex = 0;

    Node* _parent = nullptr;
    mutable std::vector<Node*> _children;
    mutable bool _childrenSorted = true;
    bool _running = false;
    unsigned int _orderOfArrival = 0;
};

}  // namespace eng
