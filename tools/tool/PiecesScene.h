#pragma once

#include "engine/scene/Scene.h"

// Every piece (plain and special) and every obstruction picture of res/ laid out in a grid
// on the board's dark background, for a look at the art in the game's own renderer.
class PiecesScene : public eng::Scene {
public:
    ENG_CREATE_FUNC(PiecesScene)
    bool init() override;

private:
    // Places the picture at grid slot `index` (8 to a row from the top); false when missing.
    bool place(const std::string& path, int index, float top);
};
