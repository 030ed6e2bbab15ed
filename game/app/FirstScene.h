#pragma once

namespace eng {
class Scene;
}

// The scene the game opens with. Until the loading screen exists it is a title card.
eng::Scene* createFirstScene();
