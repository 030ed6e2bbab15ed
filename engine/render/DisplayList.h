#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/FlatMap.h"
#include "engine/render/Renderer.h"

namespace eng {

// One call a frame made of its renderer, kept so that it can be compared with the same call
// of the next frame and played again.
struct DrawCommand {
    enum class Kind : uint8_t { QUAD, PUSH, END_MASK, POP };
    Kind kind = Kind::QUAD;
    BlendMode blend = BlendMode::ALPHA;
    bool inverted = false;
    // A quad between a push and its end of mask draws into the stencil only.
    bool inMask = false;
    float threshold = 0;
    // The clip the command is drawn in (its push's segment, by source and occurrence), so
    // a node that moves from one clip to another counts as changed.
    const void* clipSource = nullptr;
    unsigned int clipOccurrence = 0;
    Quad quad;
    const Texture* texture = nullptr;
    unsigned long long textureSerial = 0;
    // A quad's box in design units.
    Rect bounds;
    // Clips open around it.
    int depth = 0;
    // The part of the quad that hides everything under it (design units; empty for none):
    // an upright quad, outside any clip, of opaque colour blended normally, where it draws
    // its picture's opaque area.
    Rect hidden;

    bool sameAs(const DrawCommand& other) const;
};

// A frame recorded instead of drawn: the scene is visited into it, the damage tracker
// compares it with the last one, and it is played onto the real backend. The calls are
// cut into segments, one for each setSource(): a node's own drawing, or one of a clipping
// node's stencil steps. A segment is known across frames by its source and how many
// segments of that source came before it in the frame. A source that draws nothing makes
// no segment.
class DisplayList : public Renderer {
public:
    struct PointerHash {
        size_t operator()(const void* p) const {
            const auto h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)) * 0x9e3779b97f4a7c15ull;
            return static_cast<size_t>(h ^ (h >> 29));
        }
    };

    struct Segment {
        const void* source = nullptr;
        unsigned int occurrence = 0;
        size_t begin = 0;
        size_t end = 0;
        // The union of its quads' boxes (empty when it has none).
        Rect bounds;
        bool hasQuads = false;
        bool hasStencilSteps = false;
    };

    void beginFrame(const Size& designSize) override;
    Size getPixelSize() const override { return _designSize; }
    void setSource(const void* source) override;
    void drawQuad(const Quad& quad, const Texture* texture, BlendMode blend) override;
    void pushStencil(float alphaThreshold, bool inverted) override;
    void endStencilMask() override;
    void popStencil() override;
    void endFrame() override {}
    unsigned int lastQuadCount() const override { return _quads; }
    unsigned int lastDrawCalls() const override { return 0; }

    const std::vector<DrawCommand>& commands() const { return _commands; }
    const std::vector<Segment>& segments() const { return _segments; }
    const Size& designSize() const { return _designSize; }
    bool sameSegment(const Segment& mine, const DisplayList& other, const Segment& theirs) const;
    // The stencil steps alone (a clip's settings, its nesting) differ.
    bool stencilStepsDiffer(const Segment& mine, const DisplayList& other, const Segment& theirs) const;

    struct PlayCost {
        unsigned int quads = 0;
        double pixelsFilled = 0;
    };
    // Plays the frame onto `target` between its beginFrame and endFrame. With a region, only
    // the quads that reach it (stencil steps always). Pixels are counted by box, at
    // `pixelsPerUnit` (x, y).
    void play(Renderer& target, const Rect* region, const Vec2& pixelsPerUnit, PlayCost& cost) const;
    // Whether one quad hides all of `region` (inside the window): playing the frame there
    // paints every pixel with opaque colour, whatever was there before.
    bool hides(const Rect& region) const;

private:
    DrawCommand& add(DrawCommand::Kind kind);
    void openSegment();
    std::optional<size_t> lastHider(const Rect& area) const;

    Size _designSize{1, 1};
    std::vector<DrawCommand> _commands;
    std::vector<Segment> _segments;
    FlatMap<const void*, unsigned int, PointerHash> _occurrences;
    // The source set last, whose segment opens with its first command.
    const void* _source = nullptr;
    bool _sourcePending = true;
    std::vector<size_t> _openClips;
    bool _inMask = false;
    unsigned int _quads = 0;
};

}  // namespace eng
