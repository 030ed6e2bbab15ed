/*
 * Reuses ScaleTo with the factors kept in _argX and _argY; only the end scale is worked out
 * differently, and the inherited update does the rest.
 */
#include "engine/action/ScaleBy.h"

namespace eng {

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createWith(&ScaleBy::initWithDuration, duration, factorX, factorY);
}

bool ScaleBy::initWithDuration(float duration, float factorX, float factorY) {
    return ScaleTo::initWithDuration(duration, factorX, factorY);
}

ScaleBy* ScaleBy::clone() const { return create(_duration, _argX, _argY); }

ScaleBy* ScaleBy::reverse() const {
    if (_argX == 0 || _argY == 0) return nullptr;
    return create(_duration, 1 / _argX, 1 / _argY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Replaces the end scale that the base call set to the bare factor: a start of 2 with factor
    // 1.5 ends at 3.
    _endX = _startX * _argX;
    _endY = _startY * _argY;
}

}  // namespace eng
