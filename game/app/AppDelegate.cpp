/*
 * Brings the game up, and saves and pauses or resumes it as the app leaves and returns. Launch
 * runs in a fixed order: the view and its sizes, the search path, the screen flow and the
 * save-failure notice, and last the loading scene, which already reads its layout and the player
 * data while it is being built. Going to the background and ending both write the save through
 * QvDataManager.
 */
#include "game/app/AppDelegate.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Platform.h"
#include "engine/io/FileReader.h"
#include "game/GameInfo.h"
#include "game/app/AppScreenFlow.h"
#include "game/app/StartScene.h"
#include "game/menus/LevelSelectScene.h"
#include "game/menus/SaveFailureNotice.h"
#include "game/play/GameScene.h"
#include "game/playerdata/QvDataManager.h"

void AppDelegate::initGLContextAttrs() {
    eng::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    eng::GLView::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    // A view that is already set is kept and only configured below; otherwise the platform makes
    // one.
    if (!director->getOpenGLView()) director->setOpenGLView(eng::Platform::current()->createView(gameTitle()));
    eng::GLView* view = director->getOpenGLView();
    view->setFrameZoomFactor(FRAME_ZOOM);
    view->setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT, eng::ResolutionPolicy::EXACT_FIT);
    view->setBandColor(BAND_COLOR);
    director->setAnimationInterval(1.0f / 60);
    eng::FileReader::getInstance()->addSearchPath("res");
    // Must be registered before the loading scene runs, whose last frame asks for a level or the
    // map.
    ScreenFlow::setCurrent(AppScreenFlow::getInstance());
    SaveFailureNotice::install();
    director->runWithScene(StartScene::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    QvDataManager::getInstance()->saveData();
    if (QvDataManager::getInstance()->_musicOn) eng::AudioPlayer::getInstance()->pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    if (QvDataManager::getInstance()->_musicOn) eng::AudioPlayer::getInstance()->resumeBackgroundMusic();
    // Either screen can be absent, as during loading, so both pointers are tested.
    if (LevelSelectScene* map = LevelSelectScene::_selectScene) map->updateEnergyRecover();
    if (GameScene* game = GameScene::getRunningGameScene()) game->openTouchBegan();
}

void AppDelegate::applicationWillEnd() { QvDataManager::getInstance()->saveData(); }
