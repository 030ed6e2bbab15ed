#pragma once

#include "engine/scene/Node.h"

namespace eng {

// Shows its children only where its stencil draws (or only where it does not, when
// inverted). The stencil is a node of its own, retained but not a child: it is drawn
// with the clipping node's transform as if it were one, into the stencil buffer only,
// and it may serve several clipping nodes at once (the board's cell stencil does). It
// enters and leaves the stage with the clipping node.
//
// Alpha threshold: a stencil pixel counts when its alpha is above the threshold; 1.0
// (the default) turns the test off, so every quad the stencil draws counts by its whole
// rectangle and the mask is the union of those rectangles. Without a stencil the mask
// is empty: nothing shows, or everything when inverted. Clipping nodes nest.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    bool initWithStencil(Node* stencil);

    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil; }
    void setAlphaThreshold(float threshold);
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setInverted(bool inverted);
    bool isInverted() const { return _inverted; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    ~ClippingNode() override;

private:
    Node* _stencil = nullptr;
    float _alphaThreshold = 1.0f;
    bool _inverted = false;
};

}  // namespace eng
