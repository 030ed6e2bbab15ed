#include <cstdlib>

#include "engine/render/Texture.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/game/play/PlayTest.h"

namespace sftest {
namespace {

// The item pictures are named with their "res/" prefix, found from the repository root.
using RemovalTest = PlayTest;

template <typename T = eng::Node>
std::vector<T*> childrenAt(const eng::Node* parent, int z) {
    std::vector<T*> found;
    for (eng::Node* child : parent->getChildren()) {
        if (child->getLocalZOrder() != z) continue;
        if (T* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
}

std::string pictureOf(const eng::Sprite* sprite) {
    return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
}

size_t played(const eng::SilentAudioPlayer* audio, const std::string& key) {
    const std::string& file = QvDataManager::getInstance()->_soundFiles.at(key);
    size_t count = 0;
    for (const auto& call : audio->callsNamed("playEffect")) count += call.path == file;
    return count;
}

// Fixture 110: a row clearer of id 3 at (0, 2) counts for e3 and flies to its icon; the
// area bomb of id 4 at (0, 3) counts for nothing and shrinks away.
TEST_F(RemovalTest, TargetPieceFliesOtherPieceShrinks) {
    GameScene* game = play(110);
    MapLayer* board = game->_board;
    EliminateElement* rowClearer = board->_elements[0][2];
    rowClearer->remove();
    ASSERT_EQ(childrenAt(game, 12).size(), 1u);  // the flying copy
    EXPECT_FALSE(rowClearer->isVisible());
    std::vector<eng::Sprite*> beams = childrenAt<eng::Sprite>(board->_container, 9999);
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(pictureOf(beams[0]), "effect/4line_effect.png");
    EXPECT_FLOAT_EQ(beams[0]->getRotation(), 0.0f);  // across its row
    EXPECT_EQ(childrenAt<eng::ParticleSystem>(board->_container, 9000).size(), 1u);
    EXPECT_EQ(played(audio, "match_3"), 1u);
    EXPECT_EQ(played(audio, "match_x_explosion"), 1u);

    platform.runFor(0.25f);  // past the sound throttle
    EliminateElement* areaBomb = board->_elements[0][3];
    areaBomb->remove();
    EXPECT_EQ(childrenAt<eng::ParticleSystem>(board->_container, 9999).size(), 1u);
    EXPECT_EQ(played(audio, "match_t_explosion"), 1u);
    EXPECT_TRUE(areaBomb->isVisible());
    platform.runFor(0.35f);
    EXPECT_FLOAT_EQ(areaBomb->getScale(), 0.0f);
    EXPECT_EQ(areaBomb->getChildrenCount(), 0u);
    EXPECT_EQ(game->_eliminated["e3"], 1);

    platform.runFor(3.0f);  // the flight has landed and its copy is gone
    EXPECT_TRUE(childrenAt(game, 12).empty());
}

// The gift piece of id 5 at (1, 1): one item of kind 2, 3 or 4 for this attempt, by the draw.
TEST_F(RemovalTest, GiftGivesExactlyOneItemByTheDraw) {
    for (long seed : {1L, 2L, 3L, 5L, 8L, 13L}) {
        SCOPED_TRACE(seed);
        QvDataManager::resetForTests();
        GameScene* game = play(110, seed);
        srand48(seed);
        long draw = lrand48() % 10;
        QvItem expected = draw < 2 ? QvItem::STEP_5 : draw < 4 ? QvItem::BOMB : QvItem::SHOVEL;
        srand48(seed);
        game->_board->_elements[1][1]->remove();
        auto& stock = QvDataManager::getInstance()->_levelItems;
        int total = 0;
        for (const auto& [item, count] : stock) total += count;
        EXPECT_EQ(total, 1);
        EXPECT_EQ(stock[expected], 1);
        std::vector<eng::Sprite*> shown = childrenAt<eng::Sprite>(scene, 9999);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(pictureOf(shown[0]), QvDataManager::getInstance()->getItemFileName(expected));
        platform.runFor(1.1f);
        EXPECT_TRUE(childrenAt(scene, 9999).empty());
        game->removeFromParent();
    }
}

}  // namespace
}  // namespace sftest
