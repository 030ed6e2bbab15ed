/*
 * Builds a picture card with one centred text and, for passing notices, puts it on a parent with a
 * timed exit. create() gives a card without any timer, which a caller can place and keep; show()
 * adds present() to it, which needs both its nodes to be non-null.
 */
#include "game/menus/NoticeCard.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/ImageView.h"
#include "game/menus/ItemManager.h"
#include "game/playerdata/GameFonts.h"
#include "game/playerdata/QvDataManager.h"

namespace {
// The one-line notices' card, as the armed item's instruction has it.
constexpr float CARD_SCALE = 1.0f;
constexpr float TEXT_SIZE = 30;

eng::Label* noticeText(const std::string& textKey, const eng::Size& card) {
    const std::string& text = QvDataManager::getInstance()->_texts[textKey];
    eng::Label* label = eng::Label::createWithSystemFont(text, GameFonts::BERRY, TEXT_SIZE);
    // The text box is a share of the card's unscaled size, as the label lives in the card's own
    // coordinates: a 500 x 200 card gives 420 x 148.
    label->setDimensions(card.width * 0.84f, card.height * 0.74f);
    label->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    label->setPosition(card.width / 2, card.height / 2);
    return label;
}
}  // namespace

eng::Node* NoticeCard::show(eng::Node* parent, const std::string& name, const std::string& textKey) {
    eng::Node* card = parent ? create(name, textKey) : nullptr;
    if (card) present(parent, card);
    return card;
}

eng::Node* NoticeCard::create(const std::string& name, const std::string& textKey) {
    eng::ImageView* card = eng::ImageView::create(CARD_PICTURE);
    if (!card) return nullptr;
    card->setName(name);
    card->setScale(CARD_SCALE);
    // Without this the fade in present() would leave the label at full strength.
    card->setCascadeOpacityEnabled(true);
    card->addChild(noticeText(textKey, card->getContentSize()));
    return card;
}

void NoticeCard::present(eng::Node* parent, eng::Node* notice) {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    notice->setPosition(visible.width / 2, visible.height / 2);
    // The card is gone 4 seconds after the sequence starts: 2 held and 2 fading.
    notice->runAction(eng::Sequence::create(eng::DelayTime::create(HOLD_SECONDS), eng::FadeOut::create(FADE_SECONDS),
                                            eng::RemoveSelf::create()));
    parent->addChild(notice, ItemManager::NOTICE_Z);
}
