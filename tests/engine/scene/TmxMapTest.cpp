/*
 * Loads TMX maps from fixture files and checks their layers, tile numbers and drawn quads. The
 * maps are visited directly with a recording renderer, without a scene or a director, so each quad
 * can be compared with its cell and its part of the tile sheet. Other tests cover a missing tile
 * picture, unreadable files and the release of textures. Tile rows count from the top, while drawn
 * positions count upwards from the bottom.
 */
#include "engine/scene/TmxMap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/TmxMapLayer.h"
#include "tests/engine/io/IoTestSupport.h"
#include "tests/engine/render/RecordingRenderer.h"

namespace {

using eng::TmxMap;
using eng::TmxMapLayer;
using eng::Vec2;

const std::string kDir = std::string(SUGARFALL_FIXTURES) + "/tmx/";

// Reads in binary mode so that the copy keeps every byte. A file that cannot be opened gives an
// empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Draws one frame of the map alone. The returned pointers refer to calls recorded by the renderer,
// so it has to outlive them.
std::vector<const sftest::RecordingRenderer::Call*> drawQuads(TmxMap& map, sftest::RecordingRenderer& renderer) {
    renderer.beginFrame(eng::Size(640, 1136));
    map.visit(renderer, eng::AffineTransform::identity());
    renderer.endFrame();
    return renderer.quads();
}

TEST(TmxMapTest, DrawsTheTilesOfVisibleLayersOnTheirCells) {
    TmxMap* map = TmxMap::create(kDir + "level.tmx");
    ASSERT_TRUE(map);
    // 4 x 3 cells of 64 x 64 pixels make 256 x 192.
    EXPECT_EQ(map->getContentSize(), eng::Size(256, 192));
    EXPECT_EQ(map->getMapSize(), eng::Size(4, 3));
    EXPECT_EQ(map->getTileSize(), eng::Size(64, 64));
    ASSERT_TRUE(map->getObjectGroup("element"));
    EXPECT_EQ(map->getObjectGroup("element")->getProperties()["count"].asInt(), 20);
    EXPECT_EQ(map->getObjectGroup("obstruction_9"), nullptr);

    TmxMapLayer* background = map->getLayer("background");
    TmxMapLayer* overlay = map->getLayer("overlay");
    ASSERT_TRUE(background && overlay);
    EXPECT_EQ(map->getLayer("objects"), nullptr);
    EXPECT_EQ(background->getTileGidAt(2, 2), 1u);
    EXPECT_EQ(background->getTileGidAt(0, 2), 0u);
    // Column 4 lies outside the four columns 0..3; it reads as 0, just like the empty cell above.
    EXPECT_EQ(background->getTileGidAt(4, 0), 0u);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(overlay->getOpacity(), 128);

    // 10 tiles in the background; the hidden overlay draws none.
    map->setPosition(-32, -32);
    map->setOpacity(200);
    sftest::RecordingRenderer renderer;
    auto quads = drawQuads(*map, renderer);
    ASSERT_EQ(quads.size(), 10u);
    // Row 2 from the top is the bottom row: its column-2 tile (gid 1, the sheet's left half)
    // covers x 128..192, y 0..64 of the map, here moved by (-32, -32).
    const eng::Quad& quad = quads[8]->quad;
    // Counted row by row from the top this is cell 2 * 4 + 2 = 10; the two empty cells before it
    // make it quad 8. Its corners (128, 0) and (192, 64) move by -32 to (96, -32) and (160, 32).
    EXPECT_EQ(quad.position[0], Vec2(96, -32));
    EXPECT_EQ(quad.position[3], Vec2(160, 32));
    EXPECT_FLOAT_EQ(quad.u[0], 0);
    // Gid 1 is 64 of the sheet's 128 pixels wide, so it ends at u 0.5.
    EXPECT_FLOAT_EQ(quad.u[3], 0.5f);
    EXPECT_FLOAT_EQ(quad.v[0], 1);
    EXPECT_FLOAT_EQ(quad.v[3], 0);
    EXPECT_EQ(quad.color[0].a, 200);
    EXPECT_EQ(quads[8]->texture->getPixelsWide(), 128);
}

TEST(TmxMapTest, FlippedTilesMapTheirCornersLikeTiled) {
    TmxMap* map = TmxMap::create(kDir + "enc_csv.tmx");
    ASSERT_TRUE(map);
    sftest::RecordingRenderer renderer;
    auto quads = drawQuads(*map, renderer);
    ASSERT_EQ(quads.size(), 5u);
    // Corners bottom-left, bottom-right, top-left, top-right. Gid 3 flipped across is the
    // third of four tiles on a 64-pixel strip (u 0.5 .. 0.75), read right to left.
    const eng::Quad& across = quads[2]->quad;
    EXPECT_EQ(across.position[0], Vec2(0, 0));
    const float acrossU[4] = {0.75f, 0.5f, 0.75f, 0.5f};
    const float acrossV[4] = {1, 1, 0, 0};
    // Gid 1 flipped vertically and diagonally shows its top-left corner at the bottom-left.
    const eng::Quad& turned = quads[4]->quad;
    EXPECT_EQ(turned.position[0], Vec2(32, 0));
    // Gid 1 covers u 0..0.25, with v 0 at its top. On the turned tile u grows upwards and v grows
    // to the right: the bottom-right corner has (0, 1), the picture's bottom-left, and the
    // top-left corner has (0.25, 0), the picture's top-right.
    const float turnedU[4] = {0, 0, 0.25f, 0.25f};
    const float turnedV[4] = {0, 1, 0, 1};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(across.u[k], acrossU[k]) << k;
        EXPECT_FLOAT_EQ(across.v[k], acrossV[k]) << k;
        EXPECT_FLOAT_EQ(turned.u[k], turnedU[k]) << k;
        EXPECT_FLOAT_EQ(turned.v[k], turnedV[k]) << k;
    }
}

TEST(TmxMapTest, MissingPictureSkipsTheLayerButKeepsTheData) {
    sftest::TempDir dir;
    // Only the map is copied, so the tile picture it names is not found beside it.
    dir.write("map.tmx", readFile(kDir + "enc_csv.tmx"));
    sftest::LogCapture log;
    TmxMap* map = TmxMap::create(dir / "map.tmx");
    ASSERT_TRUE(map);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("layer \"ground\" is not drawn"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(dir / "tiles16.png"), std::string::npos) << log.lines[0];
    TmxMapLayer* ground = map->getLayer("ground");
    ASSERT_TRUE(ground);
    EXPECT_FALSE(ground->hasPictures());
    // Tile numbers come from the map file, so game code can still read them when nothing can be
    // drawn.
    EXPECT_EQ(ground->getTileGidAt(1, 0), 2u);
    sftest::RecordingRenderer renderer;
    EXPECT_TRUE(drawQuads(*map, renderer).empty());
}

TEST(TmxMapTest, UnreadableMapsGiveNull) {
    sftest::LogCapture log;
    EXPECT_EQ(TmxMap::create(kDir + "none.tmx"), nullptr);
    EXPECT_EQ(TmxMap::create(kDir + "bad/zlib_truncated.tmx"), nullptr);
    // One line for each failed load, whether the file is absent or its data is cut short.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(TmxMapTest, LayersLetGoOfTheirPictures) {
    // Empties the cache and the pool first, so that objects left by earlier tests are not part of
    // the starting count.
    eng::TextureCache::getInstance()->removeAllTextures();
    eng::AutoreleasePool::current().clear();
    long before = eng::Ref::liveCount();
    ASSERT_TRUE(TmxMap::create(kDir + "level.tmx"));
    // Clearing the pool frees the map and its layers, and emptying the cache drops its hold on the
    // textures. A layer that kept a texture would leave the count above the start.
    eng::AutoreleasePool::current().clear();
    eng::TextureCache::getInstance()->removeAllTextures();
    EXPECT_EQ(eng::Ref::liveCount(), before);
}

}  // namespace
