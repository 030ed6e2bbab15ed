#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace eng {

// A picture in memory (RGBA8, straight alpha, rows top to bottom) and, once a GPU backend
// has drawn it, its GPU copy. Pixels stay in memory so that hit tests, the null renderer
// and re-uploads after a lost context work without a GL context. Pixels never change
// after creation (changed text makes a new texture), except an atlas page's: pictures are
// copied into free space of it, and its revision counts those changes.
//
// A picture placed in an atlas page is drawn from the page: the backend binds the page and
// maps the picture's texture coordinates into it (pageU, pageV). Its pixels then live in the
// page only (getImage() keeps the size and holds no pixels); alphaAt() and copyPixels() read
// them there.
class Texture : public Ref {
public:
    // The backend that keeps GPU copies hears of every texture that goes, so that it can
    // free the copy while its context is alive.
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void textureDestroyed(Texture& texture) = 0;
    };
    static void setBackend(Backend* backend);

    // Null for an empty image or a pixel count that does not match.
    static Texture* createWithPixels(int width, int height, std::vector<uint8_t> rgba, const std::string& path);
    static Texture* createWithImage(Image image, const std::string& path);

    int getPixelsWide() const { return _image.width; }
    int getPixelsHigh() const { return _image.height; }
    Size getContentSize() const { return Size(static_cast<float>(_image.width), static_cast<float>(_image.height)); }
    // Empty for a picture in an atlas page.
    const std::vector<uint8_t>& getPixels() const { return _image.rgba; }
    const Image& getImage() const { return _image; }
    // The picture's pixels, from the page when it is in one.
    Image copyPixels() const;
    // The asset path it was loaded from, or the key it was made under.
    const std::string& getPath() const { return _path; }
    // Alpha 0..255 of the pixel at (x, y) from the top-left; 0 outside.
    uint8_t alphaAt(int x, int y) const;
    // The largest rectangle of fully opaque pixels, shrunk by one pixel on every side so that
    // filtering inside it reads opaque pixels only, in texture coordinates (0..1, v down);
    // what a quad draws of it hides whatever is under it. Empty when there is none; found once.
    const Rect& getOpaqueArea() const;
    // The box of the pixels that are not fully transparent, grown by one pixel on every side
    // for filtering and kept within the picture, in texture coordinates; a quad changes no
    // pixel outside what it draws of it. Empty when every pixel is transparent; found once.
    const Rect& getVisibleArea() const;

    // Unique for the life of the process, so a frame can tell a new picture from an old one
    // even when the new texture takes the old one's address.
    unsigned long long getSerial() const { return _serial; }

    // Atlas pages. copyIn() writes a picture at (x, y) with its edge pixels repeated one
    // pixel further on every side, so filtering at its edges sees what it would alone.
    void copyIn(const Image& picture, int x, int y);
    // Adds transparent rows at the bottom; what is there keeps its place.
    void growTo(int height);
    unsigned int getRevision() const { return _revision; }
    // Pictures: the page holding this one (retained), and where; the picture's own copy of
    // its pixels goes (its areas are found first).
    void placeInPage(Texture* page, int x, int y);
    const Texture* getPage() const { return _page; }
    float pageU(float u) const { return (_pageX + u * _image.width) / static_cast<float>(_page->_image.width); }
    float pageV(float v) const { return (_pageY + v * _image.height) / static_cast<float>(_page->_image.height); }

    // Backend handle (a GL texture name), 0 until uploaded.
    unsigned int getHandle() const { return _handle; }
    // The GPU copy is a cache of the pixels, so a const texture may gain or lose one.
    void setHandle(unsigned int handle) const { _handle = handle; }

    Texture();
    ~Texture() override;

private:
    bool initWithImage(Image image, const std::string& path);

    Image _image;
    std::string _path;
    mutable unsigned int _handle = 0;
    unsigned long long _serial;
    unsigned int _revision = 0;
    Texture* _page = nullptr;
    int _pageX = 0;
    int _pageY = 0;
    void findAreas() const;

    mutable Rect _opaqueArea;
    mutable Rect _visibleArea;
    mutable bool _areasFound = false;
};

}  // namespace eng
