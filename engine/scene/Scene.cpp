/*
 * Sizes a scene through makeFullScreen() once Node::init() has succeeded.
 */
#include "engine/scene/Scene.h"

namespace eng {

bool Scene::init() {
    if (!Node::init()) return false;
    makeFullScreen();
    return true;
}

}  // namespace eng
