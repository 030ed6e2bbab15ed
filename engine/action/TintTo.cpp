/*
 * Blends the node's colour channel by channel between the one read at the start and the one given
 * at creation.
 */
#include "engine/action/TintTo.h"

#include "engine/action/ColorMath.h"
#include "engine/scene/Node.h"

namespace eng {

TintTo* TintTo::create(float duration, const Color3B& color) {
    return createWith(&TintTo::initWithDuration, duration, color);
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    _to = color;
    return ActionInterval::initWithDuration(duration);
}

TintTo* TintTo::clone() const { return create(_duration, _to); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read here and not at creation, so a clone or a second run begins from the colour the node
    // has then.
    _from = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    _target->setColor({lerpChannel(_from.r, _to.r, t), lerpChannel(_from.g, _to.g, t), lerpChannel(_from.b, _to.b, t)});
}

}  // namespace eng
