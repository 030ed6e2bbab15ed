/*
 * Interpolates a node's opacity between a value read at the start and a fixed end value.
 */
#include "engine/action/FadeTo.h"

#include "engine/action/ColorMath.h"
#include "engine/scene/Node.h"

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createWith(&FadeTo::initWithDuration, duration, opacity);
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    _to = opacity;
    return ActionInterval::initWithDuration(duration);
}

FadeTo* FadeTo::clone() const { return create(_duration, _to); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, not at creation, so a fade run again begins from the opacity the node
    // has then.
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target) _target->setOpacity(lerpChannel(_from, _to, t));
}

}  // namespace eng
