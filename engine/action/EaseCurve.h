#pragma once

#include "engine/action/ActionEase.h"

namespace eng {

// Base of the eases that have no settings: supplies create() and clone() for Self, which
// defines ease() and reverse().
template <typename Self>
class EaseCurve : public ActionEase {
public:
    static Self* create(ActionInterval* inner) { return wrap<Self>(inner); }
    ActionEase* clone() const override { return create(cloneInner()); }
};

}  // namespace eng
