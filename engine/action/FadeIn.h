#pragma once

#include "engine/action/FadeTo.h"

namespace eng {

// Fades the node in: a FadeTo to 255 from its opacity at the start (set the opacity to 0
// first for a fade from nothing). reverse() is a FadeOut of the same duration.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;

    bool initWithDuration(float duration);
};

}  // namespace eng
