#pragma once

#include <string>

#include "engine/base/AffineTransform.h"
#include "engine/base/Geometry.h"

namespace eng {

class Renderer;
class Texture;

// A picture that a widget draws inside its own content box: a texture from the
// TextureCache (retained while held), stretched over a rectangle in the widget's space and
// tinted by the widget's displayed colour. Widgets hold these as values instead of child
// sprites, so their pictures never show up among the children, in name lookups or clones.
class WidgetPicture {
public:
    WidgetPicture() = default;
    WidgetPicture(const WidgetPicture& other);
    WidgetPicture& operator=(const WidgetPicture& other);
    ~WidgetPicture();

    // Loads by asset path; "" clears. A picture that cannot be loaded leaves the picture
    // empty (the cache logs the path) but keeps the path, so a clone retries it.
    bool load(const std::string& path);
    void clear();
    bool empty() const { return _texture == nullptr; }
    const std::string& getPath() const { return _path; }
    Texture* getTexture() const { return _texture; }
    // Pixel size; zero when empty.
    Size getSize() const;

    // Draws the whole picture over `area` (node space).
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& area, const Color4B& color) const;
    // Draws the part `uv` of the picture (fractions of its size, origin at the top left,
    // as pictures are stored) over `area`.
    void drawPart(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& area, const Rect& uv,
                  const Color4B& color) const;

    // An untextured rectangle (panel backgrounds, scroll bars, clipping masks).
    static void fill(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& area, const Color4B& color);

private:
    void hold(Texture* texture);

    Texture* _texture = nullptr;
    std::string _path;
};

}  // namespace eng
