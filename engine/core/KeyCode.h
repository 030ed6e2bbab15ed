#pragma once

namespace eng {

// Key codes the game listens for. The desktop maps Escape, Backspace and the Android
// back key all to KEY_BACK.
enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_BACK = 6,
    KEY_MENU = 15,
    KEY_ENTER = 35,
    KEY_SPACE = 59,
};

}  // namespace eng
