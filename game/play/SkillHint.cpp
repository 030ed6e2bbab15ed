/*
 * Puts a short-lived bubble on a screen's effects layer and takes it away again. Showing loads the
 * bubble's picture, clears an earlier bubble, then places and fills the new one and starts the
 * action that holds, fades and removes it. The bubble is found again only by its name under the
 * effects layer, so both functions depend on that name.
 */
#include "game/play/SkillHint.h"

#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/ui/ImageView.h"
#include "game/playerdata/GameFonts.h"
#include "game/playerdata/RoleSkill.h"
#include "game/playerdata/ScreenEffects.h"

namespace {

// The bubble's tail tip, from its bottom-left corner, and its body's middle line.
const eng::Vec2 TAIL_TIP(356, 4);
constexpr float BODY_MIDDLE = 68;
const eng::Vec2 ABOVE_BUTTON(-10, 50);
constexpr float PICTURE_X = 52;
constexpr float PICTURE_SCALE = 0.55f;
constexpr float WORDS_X = 232;
constexpr float WORDS_SIZE = 24;
const eng::Size WORDS_BOX(300, 64);

// A picture that does not load is left out; the bubble still gets its words.
void addPicture(eng::Node* bubble, int role) {
    eng::ImageView* picture = eng::ImageView::create(RoleSkill::picture(role));
    if (!picture) return;
    picture->setScale(PICTURE_SCALE);
    picture->setPosition(PICTURE_X, BODY_MIDDLE);
    bubble->addChild(picture);
}

void addWords(eng::Node* bubble, int role) {
    eng::Label* words = eng::Label::createWithSystemFont(RoleSkill::text(role), GameFonts::BERRY, WORDS_SIZE);
    words->setName(SkillHint::WORDS_NAME);
    words->setDimensions(WORDS_BOX.width, WORDS_BOX.height);
    words->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    words->setPosition(WORDS_X, BODY_MIDDLE);
    bubble->addChild(words);
}

}  // namespace

eng::Node* SkillHint::show(eng::Node* screen, const eng::Vec2& buttonWorld, int role) {
    eng::ImageView* bubble = screen ? eng::ImageView::create(BUBBLE_PICTURE) : nullptr;
    if (!bubble) return nullptr;
    // Comes after the load, so a failed one leaves an earlier bubble standing.
    remove(screen);
    bubble->setName(NAME);
    // Lets the fade reach the picture and words, which would otherwise stay opaque until the
    // removal.
    bubble->setCascadeOpacityEnabled(true);
    const eng::Size size = bubble->getContentSize();
    const eng::Vec2 centre(size.width / 2, size.height / 2);
    eng::Node* effects = ScreenEffects::layerOn(screen);
    // Adding centre and taking off TAIL_TIP puts the tail's tip, not the bubble's middle, on the
    // point above the button.
    bubble->setPosition(effects->convertToNodeSpace(buttonWorld + ABOVE_BUTTON) + centre - TAIL_TIP);
    addPicture(bubble, role);
    addWords(bubble, role);
    bubble->runAction(eng::Sequence::create(eng::DelayTime::create(HOLD_SECONDS), eng::FadeOut::create(FADE_SECONDS),
                                            eng::RemoveSelf::create()));
    effects->addChild(bubble);
    return bubble;
}

void SkillHint::remove(eng::Node* screen) {
    eng::Node* effects = screen ? screen->getChildByName(ScreenEffects::NAME) : nullptr;
    if (eng::Node* bubble = effects ? effects->getChildByName(NAME) : nullptr) bubble->removeFromParent();
}
