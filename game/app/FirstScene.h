#pragma once

namespace eng {
class Scene;
}

// The scene the game opens with. Until the loading screen and the level map exist it is
// the play screen of level 1.
eng::Scene* createFirstScene();
