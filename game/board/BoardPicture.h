#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace board {

// A picture node for `path`. A missing picture is logged with its path by the texture
// cache and leaves an empty picture node, so a board with a missing asset still builds.
inline eng::Sprite* picture(const std::string& path) {
    eng::Sprite* sprite = eng::Sprite::create();
    sprite->setTexture(path);
    return sprite;
}

}  // namespace board
