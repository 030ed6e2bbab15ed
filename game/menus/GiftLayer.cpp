/*
 * Sells one pack for gold and hands over what was bought. initGift picks the layout by pay type
 * and wires its buttons; a press passes through pressed() and, for the confirm button, on to
 * confirm(), which branches by _payType. The purchases take gold through pay() first and apply the
 * goods only when it gives true. After that the popup leaves by one of two ways: close(), which
 * runs _onClose, or goOnPlaying(), which skips it and lets the play screen act.
 */
#include "game/menus/GiftLayer.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetLookup.h"
#include "game/menus/ItemManager.h"
#include "game/menus/LevelSelectScene.h"
#include "game/menus/PlayScreen.h"
#include "game/menus/PopupStack.h"
#include "game/menus/TipLayer.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"
#include "game/playerdata/RoleSkill.h"

namespace {

// Counts only a finished touch, and not on a widget that is dimmed. A sender that is null or no
// widget has no brightness to ask about and passes.
bool pressed(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (type != eng::Widget::TouchEventType::ENDED) return false;
    const auto* button = dynamic_cast<const eng::Widget*>(sender);
    return !button || button->isBright();
}

}  // namespace

GiftLayer* GiftLayer::create(PayType type, Callback onSure, Callback onClose) {
    return eng::createWith(&GiftLayer::initGift, type, std::move(onSure), std::move(onClose));
}

// Without a parent no popup is built, so none is left without an owner.
GiftLayer* GiftLayer::openOn(PayType type, eng::Node* parent, int z) {
    GiftLayer* offer = parent ? create(type, nullptr, nullptr) : nullptr;
    PopupStack::open(parent, offer, z);
    return offer;
}

GiftLayer::~GiftLayer() = default;

const char* GiftLayer::layoutFile(PayType type) {
    switch (type) {
        case PayType::GOLD: return "GiftLayer/GiftLayerGold.csb";
        case PayType::ENERGY: return "GiftLayer/GiftLayerEnergy.csb";
        case PayType::SKILL: return "GiftLayer/GiftSkill.csb";
        case PayType::ROLE_2: return "GiftLayer/UnlockHeroWang.csb";
        case PayType::ROLE_3: return "GiftLayer/UnlockHeroYang.csb";
        case PayType::ADD_STEP: return "GiftLayer/AddStep.csb";
    }
    return "";
}

bool GiftLayer::initGift(PayType type, Callback onSure, Callback onClose) {
    if (!MyBaseLayer::init()) return false;
    setName(NODE_NAME);
    _payType = type;
    _onSure = std::move(onSure);
    _onClose = std::move(onClose);
    const char* file = layoutFile(type);
    // Everything below searches _rootNode, so a failed load ends here and create gives null.
    if (!loadRoot(file)) return false;
    using eng::WidgetLookup;
    if (auto* close = WidgetLookup::requireWidgetAs<eng::Button>(_rootNode, "bt_close", file, "Button")) {
        close->addTouchEventListener([this](eng::Ref* sender, auto phase) { closeCallback(sender, phase); });
    }
    if (auto* sure = WidgetLookup::requireWidgetAs<eng::Button>(_rootNode, "bt_confirm", file, "Button")) {
        sure->addTouchEventListener([this](eng::Ref* sender, auto phase) { sureCallback(sender, phase); });
    }
    if (type == PayType::ADD_STEP) offerOwnMoves();
    explainSkill();
    setSwallowLayer(true, false, nullptr);
    return true;
}

// The charge shows the playing character's skill; an unlock, the skill of the character it
// buys. A layout without the line shows only its pictures.
void GiftLayer::explainSkill() {
    // 0 stands for a pack with no skill to explain: gold, energy and extra moves leave at once.
    int role = 0;
    if (_payType == PayType::SKILL) role = QvDataManager::getInstance()->getCurRole();
    if (_payType == PayType::ROLE_2) role = 2;
    if (_payType == PayType::ROLE_3) role = 3;
    if (role == 0) return;
    if (auto* line = dynamic_cast<eng::Text*>(eng::findWidget(_rootNode, "skill"))) line->setString(RoleSkill::text(role));
    // Only the charge pack swaps its picture. It is looked up inside "goods", so another widget
    // named "picture" elsewhere in the layout is not touched.
    eng::Widget* goods = _payType == PayType::SKILL ? eng::findWidget(_rootNode, "goods") : nullptr;
    if (auto* picture = goods ? dynamic_cast<eng::ImageView*>(eng::findWidget(goods, "picture")) : nullptr)
        picture->loadTexture(RoleSkill::picture(role));
}

void GiftLayer::closeCallback(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (pressed(sender, type)) close();
}

// A callback may take the popup's parent down with it; the popup stays alive until done.
void GiftLayer::close() {
    retain();
    // The callback runs while the popup is still attached. After release() the popup may be gone,
    // so callers make close() their last step and touch no member after it.
    if (_onClose) _onClose();
    removeFromParent();
    release();
}

void GiftLayer::sureCallback(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!pressed(sender, type)) return;
    QvHelper::getInstance()->playButtonSound();
    confirm();
}

void GiftLayer::confirm() {
    switch (_payType) {
        case PayType::GOLD: close(); return;
        case PayType::ENERGY: buyEnergy(); return;
        case PayType::SKILL: buySkill(); return;
        case PayType::ROLE_2: unlockRole(2); return;
        case PayType::ROLE_3: unlockRole(3); return;
        case PayType::ADD_STEP: buyMoves(); return;
    }
}

// True means the gold is already taken; a caller that then fails to deliver would have to give it
// back. That is why the callers check everything else before they call this.
bool GiftLayer::pay(int price) {
    if (QvDataManager::getInstance()->cutItem(QvItem::GOLD, price)) return true;
    ItemManager::showNoGoldNotice();
    return false;
}

// The extra packs are a second purchase of their own: with less than their price left
// after the first, only the notice shows and the energy still comes. At full energy the
// pack would give nothing: it is refused, the popup stays and no gold is taken.
void GiftLayer::buyEnergy() {
    if (QvDataManager::getInstance()->getItemNumber(QvItem::ENERGY) >= QvDataManager::ENERGY_CAP) {
        TipLayer::showFullEnergy(this);
        return;
    }
    if (!pay(ENERGY_PRICE)) return;
    // The price covers both extra packs together. With 70 gold the player gets everything; with 65
    // the first 50 go, the 15 left are below 20, and only the energy comes. No confirmation is
    // asked, and no callback is passed because this method carries on by itself.
    ItemManager::getInstance()->buyItem(QvItem::ENERGY_BIG, ENERGY_BIG_EXTRA, ENERGY_BIG_EXTRA_PRICE, false, nullptr,
                                        nullptr, false);
    QvDataManager::getInstance()->addItem(QvItem::ENERGY, ENERGY_GAIN, true);
    close();
}

void GiftLayer::buySkill() {
    PlayScreen* screen = PlayScreen::find();
    // The order of the test matters: the play screen is looked for first, so without one pay() is
    // not reached and no gold goes.
    if (!screen || !pay(SKILL_PRICE)) return;
    screen->fillSkillCharge();
    close();
}

// Saved at once: a paid unlock must survive the game being killed. The map's cards show it.
void GiftLayer::unlockRole(int role) {
    if (!pay(ROLE_PRICE)) return;
    QvDataManager* data = QvDataManager::getInstance();
    // Roles count from 1 and the array from 0: role 2 is entry 1.
    data->_roleUnlocked[role - 1] = true;
    data->saveData();
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // The map scene's layer goes by this name, and so does the bag's item popup; the cast makes
    // sure that it is the map. Anywhere else the unlock is saved and nothing is redrawn.
    if (auto* map = scene ? dynamic_cast<LevelSelectScene*>(scene->getChildByName("ItemInfoLayer")) : nullptr) {
        map->updateRole();
    }
    close();
}

void GiftLayer::buyMoves() {
    PlayScreen* screen = PlayScreen::find();
    if (!screen || !pay(ADD_STEP_PRICE)) return;
    // Unlike the other purchases this one does not end in close(), so _onClose stays unrun.
    goOnPlaying([](PlayScreen* on) { on->addBoughtMoves(ADD_STEP_MOVES); });
}

void GiftLayer::offerOwnMoves() {
    const PlayScreen* screen = PlayScreen::find();
    const int owned = QvDataManager::getInstance()->getItemNumber(QvItem::STEP_5);
    // Outside a level the screen is null and both ways are hidden, even when the player owns
    // items.
    eng::Widget* use = wireOwn("bt_use", screen && owned > 0, &GiftLayer::useOwnMoves);
    if (auto* count = use ? dynamic_cast<eng::TextAtlas*>(eng::findWidget(use, "count")) : nullptr) {
        count->setString(std::to_string(owned));
    }
    eng::Widget* skill = wireOwn("bt_skill", screen && screen->movesSkillReady(), &GiftLayer::useMovesSkill);
    // One way alone sits in the middle of the row.
    if (use && skill && use->isVisible() != skill->isVisible()) {
        const float middle = (use->getPositionX() + skill->getPositionX()) / 2;
        (use->isVisible() ? use : skill)->setPositionX(middle);
    }
}

// A layout without the button offers only the pack.
eng::Widget* GiftLayer::wireOwn(const char* name, bool usable, void (GiftLayer::*use)()) {
    eng::Widget* button = eng::findWidget(_rootNode, name);
    if (!button) return nullptr;
    button->setVisible(usable);
    // The listener is set on a hidden button too; visibility alone decides whether the way is
    // offered. Presses get the same test and sound as the confirm button.
    button->addTouchEventListener([this, use](eng::Ref* sender, auto phase) {
        if (!pressed(sender, phase)) return;
        QvHelper::getInstance()->playButtonSound();
        (this->*use)();
    });
    return button;
}

void GiftLayer::useOwnMoves() {
    goOnPlaying([](PlayScreen* on) { on->useOwnedMoves(); });
}

void GiftLayer::useMovesSkill() {
    goOnPlaying([](PlayScreen* on) { on->useMovesSkill(); });
}

void GiftLayer::goOnPlaying(const std::function<void(PlayScreen*)>& act) {
    // The popup is taken out before the play screen acts, so the screen goes on without the offer
    // over it. retain() keeps the popup, and with it the button whose listener is running, alive
    // until act returns. Without a play screen the popup still goes and nothing else happens.
    PlayScreen* screen = PlayScreen::find();
    retain();
    removeFromParent();
    if (screen) act(screen);
    release();
}
