#include "engine/render/TextureAtlas.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/Texture.h"

namespace {

// A picture of one colour with its top-left pixel marked.
eng::Texture* picture(int width, int height, uint8_t shade) {
    eng::Image image = eng::Image::blank(width, height);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = shade;
        image.rgba[i + 3] = 255;
    }
    image.pixel(0, 0)[1] = 77;
    return eng::Texture::createWithImage(std::move(image), "test");
}

// Where the picture's texel (x, y) sits in its page, and what the page holds there.
const uint8_t* inPage(const eng::Texture* t, float x, float y) {
    const eng::Texture* page = t->getPage();
    const float u = t->pageU((x + 0.5f) / static_cast<float>(t->getPixelsWide()));
    const float v = t->pageV((y + 0.5f) / static_cast<float>(t->getPixelsHigh()));
    return page->getImage().pixel(static_cast<int>(u * static_cast<float>(page->getPixelsWide())),
                                  static_cast<int>(v * static_cast<float>(page->getPixelsHigh())));
}

TEST(TextureAtlasTest, SmallPicturesShareAPageThatGrowsAndKeepTheirPixels) {
    eng::TextureAtlas atlas;
    std::vector<eng::Texture*> pictures;
    std::vector<eng::Image> own;
    for (int i = 0; i < 60; ++i) {
        pictures.push_back(picture(100, 60, static_cast<uint8_t>(10 + i)));
        own.push_back(pictures.back()->getImage());
        ASSERT_TRUE(atlas.place(pictures.back()));
    }
    EXPECT_EQ(atlas.pageCount(), 1u);
    const eng::Texture* page = pictures[0]->getPage();
    EXPECT_GT(page->getPixelsHigh(), eng::TextureAtlas::kFirstHeight);  // six shelves of 62 rows
    // Their pixels are in the page, and there only: the picture reads them from there.
    for (size_t i = 0; i < pictures.size(); ++i) {
        const eng::Texture* t = pictures[i];
        EXPECT_EQ(t->getPage(), page);
        EXPECT_TRUE(t->getPixels().empty());
        EXPECT_EQ(t->copyPixels().rgba, own[i].rgba);
        EXPECT_EQ(t->alphaAt(99, 59), 255);
        EXPECT_EQ(std::memcmp(inPage(t, 0, 0), own[i].pixel(0, 0), 4), 0);
        EXPECT_EQ(std::memcmp(inPage(t, 99, 59), own[i].pixel(99, 59), 4), 0);
    }
    // The edge is repeated one pixel out, so filtering at the border sees the picture's own.
    const eng::Texture* first = pictures[0];
    EXPECT_EQ(std::memcmp(inPage(first, -1, -1), own[0].pixel(0, 0), 4), 0);
    EXPECT_EQ(std::memcmp(inPage(first, 100, 30), own[0].pixel(99, 30), 4), 0);

    eng::Texture* large = picture(eng::TextureAtlas::kMaxPicture + 1, 8, 200);
    EXPECT_FALSE(atlas.place(large));
    EXPECT_EQ(large->getPage(), nullptr);
}

// A page full to its last row starts another.
TEST(TextureAtlasTest, AFullPageStartsAnother) {
    eng::TextureAtlas atlas;
    const int side = eng::TextureAtlas::kMaxPicture;
    const int perPage = (eng::TextureAtlas::kPageSize / (side + 2)) * (eng::TextureAtlas::kPageSize / (side + 2));
    for (int i = 0; i <= perPage; ++i) ASSERT_TRUE(atlas.place(picture(side, side, 1)));
    EXPECT_EQ(atlas.pageCount(), 2u);
}

}  // namespace
