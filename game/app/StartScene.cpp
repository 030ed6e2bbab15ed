#include "game/app/StartScene.h"

#include <algorithm>

#include "engine/io/FileReader.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/ArmatureDataManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LayoutTimeline.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/WidgetLookup.h"
#include "game/app/NewDayCheck.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"
#include "game/playerdata/ScreenFlow.h"

namespace {

constexpr const char* FIRST_SAVE_KEY = "firstSaveData";

// Only layouts the game has are warmed; the others belong to screens still to come.
void warmLayout(const char* path) {
    if (eng::FileReader::getInstance()->isFileExist(path)) eng::LayoutReader::preload(path);
}

// A fresh install writes its defaults once; every whole save marks FIRST_SAVE_KEY.
void makeFirstSave() {
    if (eng::SettingsStore::getInstance()->getBoolForKey(FIRST_SAVE_KEY, false)) return;
    QvDataManager::getInstance()->saveData();
}

}  // namespace

eng::Scene* StartScene::createScene() {
    StartScene* layer = create();
    if (!layer) return nullptr;
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    return scene;
}

bool StartScene::init() {
    if (!Layer::init()) return false;
    setName("StartScene");
    _progress = 0;
    loadLayout();
    startNewDayIfDue();
    scheduleUpdate();
    QvHelper::getInstance()->playBGM("main_bgm");
    return true;
}

// A missing layout is logged by the reader; the bar then runs unseen.
void StartScene::loadLayout() {
    eng::Widget* root = eng::LayoutReader::createNode(LAYOUT_FILE);
    if (!root) return;
    addChild(root);
    eng::LayoutTimeline* timeline = eng::LayoutReader::createTimeline(LAYOUT_FILE);
    if (timeline) {
        root->runAction(timeline);
        timeline->gotoFrameAndPlay(0, true);
    }
    // update() and openFirstScreen() test _bar and _word for null, so loading goes on to the end
    // without them.
    _bar = eng::WidgetLookup::requireWidgetAs<eng::LoadingBar>(root, "bar", LAYOUT_FILE, "LoadingBar");
    _word = eng::requireWidget(root, "word", LAYOUT_FILE);
    eng::requireWidget(root, "bg", LAYOUT_FILE);
}

void StartScene::startNewDayIfDue() {
    QvDataManager* data = QvDataManager::getInstance();
    std::string now = QvHelper::getInstance()->getOnlineDate();
    // The comparison must come before the date is overwritten, or the stored day would equal today
    // at every start. Without a current time the stored date is kept for the next start to compare
    // with.
    if (NewDayCheck::isNewDay(data->_lastLoginDate, now)) data->resetDailyTask();
    if (!now.empty()) data->_lastLoginDate = now;
}

// The frame's length is not used: loading always takes LAST_FRAME frames.
void StartScene::update(float) {
    // Whole numbers this small are exact in a float, so the cast below meets each case of the
    // switch once.
    _progress += 1;
    if (_bar) _bar->setPercent(_progress);
    onFrame(static_cast<int>(_progress));
}

void StartScene::onFrame(int frame) {
    switch (frame) {
        case 40:
            warmLayout("TaskLayer/TaskLayer.csb");
            warmLayout("DailyLayer/DailyLayer.csb");
            break;
        case 60: warmLayout("ShopLayer/ShopLayer.csb"); break;
        case 70: makeFirstSave(); break;
        case 80: eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(CHARACTER_FILE); break;
        case LAST_FRAME: openFirstScreen(); break;
        default: break;
    }
}

void StartScene::openFirstScreen() {
    if (_bar && _bar->getParent()) _bar->getParent()->setVisible(false);
    if (_word) _word->setVisible(false);
    // Stops the count at the last frame, so no later update() moves the bar.
    unscheduleUpdate();
    int passed = QvDataManager::getInstance()->getCurMaxLevel();
    // A negative stored level is a bad save, not progress: the player starts at level 1.
    if (passed <= 0) {
        openLevel(1);
        return;
    }
    // With 7 levels passed the map opens at 8; with the last one passed it stays at LEVEL_COUNT.
    openLevelMap(std::min(passed + 1, QvDataManager::LEVEL_COUNT));
}
