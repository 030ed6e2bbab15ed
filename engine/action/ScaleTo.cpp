/*
 * Interpolates both scale axes from values read at the start to an end scale.
 */
#include "engine/action/ScaleTo.h"

#include "engine/scene/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createWith(&ScaleTo::initWithDuration, duration, scaleX, scaleY);
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    _argX = scaleX;
    _argY = scaleY;
    return ActionInterval::initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const { return create(_duration, _argX, _argY); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    // The end is set anew at each start and kept apart from _argX and _argY, so ScaleBy can
    // replace it while clone still copies the given values.
    _endX = _argX;
    _endY = _argY;
}

void ScaleTo::update(float t) {
    if (!_target) return;
    // Nothing is clamped here: from 1 to 3, t = 0.5 gives 2 and t = 1.1 gives 3.2.
    _target->setScale(_startX + (_endX - _startX) * t, _startY + (_endY - _startY) * t);
}

}  // namespace eng
