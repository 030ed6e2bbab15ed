/*
 * Fills a still scene with two grids of pictures, the pieces above and the obstructions below,
 * each picture placed by its running slot number.
 */
#include "tools/tool/PiecesScene.h"

#include <string>

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

namespace {
const int kPieceIds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 50, 100};
const int kObstructionIds[] = {1, 2, 3, 4, 5, 6, 20, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22};
constexpr int kPerRow = 8;
constexpr float kPitch = 76;
}  // namespace

bool PiecesScene::init() {
    if (!eng::Scene::init()) return false;
    addChild(eng::LayerColor::create(eng::Color4B(44, 36, 72, 255)));
    int index = 0;
    // Two slots for each id: 11 ids fill 22 slots, in rows at 1080, 1004 and 928.
    for (int id : kPieceIds) {
        place("element/e_" + std::to_string(id) + "_0.png", index++, 1080);
        place("element/e_" + std::to_string(id) + "_1.png", index++, 1080);
    }
    index = 0;
    for (int id : kObstructionIds) place("obstruction/ob_" + std::to_string(id) + ".png", index++, 680);
    // Slot 21 is column 5 of row 2, so x is 54 + 380 = 434 and y is 680 - 152 = 528.
    place("obstruction/ob_12_1.png", index, 680);
    return true;
}

bool PiecesScene::place(const std::string& path, int index, float top) {
    eng::Sprite* sprite = eng::Sprite::create(path);
    if (!sprite) return false;
    sprite->setPosition(54 + (index % kPerRow) * kPitch, top - (index / kPerRow) * kPitch);
    addChild(sprite);
    return true;
}
