#pragma once

namespace eng {
class Node;
}

// Tells the player that a screen or popup could not be built from its files (the log names
// the file): a notice card over the screen the game goes on with instead.
class ScreenFailureNotice {
public:
    static constexpr const char* NAME = "ScreenFailureNotice";
    static constexpr const char* TEXT_KEY = "screen_failed";

    // Over `parent` (a scene not yet running shows it once it runs); null when there is no
    // parent or the card cannot be loaded.
    static eng::Node* show(eng::Node* parent);
    // Over the running scene.
    static eng::Node* showOnRunningScene();
};
