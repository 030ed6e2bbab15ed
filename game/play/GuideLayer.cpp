#include "game/play/GuideLayer.h"

#include "engine/ui/LayoutReader.h"
#include "engine/ui/LayoutTimeline.h"
#include "game/play/GameScene.h"

namespace {

struct Lesson {
    int level;
    const char* layout;
};

constexpr Lesson LESSONS[] = {
    {1, "GuideLayer/3X.csb"},           {2, "GuideLayer/4X.csb"},          {3, "GuideLayer/Lxiao.csb"},
    {4, "GuideLayer/5xiao-hecheng.csb"}, {5, "GuideLayer/4x_TX_HH.csb"},   {6, "GuideLayer/4_5TX_hz.csb"},
    {10, "GuideLayer/XC-DJ.csb"},
};

}  // namespace

const char* GuideLayer::layoutFor(int level) {
    for (const Lesson& lesson : LESSONS) {
        if (lesson.level == level) return lesson.layout;
    }
    return nullptr;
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
        _rootNode->runAction(timeline);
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
