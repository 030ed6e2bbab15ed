#include <gtest/gtest.h>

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

}  // namespace

TEST_F(PictureAssetsTest, ProbeOverlap) {
    for (int a = 1; a <= 9; ++a) {
        std::string row;
        for (int b = 1; b <= 9; ++b) row += std::to_string(static_cast<int>(overlap(mask(piece(a, 0)), mask(piece(b, 0))) * 100)) + " ";
        std::printf("%d: %s\n", a, row.c_str());
    }
}
