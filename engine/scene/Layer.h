#pragma once

#include "engine/scene/Node.h"

namespace eng {

// A full-screen container: content size is the visible size, anchor ignored.
class Layer : public Node {
public:
    ENG_CREATE_FUNC(Layer)
    bool init() override;
};

}  // namespace eng
