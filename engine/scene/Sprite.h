#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

class Texture;

// A picture node. Its content size is the picture's size (or the texture rectangle's),
// its anchor the middle. Colour and opacity tint it. The texture rectangle is in the
// picture's pixels with the origin at its top-left corner, y down, as pictures are
// stored. A missing picture logs its path and create(path) returns null; setTexture(path)
// keeps the old picture then. A sprite with no picture draws nothing.
class Sprite : public Node {
public:
    static Sprite* create();
    // Null (and a log line naming the path) when the picture cannot be loaded.
    static Sprite* create(const std::string& path);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    bool init() override;
    bool initWithFile(const std::string& path);
    bool initWithTexture(Texture* texture, const Rect& rect);

    // Sets the picture again by path, showing all of it; false (picture kept) when it
    // cannot be loaded.
    bool setTexture(const std::string& path);
    // Shows all of `texture` (null: no picture).
    void setTexture(Texture* texture);
    Texture* getTexture() const { return _texture; }
    // Shows `rect` of the picture; the content size becomes the rectangle's size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return _rect; }
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flipX; }
    bool isFlippedY() const { return _flipY; }
    void setBlendMode(BlendMode mode);
    BlendMode getBlendMode() const { return _blend; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    ~Sprite() override;

private:
    void replaceTexture(Texture* texture);

    Texture* _texture = nullptr;
    Rect _rect;
    bool _flipX = false;
    bool _flipY = false;
    BlendMode _blend = BlendMode::ALPHA;
};

}  // namespace eng
