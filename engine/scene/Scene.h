#pragma once

#include "engine/scene/Node.h"

namespace eng {

// The root of a screen; its content size is the visible size, its anchor is ignored.
class Scene : public Node {
public:
    ENG_CREATE_FUNC(Scene)
    bool init() override;
};

}  // namespace eng
