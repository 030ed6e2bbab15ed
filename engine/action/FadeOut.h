#pragma once

#include "engine/action/FadeTo.h"

namespace eng {

// Fades the node out: a FadeTo to 0 from its opacity at the start. reverse() is a FadeIn of
// the same duration.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;

    bool initWithDuration(float duration);
};

}  // namespace eng
