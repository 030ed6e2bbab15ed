#pragma once

namespace eng {
class Node;
}

// Tells the player that progress cannot be saved, once for each run of failed saves (a
// TextNotice). The settings store keeps trying by itself; a save that
// works again ends the run, so only a new failure after it shows the notice again.
class SaveFailureNotice {
public:
    static constexpr const char* NAME = "SaveFailureNotice";
    static constexpr const char* TEXT_KEY = "save_failed";

    // Has the settings store call show() when saving starts to fail.
    static void install();
    // Null when there is no running scene or the card cannot be loaded.
    static eng::Node* show();
};
