#pragma once

#include <map>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "game/menus/MapBackgrounds.h"
#include "game/menus/PopupStack.h"
#include "game/playerdata/LevelMapHook.h"
#include "game/playerdata/QvItem.h"

namespace eng {
class Button;
class LayerColor;
class Scene;
class ScrollView;
class TextAtlas;
}  // namespace eng

// The level map, the hub of the game: the sixty levels along a winding path with their
// stars and locks, the bobbing marker with the chosen character's head on the current
// level, the energy and gold counters with the live energy countdown, the characters'
// panel and the menu buttons. Built afresh every time it is shown; everything it shows
// comes from the player data. After a level it plays the return sequence: the rewards fly
// in, the marker walks on, the next level's start popup opens.
//
// While on stage the layer is _selectScene and the registered LevelMapHook; leaving the
// stage clears both. Its node is named "ItemInfoLayer", by which offers find it.
//
// Creation and the levels are here; the menu buttons in LevelSelectSceneMenu.cpp, the
// settings panel, the exit and the back key in LevelSelectSceneSettings.cpp, energy, gold
// and the fly-in in LevelSelectSceneEnergy.cpp, the characters in LevelSelectSceneRole.cpp.
class LevelSelectScene : public eng::Layer, public LevelMapHook {
public:
    using Rewards = std::map<QvItem, int>;
    using TouchType = eng::Widget::TouchEventType;
    static constexpr const char* LAYOUT_FILE = "LevelSelect/LevelSelectLayer.csb";
    static constexpr int POPUP_Z = PopupStack::POPUP_Z;
    static constexpr int TOP_Z = 9999;
    static constexpr float SCROLL_DELAY = 1.0f;
    static constexpr float SCROLL_SECONDS = 1.0f;
    static constexpr float MARKER_SECONDS = 1.0f;
    static constexpr float RETURN_DELAY = 1.0f;
    static constexpr const char* ENERGY_TIMER = "scheduleEnergy";
    static constexpr const char* MAP_MUSIC = "main_bgm";
    // The question before leaving the game where no host asks it (data/language.xml).
    static constexpr const char* QUIT_TEXT = "quit_game";
    // Presses of the sound switch within 3 s of the first that grant the hidden gold.
    static constexpr int GRANT_PRESSES = 6;

    // A new scene holding the map centred on `level` (above 60: 60); `rewards`, already in
    // the stock, fly in (the counters leave them out until they land), then
    // the marker moves on to the next level (`advanceMarker`) and its start popup opens
    // (`openNextLevel`). The last flag has no effect.
    static eng::Scene* createScene(int level, const Rewards& rewards, bool advanceMarker, bool openNextLevel,
                                   bool unused = false);
    static LevelSelectScene* create(int level, const Rewards& rewards, bool advanceMarker, bool openNextLevel,
                                    bool unused = false);
    ~LevelSelectScene() override;
    void onExit() override;
    virtual bool initWithLevel(int level, const Rewards& rewards, bool advanceMarker, bool openNextLevel, bool unused);

    static LevelSelectScene* _selectScene;
    // The sound switch's presses towards the hidden grant; every new map starts it at 0.
    static int _soundPresses;

    // The levels, the panels and the touch blocker (LevelSelectScene.cpp).
    void touchLevelCallback(eng::Ref* sender, TouchType type);
    void clickMap(eng::Ref* sender, TouchType type);
    // Closes the settings panel if open, else the characters' panel; false when neither was.
    bool closeSetAndRole();
    void forbiddenTouch(bool on);
    bool isStartPopupOpen() const;
    void playSoundEffect(const std::string& key);
    // The vertical scroll percent that puts a widget at height y in the middle of the view.
    static float scrollPercentFor(float innerHeight, float viewHeight, float y);

    // Menu buttons (LevelSelectSceneMenu.cpp).
    void taskCallback(eng::Ref* sender, TouchType type);
    void dailyCallback(eng::Ref* sender, TouchType type);
    void bagCallback(eng::Ref* sender, TouchType type);
    void shopCallback(eng::Ref* sender, TouchType type);

    // Settings, exit and the back key (LevelSelectSceneSettings.cpp).
    void setCallback(eng::Ref* sender, TouchType type);
    void bgmCallBack(eng::Ref* sender, TouchType type);
    void soundCallBack(eng::Ref* sender, TouchType type);
    void exitCallBack(eng::Ref* sender, TouchType type);
    // The chest is hidden and does nothing.
    void chestCallback(eng::Ref* sender, TouchType type);
    // Closes the front-most popup or side panel, else asks whether to leave (askToLeave).
    void onKeyReleased();
    // The host asks whether to leave (its own dialog on a phone); where no host takes the
    // call, as on the desktop, the map asks in a TipLayer and its yes ends the game.
    void askToLeave();

    // Energy, gold and the fly-in (LevelSelectSceneEnergy.cpp).
    void updateEnergy() override;
    void updateGold() override;
    // Adds the energy earned since the clock's start and (re)starts the countdown.
    void updateEnergyRecover();
    void scheduleEnergy(float dt);
    void energyCallback(eng::Ref* sender, TouchType type);
    void goldCallback(eng::Ref* sender, TouchType type);
    eng::Node* getEnergyNode() const;
    eng::Node* getGoldNode() const;
    eng::Node* getBagNode() const;
    // The map's scene; while the map is still being built, the map itself.
    eng::Node* getFlyInNode() override { return getParent() ? getParent() : this; }
    void flyInRewards(const Rewards& rewards) override;

    // The characters (LevelSelectSceneRole.cpp).
    void updateRole();
    void roleCallback(eng::Ref* sender, TouchType type);
    void changeRoleCallBack(eng::Ref* sender, TouchType type);
    void unlockRoleCallBack(eng::Ref* sender, TouchType type);
    // Starts the unlock flight of `role` after `delay`; returns the flight's length.
    float unLockRoleAction(int role, float delay);

    eng::Widget* _rootNode = nullptr;
    eng::ScrollView* _mapScroll = nullptr;
    bool _settingsOpen = false;
    bool _rolePanelOpen = false;
    eng::Widget* _settingsPanel = nullptr;
    eng::Widget* _rolePanel = nullptr;
    eng::TextAtlas* _energyLabel = nullptr;
    eng::TextAtlas* _goldLabel = nullptr;
    eng::Button* _roleButton = nullptr;
    int _energyCountdown = -1;
    int _guideStep = 0;
    int _guideRole = -1;
    eng::LayerColor* _touchBlocker = nullptr;
    // The scenery bands, read while the view is near them.
    MapBackgrounds _backgrounds;
    // The rewards this map was opened with (paid before it opened) until their pictures land.
    Rewards _unlanded;

private:
    using Handler = void (LevelSelectScene::*)(eng::Ref*, TouchType);
    eng::Widget* widget(const std::string& name) const;
    eng::Widget* listenTo(const std::string& name, Handler handler);
    bool hasDeviceDate();
    void loadLayout();
    void setUpLevels();
    void placeMarker(int focus);
    float markerSide(int focus) const;
    eng::Vec2 levelCentre(int n) const;
    void setMarkerAt(eng::Widget* marker, int focus, float seconds);
    void scrollToLevel(int focus);
    void showRoleMarks();
    void setUpCounters();
    float unlockRolesByProgress();
    void runReturnSequence(int level, const Rewards& rewards, bool advanceMarker, bool openNextLevel);
    void advanceMarker(int level);
    void openSignInOfTheDay(bool advanceMarker);
    void registerBackKey();
    void countSoundPress();
    void setUpMenuButtons();
    void setUpSidePanels();
    void setUpRoleCards();
    void startCountdown(int countdown);
    void showCountdown(int seconds);
    void showCountdownPill(bool shown);
    void flyIn(QvItem item, int index);
    void landReward(QvItem item, eng::Node* target);
    void landAllRewards();
    // What a counter shows: the stock less the rewards whose picture has not landed yet.
    int shownNumber(QvItem item) const;
    void closeRolePanel();
    void moveGuideHandToCard();
    void flyUnlockedRole(int role);
    eng::Vec2 worldPositionOf(const std::string& name) const;
};
