/*
 * Passes start, stop and eased progress on to one retained inner action, whose duration the
 * wrapper takes over.
 */
#include "engine/action/ActionEase.h"

namespace eng {

ActionEase::~ActionEase() {
    // _inner stays null if initWithAction never ran or refused a null.
    if (_inner) _inner->release();
}

bool ActionEase::initWithAction(ActionInterval* inner) {
    if (!inner) return false;
    initWithDuration(inner->getDuration());
    inner->retain();
    _inner = inner;
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { _inner->update(ease(t)); }

}  // namespace eng
