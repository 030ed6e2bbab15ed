#pragma once

#include "engine/scene/Scene.h"

// The engine showcase: one screen of each kind of thing the engine draws, at fixed places
// in the 640 x 1136 design space, so a screenshot shows at a glance whether pictures,
// rotation, clipping (plain and inverted), outlined text, the digit atlas, particles and
// a layout with its timeline all work. Its pictures are found through the file reader
// (the showcase folder must be a search path).
class ShowcaseScene : public eng::Scene {
public:
    ENG_CREATE_FUNC(ShowcaseScene)
    bool init() override;

private:
    void addTitle();
    void addPictures();
    void addClips();
    void addText();
    void addEffects();
};
