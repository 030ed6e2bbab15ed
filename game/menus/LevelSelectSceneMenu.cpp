// The level map's menu buttons. Every button that opens something closes an open side
// panel as soon as it is touched.

#include <string>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetLookup.h"
#include "game/menus/BagLayer.h"
#include "game/menus/DailyLayer.h"
#include "game/menus/ItemManager.h"
#include "game/menus/LevelSelectScene.h"
#include "game/menus/ShopLayer.h"
#include "game/menus/TaskLayer.h"
#include "game/menus/TipLayer.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"

namespace {

const eng::Size WORD_SIZE(83, 30);
constexpr float ROLE_PANEL_DROP = 150;

// A null widget is let through, so callers can pass a lookup's result straight in.
void hide(eng::Widget* node) {
    if (node) node->setVisible(false);
}

// The menu buttons' word plates are given one size and nudged left of their spot.
void fitWord(eng::Widget* word, float left) {
    // The shift is taken from the word's current position, so a second call on the same plate
    // would move it left again: a plate at x 100 with left 25 goes to 75, then to 50.
    if (!word) return;
    word->setContentSize(WORD_SIZE);
    word->setPositionX(word->getPositionX() - left);
}

constexpr float BACKDROP_FADE_SECONDS = 0.5f;

}  // namespace

// Binds one of this class's handlers to the named widget and hands the widget back for further
// placing. A name that isn't found gives null and no listener, which callers must check before
// using the result. The listener holds a bare pointer to this layer, so the widget must not
// outlive it.
eng::Widget* LevelSelectScene::listenTo(const std::string& name, Handler handler) {
    eng::Widget* button = widget(name);
    if (button) button->addTouchEventListener([this, handler](eng::Ref* sender, TouchType type) { (this->*handler)(sender, type); });
    return button;
}

void LevelSelectScene::setUpMenuButtons() {
    // With the daily, shop and role buttons, this makes a column near x 60 at heights 900, 750,
    // 600 and 450, so a button moved alone breaks the even step of 150. Here the button itself is
    // placed; for the other three it is the parent.
    if (eng::Widget* task = listenTo("task", &LevelSelectScene::taskCallback)) {
        task->setPosition(58, 750);
        fitWord(eng::findChildWidget(task, "img_task_word"), 25);
    }
    if (eng::Widget* daily = listenTo("daily", &LevelSelectScene::dailyCallback)) {
        if (daily->getParent()) daily->getParent()->setPosition(60, 900);
        fitWord(eng::findChildWidget(daily, "img_sign_word"), 20);
    }
    listenTo("bt_bag", &LevelSelectScene::bagCallback);
    listenTo("bt_set", &LevelSelectScene::setCallback);
    listenTo("bt_music", &LevelSelectScene::bgmCallBack);
    listenTo("bt_sound", &LevelSelectScene::soundCallBack);
    listenTo("bt_exit", &LevelSelectScene::exitCallBack);
    // Must come before setUpRoleCards, which looks the cards up inside the _rolePanel found here.
    setUpSidePanels();
    setUpRoleCards();
    if (eng::Widget* shop = listenTo("bt_shop", &LevelSelectScene::shopCallback)) {
        if (shop->getParent()) shop->getParent()->setPosition(60, 600);
    }
    listenTo("bt_energy_bg", &LevelSelectScene::energyCallback);
    listenTo("bt_gold_bg", &LevelSelectScene::goldCallback);
}

void LevelSelectScene::setUpSidePanels() {
    _settingsPanel = widget("set_bg");
    // Closed means scaled to nothing, not invisible: this panel is flattened in height only, the
    // characters' panel in both directions. Both match the open flags, which start false.
    if (_settingsPanel) _settingsPanel->setScaleY(0);
    QvDataManager* data = QvDataManager::getInstance();
    if (eng::Widget* music = widget("bt_music")) {
        // The mark means "off", so it shows exactly when the music flag is false.
        if (eng::Widget* mark = eng::findChildWidget(music, "forbidden")) mark->setVisible(!data->_musicOn);
    }
    if (eng::Widget* sound = widget("bt_sound")) {
        if (eng::Widget* mark = eng::findChildWidget(sound, "forbidden")) mark->setVisible(!data->_soundOn);
    }
    if (eng::Widget* chest = widget("chest")) {
        chest->setVisible(false);
        chest->setTouchEnabled(false);
    }
    hide(widget("img_bottom"));
    hide(widget("gift1"));
    hide(widget("gift2"));
    if (eng::Widget* wheel = widget("trun_table")) {
        wheel->setScale(1);
        wheel->setVisible(false);
        hide(eng::findChildWidget(wheel, "button"));
    }
    _rolePanel = widget("img_intr_bg");
    if (_rolePanel) {
        _rolePanel->setScale(0);
        // Lowered relative to where the layout put it, so this may run only once per loaded
        // layout.
        _rolePanel->setPositionY(_rolePanel->getPositionY() - ROLE_PANEL_DROP);
    }
}

void LevelSelectScene::setUpRoleCards() {
    _roleButton = eng::WidgetLookup::requireWidgetAs<eng::Button>(_rootNode, "bt_role_select", LAYOUT_FILE, "Button");
    if (_roleButton) {
        listenTo("bt_role_select", &LevelSelectScene::roleCallback);
        if (_roleButton->getParent()) _roleButton->getParent()->setPosition(60, 450);
        QvDataManager* data = QvDataManager::getInstance();
        _roleButton->loadTextureNormal(data->getRoleFileName(data->getCurRole()));
    }
    // Cards count from 1, and without a panel the loop doesn't run at all. A card that isn't found
    // is skipped and the rest are still set up.
    for (int n = 1; n <= QvDataManager::ROLE_COUNT && _rolePanel; ++n) {
        eng::Widget* card = eng::findWidget(_rolePanel, "panel_role_" + std::to_string(n));
        if (!card) continue;
        if (eng::Widget* fight = eng::findChildWidget(card, "bt_fight")) {
            // All cards share one handler, so the tag carries the character's number: both buttons
            // of "panel_role_3" get tag 3.
            fight->setTag(n);
            fight->addTouchEventListener([this](eng::Ref* sender, TouchType type) { changeRoleCallBack(sender, type); });
        }
        if (eng::Widget* unlock = eng::findChildWidget(card, "bt_unlock")) {
            unlock->setTag(n);
            unlock->addTouchEventListener([this](eng::Ref* sender, TouchType type) { unlockRoleCallBack(sender, type); });
        }
    }
    updateRole();
}

// Without a device date the popups that need one say so instead of opening.
bool LevelSelectScene::hasDeviceDate() {
    // A reading of 0 stands for no date. When this returns false the tip has already been opened,
    // so the caller only has to stop.
    if (QvHelper::getInstance()->getOnlineSecond() != 0) return true;
    std::string text = QvDataManager::getInstance()->_texts["please_connect_network"];
    PopupStack::open(this, TipLayer::create(text, nullptr, nullptr, -1));
    return false;
}

namespace {

// The backdrop's fade is kept for a close on touch, which these popups do not have.
void openOnMap(LevelSelectScene* map, MyBaseLayer* popup, bool drop) {
    // A popup that could not be created leaves the map as it was.
    if (!popup) return;
    drop ? popup->dropIn() : popup->popIn();
    popup->setSwallowLayer(true, false, eng::FadeTo::create(BACKDROP_FADE_SECONDS, 0));
    PopupStack::open(map, popup);
}

}  // namespace

void LevelSelectScene::taskCallback(eng::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) closeSetAndRole();
    if (!eng::Widget::released(type)) return;
    QvHelper::getInstance()->playButtonSound();
    // The date is checked first, so without one no TaskLayer is even created.
    if (hasDeviceDate()) openOnMap(this, TaskLayer::create(), true);
}

void LevelSelectScene::dailyCallback(eng::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) closeSetAndRole();
    if (!eng::Widget::released(type)) return;
    QvHelper::getInstance()->playButtonSound();
    if (hasDeviceDate()) openOnMap(this, DailyLayer::create(), true);
}

void LevelSelectScene::bagCallback(eng::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) closeSetAndRole();
    if (!eng::Widget::released(type)) return;
    QvHelper::getInstance()->playButtonSound();
    // The bag needs no date, and it pops in where the task and daily popups drop in.
    openOnMap(this, BagLayer::create(), false);
}

void LevelSelectScene::shopCallback(eng::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) closeSetAndRole();
    if (!eng::Widget::released(type)) return;
    QvHelper::getInstance()->playButtonSound();
    // The shop bypasses openOnMap: ShopLayer does its own opening and is given its own z-order.
    ShopLayer::openOn(this, ItemManager::SHOP_Z);
}
