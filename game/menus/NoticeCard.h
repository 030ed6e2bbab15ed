#pragma once

#include <string>

namespace eng {
class Node;
}

// A short word to the player: a card like the popups' in the middle of a screen, with one
// of the game's texts in its outlined letters, held for HOLD_SECONDS and then faded out.
class NoticeCard {
public:
    static constexpr const char* CARD_PICTURE = "public/notice_card.png";
    static constexpr float HOLD_SECONDS = 2.0f;
    static constexpr float FADE_SECONDS = 2.0f;

    // The card named `name` with the text of `textKey` over everything of `parent`; null
    // when there is no parent or the card's picture cannot be loaded.
    static eng::Node* show(eng::Node* parent, const std::string& name, const std::string& textKey);
    // The card alone, placed nowhere and held for ever; null when its picture cannot be loaded.
    static eng::Node* create(const std::string& name, const std::string& textKey);
    // What every notice does: `notice` in the middle of `parent`, over everything of it, held
    // for HOLD_SECONDS, then faded out and gone.
    static void present(eng::Node* parent, eng::Node* notice);
};
