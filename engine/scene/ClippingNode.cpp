#include "engine/scene/ClippingNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace eng {

ClippingNode* ClippingNode::create() { return createWith(&ClippingNode::init); }

ClippingNode* ClippingNode::create(Node* stencil) { return createWith(&ClippingNode::initWithStencil, stencil); }

bool ClippingNode::init() { return initWithStencil(nullptr); }

bool ClippingNode::initWithStencil(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    return true;
}

ClippingNode::~ClippingNode() {
    if (_stencil) _stencil->release();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil) return;
    if (stencil) stencil->retain();
    if (_stencil) {
        if (isRunning() && _stencil->isRunning()) _stencil->onExit();
        _stencil->release();
    }
    _stencil = stencil;
    if (_stencil && isRunning() && !_stencil->isRunning()) _stencil->onEnter();
    markDirty();
}

void ClippingNode::setAlphaThreshold(float threshold) {
    _alphaThreshold = threshold;
    markDirty();
}

void ClippingNode::setInverted(bool inverted) {
    _inverted = inverted;
    markDirty();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    // With nothing to show there is nothing to clip: no mask, no stencil pass.
    const auto& children = getChildren();
    if (std::none_of(children.begin(), children.end(), [](const Node* child) { return child->isVisible(); })) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    // Each stencil step is a part of the frame of this node's own, so that a recorded frame
    // knows which clip its quads are in.
    renderer.setSource(this);
    renderer.pushStencil(_alphaThreshold, _inverted);
    if (_stencil) _stencil->visit(renderer, parentToWorld.concat(getNodeToParentTransform()));
    renderer.setSource(this);
    renderer.endStencilMask();
    Node::visit(renderer, parentToWorld);
    renderer.setSource(this);
    renderer.popStencil();
}

// A shared stencil is entered by the first of its clipping nodes to enter.
void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil && !_stencil->isRunning()) _stencil->onEnter();
}

void ClippingNode::onExit() {
    if (_stencil && _stencil->isRunning()) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    Node::cleanup();
    if (_stencil) _stencil->cleanup();
}

}  // namespace eng
