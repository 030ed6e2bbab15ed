/*
 * Shows a message card that cleans up after itself. show() loads the card picture, noticeText()
 * fits a label inside it, and one action sequence holds, fades and removes the card. Nobody has to
 * close it, so a caller that keeps the returned pointer must not rely on it once the sequence has
 * ended.
 */
#include "game/menus/TextNotice.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "game/menus/ItemManager.h"
#include "game/playerdata/QvDataManager.h"

namespace {
constexpr float HOLD_SECONDS = 2.0f;
constexpr float FADE_SECONDS = 2.0f;
// The popup card at the size of the no-gold notice; the text is set at the card's scale.
constexpr float CARD_SCALE = 0.6f;
constexpr float TEXT_SIZE = 50;
constexpr int OUTLINE_WIDTH = 4;
const eng::Color3B TEXT_COLOUR(255, 255, 255);
const eng::Color3B OUTLINE_COLOUR(110, 30, 90);

eng::Label* noticeText(const std::string& text, const eng::Size& card) {
    eng::Label* label = eng::Label::createWithSystemFont(text, "", TEXT_SIZE);
    // Measured on the unscaled card: as its child the label inherits CARD_SCALE, so text of size
    // 50 appears at 30.
    label->setDimensions(card.width * 0.84f, card.height * 0.74f);
    label->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    label->setTextColor(eng::Color4B(TEXT_COLOUR, 255));
    label->enableOutline(eng::Color4B(OUTLINE_COLOUR, 255), OUTLINE_WIDTH);
    label->setPosition(card.width / 2, card.height / 2);
    return label;
}
}  // namespace

eng::Node* TextNotice::show(const std::string& name, const std::string& textKey) {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    eng::ImageView* card = running ? eng::ImageView::create(CARD_PICTURE) : nullptr;
    if (!card) return nullptr;
    card->setName(name);
    card->setScale(CARD_SCALE);
    // The fade runs on the card alone; without cascading, the label would stay opaque until the
    // card is removed.
    card->setCascadeOpacityEnabled(true);
    card->addChild(noticeText(QvDataManager::getInstance()->_texts[textKey], card->getContentSize()));
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    card->setPosition(visible.width / 2, visible.height / 2);
    // Two seconds held and two fading: the card is gone after four.
    card->runAction(eng::Sequence::create(eng::DelayTime::create(HOLD_SECONDS), eng::FadeOut::create(FADE_SECONDS),
                                          eng::RemoveSelf::create()));
    running->addChild(card, ItemManager::NOTICE_Z);
    return card;
}
