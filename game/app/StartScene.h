#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class LoadingBar;
class Scene;
class Widget;
}  // namespace eng

// The loading screen, the first screen of every start. Building it reads all saved progress
// (the player data's first use), starts a new day when the date has changed since the last
// start and plays the menu music. Its bar then runs for exactly LAST_FRAME frames, whatever
// their length, while it warms the popup layouts, makes a fresh install's first full save
// and loads the character; after the last frame it opens level 1 for a new player, else the
// level map at the level after the highest one passed.
//
// The layouts it warms that the game does not have yet are passed by without a log line.
class StartScene : public eng::Layer {
public:
    static constexpr const char* LAYOUT_FILE = "StartLayer/StartLayer.csb";
    static constexpr const char* CHARACTER_FILE = "girl/girl.ExportJson";
    static constexpr int LAST_FRAME = 100;

    static eng::Scene* createScene();
    ENG_CREATE_FUNC(StartScene)
    bool init() override;
    void update(float dt) override;

    eng::LoadingBar* _bar = nullptr;
    eng::Widget* _word = nullptr;
    float _progress = 0;

private:
    void loadLayout();
    void startNewDayIfDue();
    void onFrame(int frame);
    void openFirstScreen();
};
