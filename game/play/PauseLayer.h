#pragma once

#include "engine/ui/Widget.h"
#include "game/menus/MyBaseLayer.h"

// The pause card ("PauseLayer/PauseLayer.csb"): resume, leave for the level map, this
// level's tutorial again ("help", shown on the tutorial levels only), and the music and
// sound switches, each with a "forbidden" mark while it is off. The switches change the
// player's settings in memory; the next save writes them. Play goes on below; the
// backdrop keeps every touch off the board.
class PauseLayer : public MyBaseLayer {
public:
    static constexpr const char* LAYOUT_FILE = "PauseLayer/PauseLayer.csb";

    ENG_CREATE_FUNC(PauseLayer)
    bool init() override;

    void resumeCallback(eng::Ref* sender, eng::Widget::TouchEventType type);
    void exitCallback(eng::Ref* sender, eng::Widget::TouchEventType type);
    void helpCallback(eng::Ref* sender, eng::Widget::TouchEventType type);
    void musicCallback(eng::Ref* sender, eng::Widget::TouchEventType type);
    void soundCallback(eng::Ref* sender, eng::Widget::TouchEventType type);
    // The back key: as "resume".
    void close() override;
    // Where "exit" leads: the level after the highest one passed, the last level at most.
    static int exitLevel();

    eng::Widget* _exitButton = nullptr;
    eng::Widget* _musicMark = nullptr;
    eng::Widget* _soundMark = nullptr;

private:
    eng::Widget* wire(const char* name, void (PauseLayer::*handler)(eng::Ref*, eng::Widget::TouchEventType));
    eng::Widget* markOf(eng::Widget* button, bool off);
};
