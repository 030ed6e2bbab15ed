/*
 * Puts each picture on the first page with room, filling shelves left to right and then downwards,
 * and tells the picture which page and position it now draws from. Room is not given back picture
 * by picture; clear() drops the pages together and packing starts over.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <string>

#include "engine/render/Texture.h"

namespace eng {

TextureAtlas::~TextureAtlas() { clear(); }

bool TextureAtlas::place(Texture* picture) {
    if (!picture || picture->getPixelsWide() > kMaxPicture || picture->getPixelsHigh() > kMaxPicture) return false;
    for (Page& page : _pages)
        if (placeIn(page, picture)) return true;
    return placeIn(newPage(), picture);
}

// A new shelf starts when the picture does not fit beside the last one.
bool TextureAtlas::placeIn(Page& page, Texture* picture) {
    const int width = picture->getPixelsWide() + 2;
    const int height = picture->getPixelsHigh() + 2;
    if (page.shelfX + width > kPageSize) {
        page.shelfY += page.shelfHeight;
        page.shelfX = 0;
        page.shelfHeight = 0;
    }
    if (page.shelfY + height > kPageSize) return false;
    // Growth rounds up to whole steps: a picture 256 high on an empty page needs 258 rows, so (258
    // + 127) / 128 * 128 gives 384.
    const int needed = page.shelfY + height;
    if (needed > page.texture->getPixelsHigh())
        page.texture->growTo(std::min(kPageSize, (needed + kGrowRows - 1) / kGrowRows * kGrowRows));
    page.texture->copyIn(picture->copyPixels(), page.shelfX + 1, page.shelfY + 1);
    picture->placeInPage(page.texture, page.shelfX + 1, page.shelfY + 1);
    page.shelfX += width;
    page.shelfHeight = std::max(page.shelfHeight, height);
    return true;
}

// The reference points into the vector and holds until the next page is added, so place() uses it
// at once.
TextureAtlas::Page& TextureAtlas::newPage() {
    Page page;
    page.texture = Texture::createWithImage(Image::blank(kPageSize, kFirstHeight), "atlas:" + std::to_string(_pages.size()));
    page.texture->retain();
    _pages.push_back(page);
    return _pages.back();
}

size_t TextureAtlas::pageBytes() const {
    size_t bytes = 0;
    for (const Page& page : _pages) bytes += page.texture->getPixels().size();
    return bytes;
}

void TextureAtlas::clear() {
    for (Page& page : _pages) page.texture->release();
    _pages.clear();
}

}  // namespace eng
