#include "game/play/GameWinLayer.h"

#include <array>

#include "engine/action/Actions.h"
#include "engine/base/Saturating.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/TextAtlas.h"
#include "game/host/HostCalls.h"
#include "game/menus/ItemManager.h"
#include "game/play/GameScene.h"
#include "game/play/PopupLookup.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"
#include "game/playerdata/ScreenFlow.h"

namespace {

constexpr float FIRST_STAR_SECONDS = 1.0f;
constexpr float STAR_GAP_SECONDS = 0.5f;
constexpr float STAR_LAND_SECONDS = 0.4f;
// The star's picture is drawn for this scale, so it lands sharp from its largest.
constexpr float STAR_START_SCALE = 4.0f;
constexpr float BUTTONS_BASE_SECONDS = 1.3f;
constexpr float BUTTONS_PER_STAR_SECONDS = 0.3f;

// The running scene is looked up when a star lands, not when the popup opens, so with no scene by
// then the star lands silently.
void playStarSound() {
    GameScene* game = GameScene::getRunningGameScene();
    if (game) game->playSoundEffect_2(QvDataManager::getInstance()->_soundFiles["star"]);
}

}  // namespace

GameWinLayer* GameWinLayer::create(int level, int score, int stars) {
    return eng::createWith(&GameWinLayer::initWin, level, score, stars);
}

// One star gives 1.6 seconds and three give 2.2; initWin waits this long before wakeButtons.
float GameWinLayer::buttonsAsleepSeconds(int stars) {
    return static_cast<float>(stars) * BUTTONS_PER_STAR_SECONDS + BUTTONS_BASE_SECONDS;
}

// The win is recorded before anything is shown, so that a layout fault cannot lose it.
bool GameWinLayer::initWin(int level, int score, int stars) {
    if (!MyBaseLayer::init()) return false;
    xGetInsert(1);
    setName("GameWinLayer");
    _winLevel = level;
    recordWin(level, stars);
    payAwards();
    creditTasks();
    QvDataManager::getInstance()->saveData();
    _rootNode = eng::LayoutReader::createNode(LAYOUT_FILE);
    if (!_rootNode) return false;
    addChild(_rootNode);
    PopupLookup lookup(LAYOUT_FILE);
    wireButtons(lookup);
    showAwards(lookup);
    dropStars(lookup, stars);
    showScore(lookup, score);
    runAction(eng::Sequence::create(eng::DelayTime::create(buttonsAsleepSeconds(stars)),
                                    eng::CallFunc::create([this] { wakeButtons(); })));
    return true;
}

// Only the game's own levels have saved stars; a test or tool level outside them records
// nothing but still pays the win's gold.
void GameWinLayer::recordWin(int level, int stars) {
    QvDataManager* data = QvDataManager::getInstance();
    data->clearLevelItems();
    QvHelper::getInstance()->removeGuideHand();
    if (GameScene* game = GameScene::getRunningGameScene()) {
        game->_levelTaskCounts[TaskType::LEVEL_WON] += 1;
        if (stars == 3) game->_levelTaskCounts[TaskType::LEVEL_THREE_STARS] += 1;
    }
    if (level < 1 || level > QvDataManager::LEVEL_COUNT) {
        _awards[QvItem::GOLD] += WIN_GOLD;
        return;
    }
    if (data->getCurMaxLevel() < level) {
        data->setCurMaxLevel(level);
        _newLevel = true;
    }
    const int old = data->getLevelStar(level);
    _awards = data->getLevelAward(level, old, stars);
    _awards[QvItem::GOLD] = eng::saturatingAdd(_awards[QvItem::GOLD], WIN_GOLD);
    if (old < stars) data->setLevelStar(level, stars);
}

// Paid with the stars and saved with them below: the game may end on this popup, and the
// saved stars would never pay them again. The map only shows them flying in.
void GameWinLayer::payAwards() {
    QvDataManager* data = QvDataManager::getInstance();
    for (const auto& [item, count] : _awards) data->addItem(item, count, false);
}

void GameWinLayer::wireButtons(const PopupLookup& lookup) {
    _nextButton = lookup.need(_rootNode, "next");
    _againButton = lookup.need(_rootNode, "again");
    _homeButton = lookup.need(_rootNode, "home");
    if (_nextButton) _nextButton->addTouchEventListener([this](eng::Ref* s, auto t) { nextCallback(s, t); });
    if (_againButton) _againButton->addTouchEventListener([this](eng::Ref* s, auto t) { againCallback(s, t); });
    if (_homeButton) _homeButton->addTouchEventListener([this](eng::Ref* s, auto t) { homeCallback(s, t); });
    // Set dim but still listening; the handlers themselves turn the press away until wakeButtons.
    for (eng::Widget* button : {_nextButton, _againButton, _homeButton}) {
        if (button) button->setBright(false);
    }
}

// The layout has AWARD_SLOTS places; further kinds are not shown but are still granted.
void GameWinLayer::showAwards(const PopupLookup& lookup) {
    int slot = 1;
    // Awards take the slots in the map's key order. A slot number is used up even when its widget
    // is missing, so later awards keep their own places.
    for (const auto& [item, count] : _awards) {
        if (slot > AWARD_SLOTS) break;
        eng::Widget* place = lookup.need(_rootNode, PopupLookup::numbered("item_%d", slot++));
        if (!place) continue;
        place->setVisible(true);
        if (auto* picture = dynamic_cast<eng::ImageView*>(lookup.needChild(place, "item"))) {
            picture->loadTexture(QvDataManager::getInstance()->getItemFileName(item));
        }
        if (auto* number = lookup.needAs<eng::TextAtlas>(place, "number", "TextAtlas")) {
            number->setString(std::to_string(count));
        }
    }
    // With two awards slot ends at 3, so shown is 2 and the loop below hides only item_3.
    const int shown = slot - 1;
    for (; slot <= AWARD_SLOTS; ++slot) {
        if (eng::Widget* place = lookup.need(_rootNode, PopupLookup::numbered("item_%d", slot))) place->setVisible(false);
    }
    centreAwards(shown);
}

// Fewer awards than slots sit in the middle of the row the slots make, as far apart.
void GameWinLayer::centreAwards(int shown) {
    std::array<eng::Widget*, AWARD_SLOTS> places{};
    for (int i = 0; i < AWARD_SLOTS; ++i) {
        places[i] = eng::findWidget(_rootNode, PopupLookup::numbered("item_%d", i + 1));
        if (!places[i]) return;
    }
    // Both values are taken before any slot moves. With slots at 100, 200 and 300 the middle is
    // 200 and the gap 100: two awards go to 150 and 250, one to 200, and three stay where they
    // are.
    const float middle = (places.front()->getPositionX() + places.back()->getPositionX()) / 2;
    const float gap = places[1]->getPositionX() - places[0]->getPositionX();
    for (int i = 0; i < shown; ++i) {
        places[i]->setPositionX(middle + (static_cast<float>(i) - static_cast<float>(shown - 1) / 2) * gap);
    }
}

void GameWinLayer::dropStars(const PopupLookup& lookup, int stars) {
    eng::Widget* panel = lookup.needChild(_rootNode, "panel_stars");
    for (int i = 1; i <= GameScene::STAR_COUNT; ++i) {
        eng::Widget* star = lookup.needChild(lookup.needChild(panel, PopupLookup::numbered("star%d_bg", i)), "star");
        if (!star) continue;
        star->setVisible(false);
        // Goes on instead of stopping, so that the remaining unearned stars are hidden too.
        if (i > stars) continue;
        // The layout's own scale is kept first, because the star is enlarged tenfold and must
        // shrink back to exactly this size.
        const float scale = star->getScale();
        star->setScale(scale * STAR_START_SCALE);
        const float wait = FIRST_STAR_SECONDS + STAR_GAP_SECONDS * static_cast<float>(i - 1);
        star->runAction(eng::Sequence::create(
            eng::DelayTime::create(wait), eng::Show::create(),
            eng::EaseExponentialOut::create(eng::ScaleTo::create(STAR_LAND_SECONDS, scale)),
            eng::CallFunc::create(playStarSound)));
    }
}

void GameWinLayer::showScore(const PopupLookup& lookup, int score) {
    if (auto* label = lookup.needAs<eng::TextAtlas>(_rootNode, "score", "TextAtlas")) {
        label->setString(std::to_string(score));
    }
}

void GameWinLayer::creditTasks() {
    GameScene* game = GameScene::getRunningGameScene();
    if (!game) return;
    QvDataManager* data = QvDataManager::getInstance();
    // The counts are added but not cleared here; GameScene::restart empties them, so a replay does
    // not credit this attempt again.
    for (const auto& [type, count] : game->_levelTaskCounts) data->addDailyTaskCount(type, count);
}

void GameWinLayer::wakeButtons() {
    for (eng::Widget* button : {_nextButton, _homeButton, _againButton}) {
        if (button) button->setBright(true);
    }
}

// Grants nothing itself: the awards travel to the map, so a path that ends here must not call
// grantAwards as well.
void GameWinLayer::leave(bool openNextLevel) { openLevelMap(_winLevel, _awards, _newLevel, openNextLevel); }

void GameWinLayer::nextCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (!eng::Widget::released(type) || !_nextButton || !_nextButton->isBright()) return;
    QvHelper::getInstance()->playButtonSound();
    // Dimmed before leaving, so a second press of the same button does not open the map twice.
    _nextButton->setBright(false);
    leave(true);
}

void GameWinLayer::homeCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (!eng::Widget::released(type) || !_homeButton || !_homeButton->isBright()) return;
    QvHelper::getInstance()->playButtonSound();
    _homeButton->setBright(false);
    leave(false);
}

// Goes through the home button's own check, so the back key does nothing while that button is dim
// or absent from the layout.
void GameWinLayer::close() { homeCallback(_homeButton, eng::Widget::TouchEventType::ENDED); }

// The awards were paid when the popup opened; a replay pays nothing more and saves the
// energy it spent. Too little energy brings the energy offer, and closing it leaves for
// the map as "home" does. The
// replay takes this popup down with the rest of the screen; it is kept alive until the
// handler is done and not touched after.
void GameWinLayer::againCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (!eng::Widget::released(type) || !_againButton || !_againButton->isBright()) return;
    QvHelper::getInstance()->playButtonSound();
    _againButton->setBright(false);
    retain();
    ItemManager::getInstance()->useItem(
        QvItem::ENERGY, ENERGY_COST,
        [] {
            QvDataManager::getInstance()->saveData();
            if (GameScene* game = GameScene::getRunningGameScene()) game->restart();
        },
        [this] { leave(false); });
    release();
}
