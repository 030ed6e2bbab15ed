#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Texture;

// Packs small pictures into shared pages, so that different small pictures drawn one after
// another (the board's pieces, the HUD's icons) are one batch. Pages are kPageSize wide and
// grow downwards as they fill, from kFirstHeight to kPageSize by kGrowRows at a time, so a
// screen's few pictures do not pay for a whole page; more pages are made as needed. They fill shelf by shelf,
// each picture taking its size plus a pixel of repeated edge on every side. Larger
// pictures keep a texture of their own.
class TextureAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kFirstHeight = 256;
    static constexpr int kGrowRows = 128;
    static constexpr int kMaxPicture = 256;

    // Places the picture in a page (it then draws from there); false when it is too large.
    bool place(Texture* picture);
    // Forgets the pages; pictures placed in them keep theirs alive.
    void clear();
    size_t pageCount() const { return _pages.size(); }
    size_t pageBytes() const;

    TextureAtlas() = default;
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;
    ~TextureAtlas();

private:
    struct Page {
        Texture* texture = nullptr;
        int shelfX = 0;
        int shelfY = 0;
        int shelfHeight = 0;
    };
    static bool placeIn(Page& page, Texture* picture);
    Page& newPage();

    std::vector<Page> _pages;
};

}  // namespace eng
