#pragma once

namespace eng {
class Node;
}

// Says that the game is open in another tab of the browser, which keeps the player's
// progress: the notice card in the middle of the running scene, over everything, held
// until the page loads again (the page stops the game meanwhile).
class OtherTabNotice {
public:
    static constexpr const char* NAME = "OtherTabNotice";
    static constexpr const char* TEXT_KEY = "open_elsewhere";

    // Null when there is no running scene or the card cannot be loaded.
    static eng::Node* show();
};
