/*
 * Fills the level start popup from the player data, then handles buying boosters and paying for
 * the start. A booster's check mark is the record of its purchase: a tap or closing reads the mark
 * to decide what to give back. Until the energy is paid, purchases can be undone and their gold is
 * summed in _startPurchaseGold. onStart ends that phase by setting _started, which blocks further
 * buying, refunds and starts, and then opens the level after a short energy flight.
 */
#include "game/menus/LevelStartLayer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetLookup.h"
#include "game/menus/BadgeNumber.h"
#include "game/menus/GiftLayer.h"
#include "game/menus/ItemManager.h"
#include "game/menus/LevelSelectScene.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"
#include "game/playerdata/ScreenFlow.h"

namespace {

// Label text only: the gold charged and given back comes from priceOf, so a price change has to be
// made in both places.
const char* const SHOWN_PRICES[LevelStartLayer::ITEM_SLOTS] = {"50", "30", "50", "50"};
constexpr int BOMB = 2;
const eng::Vec2 HAND_FROM(277, 500);
const eng::Vec2 HAND_TO(307, 470);
constexpr float HAND_IN_SECONDS = 0.8f;
constexpr float HAND_BACK_SECONDS = 0.5f;
constexpr float START_GUARD_SECONDS = 1.0f;
const eng::Vec2 ENERGY_PICTURE_START(42, 1106);
const eng::Vec2 ENERGY_PICTURE_END_OFFSET(42, 0);
constexpr float ENERGY_FLIGHT_SECONDS = 0.5f;
constexpr float BEFORE_FADE_SECONDS = 0.1f;
constexpr int FLIGHT_Z = 9999;
constexpr int HAND_Z = 100;

QvDataManager* data() { return QvDataManager::getInstance(); }

// Slot numbers 1 to 4 are used directly as QvItem values, so the slots' order is tied to that
// enum.
int priceOf(int id) { return static_cast<int>(data()->getItemPrice(static_cast<QvItem>(id))); }

// "e3" is piece 3's picture, "o12" obstruction 12's.
std::string targetPicture(const std::string& key) {
    // Skips the letter and reads the number behind it: "o12" gives obstruction/ob_12.png and "e3"
    // gives element/e_3_0.png. A first letter other than o counts as a piece. The key must not be
    // empty.
    int id = std::atoi(key.c_str() + 1);
    if (key[0] == 'o') return "obstruction/ob_" + std::to_string(id) + ".png";
    return "element/e_" + std::to_string(id) + "_0.png";
}

}  // namespace

LevelStartLayer* LevelStartLayer::create(int level) { return eng::createWith(&LevelStartLayer::initWithLevel, level); }

// Fails when the base layer or the layout does. The layout has to be loaded before the three
// fill-in steps, which look up their widgets under _rootNode.
bool LevelStartLayer::initWithLevel(int level) {
    if (!MyBaseLayer::init()) return false;
    setName("LevelStartLayer");
    _startLevel = level;
    _rootNode = eng::LayoutReader::createNode(LAYOUT_FILE);
    if (!_rootNode) return false;
    addChild(_rootNode);
    if (eng::Widget* start = eng::requireWidget(_rootNode, "start", LAYOUT_FILE))
        start->addTouchEventListener([this](eng::Ref* sender, TouchType type) { startCallback(sender, type); });
    if (eng::Widget* closeButton = eng::requireWidget(_rootNode, "close", LAYOUT_FILE))
        closeButton->addTouchEventListener([this](eng::Ref* sender, TouchType type) { closeCallback(sender, type); });
    eng::Widget* title = eng::findChildWidget(_rootNode, "title");
    if (auto* number = title ? dynamic_cast<eng::TextAtlas*>(eng::findChildWidget(title, "level_number")) : nullptr)
        number->setString(std::to_string(level));
    showStars();
    showTargets();
    setUpItems();
    return true;
}

void LevelStartLayer::showStars() {
    eng::Widget* panel = eng::findChildWidget(_rootNode, "panel_stars");
    // A level outside 1 to LEVEL_COUNT is not looked up and shows no stars. With two stars earned,
    // star1 and star2 light up and star3 stays hidden.
    int stars = _startLevel >= 1 && _startLevel <= QvDataManager::LEVEL_COUNT ? data()->getLevelStar(_startLevel) : 0;
    for (int i = 1; i <= 3 && panel; ++i) {
        eng::Widget* holder = eng::findChildWidget(panel, "star" + std::to_string(i) + "_bg");
        if (eng::Widget* star = holder ? eng::findChildWidget(holder, "star") : nullptr) star->setVisible(i <= stars);
    }
}

// The first six targets in key order; a level asking for more shows only those.
void LevelStartLayer::showTargets() {
    eng::Widget* panel = eng::findChildWidget(_rootNode, "panel_target");
    if (!panel) return;
    int k = 0;
    for (const auto& [key, count] : data()->getLevelTarget(_startLevel)) {
        // Counted before the widget is looked up, so a missing picture leaves a gap and does not
        // shift the later targets.
        if (++k > TARGET_PICTURES) break;
        auto* picture = dynamic_cast<eng::ImageView*>(eng::findChildWidget(panel, "target_" + std::to_string(k)));
        if (!picture) continue;
        picture->setVisible(true);
        picture->loadTexture(targetPicture(key));
        if (auto* number = dynamic_cast<eng::TextAtlas*>(eng::findChildWidget(picture, "number")))
            number->setString(BadgeNumber::text(count, BadgeNumber::BADGE_CHARS));
    }
    // Hides the places left over: three targets end with k = 3, so 4 to 6 are hidden. With more
    // than six the loop above stopped at k = 7, and nothing is hidden here.
    for (int i = k + 1; i <= TARGET_PICTURES; ++i)
        if (eng::Widget* picture = eng::findChildWidget(panel, "target_" + std::to_string(i))) picture->setVisible(false);
}

void LevelStartLayer::setUpItems() {
    for (int id = 1; id <= ITEM_SLOTS; ++id) {
        eng::Widget* slot = eng::findWidget(_rootNode, "item_" + std::to_string(id));
        if (!slot) continue;
        if (eng::Widget* bubble = eng::findWidget(slot, "bubble")) {
            // itemCallback reads the booster's number back from this tag.
            bubble->setTag(id);
            bubble->addTouchEventListener([this](eng::Ref* sender, TouchType type) { itemCallback(sender, type); });
        }
        eng::Widget* circle = eng::findChildWidget(slot, "check_circle");
        // A slot without its check widget keeps null here, and itemCall then ignores taps on it.
        _itemChecks[id - 1] = circle ? eng::findChildWidget(circle, "check") : nullptr;
        // Hidden means not bought, so each booster has to start this way.
        if (_itemChecks[id - 1]) _itemChecks[id - 1]->setVisible(false);
        eng::Widget* priceTag = eng::findChildWidget(slot, "price_bg");
        if (auto* price = priceTag ? dynamic_cast<eng::TextAtlas*>(eng::findChildWidget(priceTag, "price")) : nullptr)
            price->setString(SHOWN_PRICES[id - 1]);
        if (id == BOMB) addBombHint();
    }
}

void LevelStartLayer::addBombHint() {
    if (data()->_guideBuyBomb) return;
    eng::Sprite* hand = eng::Sprite::create(QvHelper::GUIDE_HAND_PICTURE);
    if (!hand) return;
    hand->setName("hand");
    // Anchors the picture by its top left corner, so HAND_FROM and HAND_TO say where that corner
    // goes.
    hand->setAnchorPoint(eng::Vec2(0, 1.0f));
    hand->setPosition(HAND_FROM);
    _rootNode->addChild(hand, HAND_Z);  // it drops in with the card it points at
    hand->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::MoveTo::create(HAND_IN_SECONDS, HAND_TO),
                                                                     eng::MoveTo::create(HAND_BACK_SECONDS, HAND_FROM))));
}

void LevelStartLayer::itemCallback(eng::Ref* sender, TouchType type) {
    if (!eng::Widget::released(type) || !sender) return;
    // A tap on whichever booster ends the hint, not just one on the bomb.
    _rootNode->removeChildByName("hand");
    dismissBombHint();
    QvHelper::getInstance()->playButtonSound();
    itemCall(static_cast<eng::Node*>(sender)->getTag());
}

// Saved at once, as the whole player data, before the button buys anything: the hint
// does not come back after a kill.
void LevelStartLayer::dismissBombHint() {
    // Keeps later taps from writing the whole player data again.
    if (data()->_guideBuyBomb) return;
    data()->_guideBuyBomb = true;
    data()->saveData();
}

// Once the start is paid the boosters are the attempt's: no more buying or giving back.
void LevelStartLayer::itemCall(int id) {
    if (_started) return;
    eng::Widget* mark = check(id);
    if (!mark) return;
    if (mark->isVisible()) {
        mark->setVisible(false);
        giveBack(id);
        return;
    }
    int price = priceOf(id);
    // Read before the purchase so that the gold really taken can be worked out: if 120 becomes 70,
    // 50 is added to _startPurchaseGold, and if nothing was taken, 0.
    const int gold = data()->getItemNumber(QvItem::GOLD);
    if (gold >= price) {
        mark->setVisible(true);
        ItemManager::getInstance()->buyItem(static_cast<QvItem>(id), 1, price, false, nullptr, nullptr, true);
        data()->_startPurchaseGold += gold - data()->getItemNumber(QvItem::GOLD);
        return;
    }
    // Too little gold leaves the mark hidden, so the booster does not count as bought and the
    // player can tap again after the offer.
    GiftLayer::openOn(PayType::GOLD, this, LevelSelectScene::POPUP_Z);
}

void LevelStartLayer::giveBack(int id) {
    if (!data()->cutItem(static_cast<QvItem>(id), 1)) return;
    data()->addItem(QvItem::GOLD, priceOf(id), false);
    // Takes the refund out of the running sum but stops at 0: 80 less 50 leaves 30, while 30 less
    // 50 leaves 0.
    data()->_startPurchaseGold = std::max(0, data()->_startPurchaseGold - priceOf(id));
}

void LevelStartLayer::close() {
    // After a paid start the boosters belong to the attempt, so closing must neither refund them
    // nor remove the popup.
    if (_started) return;
    // Holds a reference of its own, so that leaving the parent cannot free the layer before this
    // method has finished; release() below balances it.
    retain();
    QvHelper::getInstance()->playButtonSound();
    for (int id = 1; id <= ITEM_SLOTS; ++id) {
        eng::Widget* mark = check(id);
        if (!mark || !mark->isVisible()) continue;
        // Hiding the mark along with the refund keeps one purchase from being given back twice.
        mark->setVisible(false);
        giveBack(id);
    }
    removeFromParent();
    release();
}

void LevelStartLayer::closeCallback(eng::Ref* sender, TouchType type) {
    if (!eng::Widget::released(type)) return;
    if (auto* button = dynamic_cast<eng::Widget*>(sender)) button->setBright(false);
    close();
}

// A start already paid for ignores further taps, however long the fade takes.
void LevelStartLayer::startCallback(eng::Ref* sender, TouchType type) {
    auto* button = dynamic_cast<eng::Widget*>(sender);
    // The dimmed button is the guard between the tap and the payment: for 1 s a second tap finds
    // it not bright and does nothing.
    if (!eng::Widget::released(type) || !button || !button->isBright() || _started) return;
    button->setBright(false);
    // The sequence runs on the button itself, so the captured pointer is still good when the
    // callback fires.
    button->runAction(eng::Sequence::create(eng::DelayTime::create(START_GUARD_SECONDS),
                                            eng::CallFunc::create([button] { button->setBright(true); })));
    QvHelper::getInstance()->playButtonSound();
    // Has to be read before useItem: once 5 energy is gone, a stock that stood exactly at the cap
    // is below it.
    bool clockWasFull = data()->getItemNumber(QvItem::ENERGY) >= QvDataManager::ENERGY_CAP;
    // _started is set in onStart and not here, so until the payment goes through the popup can
    // still be closed with its refunds.
    ItemManager::getInstance()->useItem(QvItem::ENERGY, ENERGY_COST, [this, clockWasFull] { onStart(clockWasFull); }, nullptr);
}

// Below the cap the clock is already running: restarting it would throw away the part of
// an interval already waited.
void LevelStartLayer::onStart(bool clockWasFull) {
    _started = true;
    // Nothing bought here can be refunded any more, so the sum starts afresh.
    data()->_startPurchaseGold = 0;
    QvHelper::getInstance()->removeGuideHand();
    int now = QvHelper::getInstance()->getOnlineSecond();
    // A time of 0 is not stored as the clock's start; the old start then stays.
    if (clockWasFull && now != 0) data()->_energyTimeStart = now;
    if (LevelSelectScene::_selectScene) LevelSelectScene::_selectScene->updateEnergyRecover();
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    eng::Sprite* picture = eng::Sprite::create("LevelSelect/energy.png");
    eng::Widget* start = eng::findWidget(_rootNode, "start");
    // Copied because the flight belongs to the scene, not the popup: its callback uses only the
    // number and does not need this layer to be alive.
    int level = _startLevel;
    // The flight is only decoration, so when a piece of it is missing the paid level opens at
    // once.
    if (!scene || !picture || !start) {
        openLevel(level);
        return;
    }
    picture->setPosition(ENERGY_PICTURE_START);
    scene->addChild(picture, FLIGHT_Z);
    // The button's position is relative to its parent, while the picture is added to the scene, so
    // it is converted to world coordinates first.
    eng::Vec2 end = start->getParent()->convertToWorldSpace(start->getPosition()) + ENERGY_PICTURE_END_OFFSET;
    picture->runAction(eng::Sequence::create(eng::MoveTo::create(ENERGY_FLIGHT_SECONDS, end),
                                             eng::DelayTime::create(BEFORE_FADE_SECONDS),
                                             eng::CallFunc::create([level] { openLevel(level); })));
}
