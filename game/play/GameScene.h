#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "game/board/BoardHost.h"
#include "game/menus/PlayScreen.h"
#include "game/playerdata/QvItem.h"
#include "game/playerdata/TaskType.h"

namespace eng {
class Armature;
enum class MovementEventType;
class Button;
class EventListenerKeyboard;
class LoadingBar;
class Scene;
class Sprite;
class TextAtlas;
}  // namespace eng

class MapLayer;
class MyBaseLayer;

// The play screen of one attempt at one level, and the rules of that attempt: moves,
// score, skill charge, the level's targets and what has been collected of them. It is the
// host of its board, which reports to it through BoardHost. getRunningGameScene() is null
// while no play scene is on stage (code that may run without one checks).
//
// The screen is built from "GameLayer/GameLayer.csb" (GameSceneHud.cpp). A layout that is
// missing or lacks a widget is logged by the layout reader; the scene still builds, the
// board sits directly on the scene when there is no layout, and every refresh skips the
// widgets it does not have.
//
// The layer is named "GameScene", so offers opened on top of it find it by name. While it
// is on stage the banner advertisement is requested; leaving the stage closes the banner,
// starts the menu music and clears getRunningGameScene().
//
// The end-of-turn verdict, the stars and replaying the level are in GameSceneTurn.cpp;
// the win and loss popups in GameSceneEnd.cpp, the character in GameSceneGirl.cpp, the
// pause and help buttons and the back key in GameSceneInput.cpp.
//
// Items, the skill and the offers acting on the screen are in GameSceneItems.cpp.
class GameScene : public eng::Layer, public BoardHost, public PlayScreen {
public:
    static constexpr const char* LAYOUT_FILE = "GameLayer/GameLayer.csb";
    static constexpr const char* LEVEL_MUSIC = "fight_bgm";
    static constexpr int ITEM_SLOTS = 4;
    static constexpr int TARGET_ICONS = 6;
    static constexpr int STAR_COUNT = 3;
    static constexpr float SOUND_GUARD_SECONDS = 0.2f;

    // A new engine scene holding the play screen of `level`; the caller runs or fades to it.
    static eng::Scene* createScene(int level);
    // Starts an attempt at `level`: builds the screen and the board, which hands back the
    // moves and targets through initInfo().
    static GameScene* create(int level);
    bool initWithLevel(int level);
    static GameScene* getRunningGameScene() { return _gameScene; }

    // The rules (GameScene.cpp).
    // Called once by the board while it reads its level file; sets up the counters.
    void initInfo(int count, const std::map<std::string, int>& targets) override;
    // What is still to be collected of one target key (never below 0), and of all of them.
    int getRemainingCount(const std::string& key) const;
    int getRemainingTotal() const;
    // True when nothing of any target remains to be collected.
    bool isTargetFinish() const override { return getRemainingTotal() == 0; }
    int getMovesLeft() const override { return _moves - _movesUsed; }
    // Plays a sound file at most once per SOUND_GUARD_SECONDS, however many ask for it.
    void playSoundEffect_2(const std::string& file) override;
    // What the board counts (GameScene.cpp).
    void spendMove() override {
        _movesUsed += 1;
        wakeGirl();
    }
    void addScore(int points) override { _score += points; }
    void addSkillEnergy(int units) override { _skillEnergy += units; }
    const std::string* collectPiece(int id) override;
    void collectObstruction(int id) override;
    void countTask(TaskType type) override { _levelTaskCounts[type] += 1; }

    // The counters of the screen (GameSceneHud.cpp).
    // Moves left, hidden once none are left.
    void updateStepInfo() override;
    void updateScoreInfo();
    // The star bar from what is left of the targets, or, once the attempt is decided, grown
    // by `bonus` end-of-level hits; stars once lit stay lit.
    void updateStarBarInfo(int remaining, int bonus) override;
    void updateItemInfo() override;
    // The target counters; progress on any target makes the character react.
    void updateTargetInfo() override;
    // The same without the reaction (a flying target piece has arrived).
    void updateTargetInfoText() override;
    // Where the board's flights land and start, and its reshuffle notice.
    eng::Node* getEffectLayer() override { return this; }
    eng::Node* getTargetIcon(const std::string& key) const override;
    eng::Node* getStepCounter() const override;
    bool showReshuffleNotice(std::function<void()> whenGone) override;

    // Buttons and the back key (GameSceneInput.cpp). They act on touch ended only.
    void pauseCallback(eng::Ref* sender, eng::Widget::TouchEventType type);
    void helpCallBack(eng::Ref* sender, eng::Widget::TouchEventType type);
    void itemCallback(eng::Ref* sender, eng::Widget::TouchEventType type);
    void skillCallback(eng::Ref* sender, eng::Widget::TouchEventType type);
    void onKeyReleased();
    // This level's tutorial over the screen; nothing on a level without one.
    void openGuidePopup();

    // Items and the skill (GameSceneItems.cpp).
    static constexpr const char* CANCEL_PICTURE = "public/multiply3.png";
    static constexpr const char* CANCEL_NAME = "item_cancel";
    // Offers and what they show go in front of the popups, which may have opened them.
    static constexpr int OFFER_Z = 9999;
    static constexpr int FLIGHT_Z = 100;
    static constexpr int STEP_5_MOVES = 5;
    static constexpr int SKILL_3_MOVES = 3;
    // An item slot's button was tapped: the board spends the item (or the shop offers it).
    void useSlotItem(int id, const eng::Vec2& buttonWorld);
    // The item is spent: STEP_5 grants its moves, the others arm the item panel.
    void itemGranted(int id, const eng::Vec2& buttonWorld);
    void cancelItem(int id);
    // The skill button: the charge offer while the bar is not full, else the skill.
    void useSkill();
    // Grants `n` moves with a comet flying from `start` (world space) to the move counter,
    // which shows them when it arrives.
    void useAddStep(const eng::Vec2& start, int n);
    // The charge bar, capped at the skill's points (a skill of 0 points is always full),
    // with its glow, sound, and the one-time guide hand and hint of what the skill does
    // when it becomes full while the attempt is undecided.
    void updateSkillInfo() override;
    void spendItem(QvItem item, std::function<void()> onUsed, std::function<void()> onFailed) override;
    void closeItemPanel() override;
    // What the offers do to the screen (PlayScreen).
    bool isOutOfMoves() const override;
    void addBoughtMoves(int moves) override;
    void fillSkillCharge() override;
    void useOwnedMoves() override;
    bool movesSkillReady() const override;
    void useMovesSkill() override;
    void showItemCounts(QvItem gained, int goldSpent) override;

    // The verdict of a quiet board (GameSceneTurn.cpp): counters refreshed, then won
    // (targets met: stars fixed, the board's state 1), out of moves (state 2, the
    // extra-moves offer) or play on. Once the attempt is decided it only refreshes.
    void updateInfo() override;
    // Stars for the moves left of a budget: 3 with at least 40 % left, 2 with 20 %, else 1.
    static int starsFor(int movesLeft, int moves);
    // The offer's give-up: the attempt is lost, once.
    void giveUp();
    // The character's reaction and the win or loss popup (GameSceneEnd.cpp).
    void gameWin() override;
    void gameLoss();
    // Five more moves for gold, or giving the level up when the offer is closed.
    // NOTE: ItemGuide() has no item guide to show.
    void openExtraMovesOffer();
    void ItemGuide() override;
    // The same level again in this scene: a fresh board, counters and screen.
    void restart();
    // Where an item's slot lies within its parent (gift pieces fly there).
    eng::Vec2 getItemPos(QvItem item) const override;
    // The board's tutorial move, asked for once per attempt (when the guide popup goes).
    void ShowguideTip();
    // Lets go of a board touch a popup or the background left held.
    void openTouchBegan();

    // The character (GameSceneGirl.cpp): started GIRL_START_SECONDS after initgirlAction(),
    // created once per attempt by initgirl(). girlControl() queues a reaction of one or two
    // movements (replacing one still queued); it starts when the current movement ends, or
    // at once when she rests (after GIRL_IDLE_ROUNDS idle movements in a row, until the
    // player's next move: wakeGirl()).
    static constexpr float GIRL_START_SECONDS = 1.0f;
    static constexpr int GIRL_IDLE_ROUNDS = 6;
    static constexpr int GIRL_START_TAG = 0x6172;
    void initgirlAction();
    void initgirl();
    void girlControl(int first, int second) override;
    void animationEvent_witch(eng::Armature* armature, eng::MovementEventType type, const std::string& movement);
    void playNextGirlMovement(eng::Armature* armature);
    void wakeGirl();

    // Popups of the play screen sit at this z over everything of the screen.
    static constexpr int POPUP_Z = 100;
    // Drops `popup` in from above with an elastic of `period` over a dark backdrop; a null
    // one (it could not be built) shows the screen-failure notice instead.
    void presentPopup(MyBaseLayer* popup, float period);
    // The same for the win and loss popups; without one the map opens after the notice.
    void presentEndPopup(MyBaseLayer* popup, float period);
    void openPausePopup();

    void onEnter() override;
    void onExit() override;
    ~GameScene() override;

    int _curLevel = 0;
    MapLayer* _board = nullptr;
    int _moves = 0;
    int _movesUsed = 0;
    int _reshuffleNotices = 0;  // "No more moves!" shown this attempt (the bot's figures)
    int _score = 0;
    int _skillEnergy = 0;
    int _skillPoints = 0;
    std::map<std::string, int> _targets;
    std::map<std::string, int> _eliminated;
    int _targetTotal = 0;
    int _stars = 0;
    bool _gameOver = false;
    std::map<TaskType, int> _levelTaskCounts;
    bool _guideTipShown = false;
    std::map<std::string, bool> _soundGuard;

    // The screen; null where the layout has no such widget.
    eng::Widget* _root = nullptr;
    eng::TextAtlas* _stepLabel = nullptr;
    eng::TextAtlas* _scoreLabel = nullptr;
    eng::LoadingBar* _starBar = nullptr;
    std::map<std::string, eng::Widget*> _targetIcons;
    std::array<eng::Widget*, ITEM_SLOTS> _itemSlots{};
    std::array<eng::TextAtlas*, ITEM_SLOTS> _itemNumbers{};
    std::array<eng::Widget*, ITEM_SLOTS> _itemAdds{};
    eng::Widget* _itemPanel = nullptr;
    eng::Sprite* _bottleMouth = nullptr;
    eng::Button* _helpButton = nullptr;
    eng::LoadingBar* _skillBar = nullptr;
    eng::Widget* _skillFull = nullptr;
    eng::Widget* _skillButton = nullptr;
    // The item panel's one cancel button while an item is armed.
    eng::Button* _cancelButton = nullptr;

    eng::Armature* _girl = nullptr;
    int _girlCurrent = -1;
    int _girlNext = -1;
    int _girlFirst = -1;
    int _girlSecond = -1;
    int _girlIdleRounds = 0;  // idle movements played in a row

    static GameScene* _gameScene;

private:
    // The lit star and its glow in one star holder of the bar.
    struct StarNodes {
        eng::Widget* star = nullptr;
        eng::Widget* glow = nullptr;
    };

    // The whole start of an attempt, screen and rules in their order.
    void startAttempt();
    void startRules();
    void registerBackKey();

    // Building the screen (GameSceneHud.cpp).
    void loadLayout();
    void placeBoard();
    void addBottleMouth();
    void addHelpButton();
    void keepHelpBesideBoard();
    void setUpTopCounters();
    void setUpItemSlots();
    void showItemCount(int slotNumber);
    void startSlotAnimations(eng::Widget* slot, int slotNumber);
    void wrapItemPanel();
    void setUpSkillAndHead();
    void startGuideOrCharacter();
    void setUpCounters();
    void setUpStarBar();
    void setUpTargetIcons();
    void placeTargetIcons();
    void refreshTargets(bool noteProgress);

    // Items and the skill (GameSceneItems.cpp).
    void showItemPanel(const std::string& picture, const std::string& text);
    void addCancelButton(std::function<void()> onCancel);
    void removeCancelButton();
    void reshuffleSkill();
    void guideToSkill();
    void armCrossSkill();
    void cancelCrossSkill();
    void movesArrived();
    // A sound of the sound table by its key, through playSoundEffect_2.
    void playSoundKey(const std::string& key);
    eng::Vec2 worldOf(const eng::Node* node) const;

    eng::EventListenerKeyboard* _backKeyListener = nullptr;
    std::array<StarNodes, STAR_COUNT> _starNodes{};
    eng::Widget* _barTail = nullptr;
};
