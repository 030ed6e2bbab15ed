#pragma once

#include <string>

namespace eng {
class Node;
}

// A short message over whatever the player is looking at: a card like the popups' in the
// middle of the running scene with the game's outlined text, held for a moment and faded
// out as the no-gold notice is. It takes no touches, so the screen under it goes on.
class TextNotice {
public:
    static constexpr const char* CARD_PICTURE = "public/popup_bg.png";

    // The text of `textKey` (data/language.xml) on a card named `name`. Null when there is
    // no running scene or the card cannot be loaded.
    static eng::Node* show(const std::string& name, const std::string& textKey);
};
