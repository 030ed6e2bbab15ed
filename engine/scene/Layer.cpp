/*
 * Makes the node full screen once, after Node::init() succeeds.
 */
#include "engine/scene/Layer.h"

namespace eng {

bool Layer::init() {
    if (!Node::init()) return false;
    makeFullScreen();
    return true;
}

}  // namespace eng
