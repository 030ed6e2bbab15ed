#include "game/play/GuideLayer.h"

#include "engine/ui/LayoutReader.h"
#include "engine/ui/LayoutTimeline.h"
#include "game/play/GameScene.h"
#include "game/play/GuideLesson.h"
#include "game/playerdata/SlowDecoration.h"

const char* GuideLayer::layoutFor(int level) {
    const GuideLesson* lesson = guideLessonFor(level);
    return lesson ? lesson->layout : nullptr;
}

GuideLayer* GuideLayer::create(int level) { return eng::createWith(&GuideLayer::initGuide, level); }

bool GuideLayer::initGuide(int level) {
    if (!MyBaseLayer::init()) return false;
    setName("GuideLayer");
    const char* file = layoutFor(level);
    if (!file) return false;
    _rootNode = eng::LayoutReader::createNode(file);
    if (!_rootNode) return false;
    addChild(_rootNode);
    if (eng::LayoutTimeline* timeline = eng::LayoutReader::createTimeline(file)) {
        SlowDecoration::run(_rootNode, timeline);
        timeline->gotoFrameAndPlay(0, true);
    }
    setSwallowLayer(true, true, nullptr);
    return true;
}

// A screen that is leaving the stage is no longer running, and one being replayed has let
// go of its board already: neither gets the character or the tutorial move.
void GuideLayer::onExit() {
    auto* game = dynamic_cast<GameScene*>(getParent());
    if (game && game->isRunning() && game->_board) {
        game->initgirlAction();
        game->ShowguideTip();
    }
    MyBaseLayer::onExit();
}
