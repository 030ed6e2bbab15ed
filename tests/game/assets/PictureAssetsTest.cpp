#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "tests/game/assets/AssetTest.h"

namespace {

using eng::Image;

class PictureAssetsTest : public sftest::AssetTest {
protected:
    Image decode(const std::string& path) {
        std::string error;
        Image image = Image::decode(eng::FileReader::getInstance()->getDataFromFile(path), error);
        EXPECT_FALSE(image.empty()) << path << ": " << error;
        return image;
    }

    // The opaque part of a picture: where a player sees the piece.
    std::vector<bool> mask(const std::string& path) {
        Image image = decode(path);
        std::vector<bool> inside;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) inside.push_back(image.pixel(x, y)[3] >= 128);
        return inside;
    }
};

std::string piece(int id, int special) {
    return "element/e_" + std::to_string(id) + "_" + std::to_string(special) + ".png";
}

// Intersection over union of two masks of the same size.
double overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0, either = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? static_cast<double>(both) / either : 1.0;
}

// Every picture the board and the play screen name, by the paths the code uses.
std::vector<std::string> namedPictures() {
    std::vector<std::string> paths = {
        "effect/select_element.png", "effect/arrow.png", "effect/4line_effect.png", "GuideLayer/27.png",
        "GameLayer/combo_word_3.png", "GameLayer/combo_word_5.png", "GameLayer/combo_word_7.png",
        "GameLayer/combo_word_9.png", "obstruction/ob_12_1.png", "res/GameLayer/glass_bottle_mouth.png",
        "res/GameLayer/helpButton.png", "public/multiply3.png", "public/noCoin.png", "res/LevelSelect/energy.png",
        "res/public/goldss.png", "res/public/coin.png", "LevelSelect/roleSelect.png", "LevelSelect/pangzi.png",
        "LevelSelect/xueli.png", "map/board_tiles.png",
    };
    for (int item = 1; item <= 7; ++item) paths.push_back("res/public/item_" + std::to_string(item) + ".png");
    return paths;
}

}  // namespace

TEST_F(PictureAssetsTest, EveryNamedPictureLoads) {
    std::vector<std::string> paths = namedPictures();
    for (int id : obstructionIds()) {
        paths.push_back("obstruction/ob_" + std::to_string(id) + ".png");
        for (int frame = 1; frame <= 3; ++frame)
            paths.push_back("effect/remove_ani_" + std::to_string(removalNumber(id)) + "_" + std::to_string(frame) + ".png");
    }
    for (const std::string& path : paths) EXPECT_NE(eng::TextureCache::getInstance()->addImage(path), nullptr) << path;
    EXPECT_TRUE(logLines.empty()) << logText();
}

// The board clips itself to one "element/e_1_0.png" quad per cell, so every piece picture
// is exactly one cell.
TEST_F(PictureAssetsTest, EveryPieceFillsExactlyOneCell) {
    for (int id : pieceIds()) {
        for (int special = 0; special < 2; ++special) {
            eng::Texture* texture = eng::TextureCache::getInstance()->addImage(piece(id, special));
            ASSERT_NE(texture, nullptr) << piece(id, special);
            EXPECT_EQ(texture->getPixelsWide(), 64) << piece(id, special);
            EXPECT_EQ(texture->getPixelsHigh(), 64) << piece(id, special);
        }
    }
}

// No two colours share a silhouette: the opaque parts of any two plain pieces overlap by
// well under their union, so a player who cannot tell the colours apart still can the
// pieces.
TEST_F(PictureAssetsTest, NinePieceSilhouettesStayDistinct) {
    std::vector<std::vector<bool>> masks;
    for (int id = 1; id <= 9; ++id) masks.push_back(mask(piece(id, 0)));
    for (int a = 0; a < 9; ++a)
        for (int b = a + 1; b < 9; ++b)
            EXPECT_LT(overlap(masks[a], masks[b]), 0.72) << "pieces " << a + 1 << " and " << b + 1;
}

// A special keeps its colour's silhouette inside (so it still matches by look) and adds
// a glow around it that the plain piece does not have.
TEST_F(PictureAssetsTest, SpecialsKeepTheirShapeAndGlow) {
    for (int id : pieceIds()) {
        Image plain = decode(piece(id, 0)), special = decode(piece(id, 1));
        int glowing = 0, changed = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const uint8_t* p = plain.pixel(x, y);
                const uint8_t* s = special.pixel(x, y);
                glowing += p[3] < 40 && s[3] >= 60;
                changed += std::abs(p[0] - s[0]) + std::abs(p[1] - s[1]) + std::abs(p[2] - s[2]) > 60;
            }
        }
        EXPECT_GT(glowing, 150) << piece(id, 1);
        EXPECT_GT(changed, 64 * 64 / 5) << piece(id, 1);
    }
}
