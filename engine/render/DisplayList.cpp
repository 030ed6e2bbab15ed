/*
 * Records a frame's renderer calls as commands grouped into segments, then compares such lists and
 * replays them. setSource() only notes the source; the first command after it opens a segment
 * through add(), which also stamps the clip and mask state of that moment. For a quad, drawQuad()
 * works out the box it can change and the box it hides, and play() uses these to start late and to
 * skip quads outside a region. beginFrame() must come first in a frame, since the occurrence
 * counts that identify segments across frames restart there.
 */
#include "engine/render/DisplayList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace eng {

namespace {

// Exact, with no tolerance: the smallest move of a corner counts as a change.
bool sameQuad(const Quad& a, const Quad& b) {
    for (int i = 0; i < 4; ++i) {
        if (!(a.position[i] == b.position[i]) || a.u[i] != b.u[i] || a.v[i] != b.v[i] || !(a.color[i] == b.color[i]))
            return false;
    }
    return true;
}

// The bounding box of a tilted quad has corners the quad does not paint, so only an upright one
// may claim to hide its box.
bool isUpright(const Quad& q) {
    return q.position[0].y == q.position[1].y && q.position[2].y == q.position[3].y &&
           q.position[0].x == q.position[2].x && q.position[1].x == q.position[3].x;
}

// The picture's coordinates run straight along the quad's sides (flipped or not).
bool mapsUpright(const Quad& q) { return q.u[0] == q.u[2] && q.u[1] == q.u[3] && q.v[0] == q.v[1] && q.v[2] == q.v[3]; }

// The box around where the quad draws the part `part` of its picture (texture
// coordinates): a quad is a parallelogram whose picture runs along its sides. Empty when
// the quad draws none of it.
Rect whereDrawn(const Quad& quad, const Rect& part) {
    const float du = quad.u[1] - quad.u[0];
    const float dv = quad.v[2] - quad.v[0];
    // A side along which the texture coordinate does not change has no scale from picture to
    // position, and would divide by zero below.
    if (du == 0 || dv == 0 || part.isEmpty()) return Rect();
    const Rect drawn(std::min(quad.u[0], quad.u[1]), std::min(quad.v[0], quad.v[2]), std::abs(du), std::abs(dv));
    const Rect shown = drawn.intersection(part);
    if (shown.isEmpty()) return Rect();
    const Vec2& origin = quad.position[0];
    // Design units per unit of texture coordinate, signed so that flipped pictures work too. A
    // quad 100 wide with u going from 0.5 to 0 has du = -0.5 and alongU.x = -200, so u = 0.25
    // lands at -200 * (0.25 - 0.5) = 50 from the first corner.
    const Vec2 alongU = (quad.position[1] - origin) * (1 / du);
    const Vec2 alongV = (quad.position[2] - origin) * (1 / dv);
    Vec2 low(INFINITY, INFINITY);
    Vec2 high(-INFINITY, -INFINITY);
    // In a rotated quad any corner of the shown part can be the outermost one, so all four are
    // measured.
    for (const float u : {shown.getMinX(), shown.getMaxX()})
        for (const float v : {shown.getMinY(), shown.getMaxY()}) {
            const Vec2 at = origin + alongU * (u - quad.u[0]) + alongV * (v - quad.v[0]);
            low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
            high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
        }
    return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// whereDrawn() works from corners 0, 1 and 2 alone, so corner 3 must lie where they put it, give
// or take 0.01 units of rounding.
bool isParallelogram(const Quad& q) {
    const Vec2 fourth = q.position[1] + q.position[2] - q.position[0];
    return std::abs(fourth.x - q.position[3].x) < 0.01f && std::abs(fourth.y - q.position[3].y) < 0.01f;
}

// Where the quad can change pixels: where it draws its picture's visible part. A stencil
// mask counts whole quads.
Rect changedBounds(const Quad& quad, const Texture* texture, bool inMask) {
    // The fallback is the full box, which may be larger than what changes but does not miss any of
    // it.
    if (!texture || inMask || !mapsUpright(quad) || !isParallelogram(quad)) return quad.bounds();
    return whereDrawn(quad, texture->getVisibleArea());
}

Rect hiddenBy(const Quad& quad, const Texture* texture, BlendMode blend) {
    if (blend != BlendMode::ALPHA || !isUpright(quad)) return Rect();
    // One corner below full alpha is enough to let what lies underneath show through part of the
    // quad.
    for (const Color4B& c : quad.color)
        if (c.a != 255) return Rect();
    if (!texture) return quad.bounds();
    return mapsUpright(quad) ? whereDrawn(quad, texture->getOpaqueArea()) : Rect();
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.getMinX() <= inner.getMinX() && outer.getMinY() <= inner.getMinY() &&
           outer.getMaxX() >= inner.getMaxX() && outer.getMaxY() >= inner.getMaxY();
}

}  // namespace

bool DrawCommand::sameAs(const DrawCommand& o) const {
    if (kind != o.kind || clipSource != o.clipSource || clipOccurrence != o.clipOccurrence || inMask != o.inMask)
        return false;
    if (kind == Kind::PUSH) return threshold == o.threshold && inverted == o.inverted;
    if (kind != Kind::QUAD) return true;
    // The texture is compared by serial and not by pointer, as a new texture can get the address
    // of a freed one.
    return blend == o.blend && textureSerial == o.textureSerial && sameQuad(quad, o.quad);
}

void DisplayList::beginFrame(const Size& designSize) {
    _designSize = designSize;
    _commands.clear();
    _segments.clear();
    _occurrences.clear();
    _openClips.clear();
    _inMask = false;
    _quads = 0;
    // Commands that come before the frame's first setSource() go into a segment whose source is
    // null.
    setSource(nullptr);
}

void DisplayList::setSource(const void* source) {
    _source = source;
    _sourcePending = true;
}

void DisplayList::openSegment() {
    Segment segment;
    segment.source = _source;
    // Counts from 0: the second segment of the same source gets 1, so the two stay apart when
    // frames are compared.
    segment.occurrence = _occurrences[_source]++;
    segment.begin = segment.end = _commands.size();
    _segments.push_back(segment);
    _sourcePending = false;
}

DrawCommand& DisplayList::add(DrawCommand::Kind kind) {
    // Must run before the command is appended, so that the segment's begin is the index of this
    // command.
    if (_sourcePending) openSegment();
    DrawCommand& command = _commands.emplace_back();
    command.kind = kind;
    command.inMask = _inMask;
    // Taken before pushStencil() or popStencil() changes _openClips: an outermost push has depth 0
    // and its pop has depth 1.
    command.depth = static_cast<int>(_openClips.size());
    if (!_openClips.empty()) {
        const Segment& clip = _segments[_openClips.back()];
        command.clipSource = clip.source;
        command.clipOccurrence = clip.occurrence;
    }
    Segment& segment = _segments.back();
    segment.end = _commands.size();
    if (kind != DrawCommand::Kind::QUAD) segment.hasStencilSteps = true;
    return command;
}

void DisplayList::drawQuad(const Quad& quad, const Texture* texture, BlendMode blend) {
    DrawCommand& command = add(DrawCommand::Kind::QUAD);
    command.quad = quad;
    command.texture = texture;
    command.textureSerial = texture ? texture->getSerial() : 0;
    command.blend = blend;
    command.bounds = changedBounds(quad, texture, _inMask);
    // An open clip could cut away part of the quad, and what is under that part would still show.
    if (command.depth == 0) command.hidden = hiddenBy(quad, texture, blend);
    Segment& segment = _segments.back();
    // The first quad's box is taken as it is, so the default rectangle never enters the union.
    segment.bounds = segment.hasQuads ? segment.bounds.unionWith(command.bounds) : command.bounds;
    segment.hasQuads = true;
    ++_quads;
}

void DisplayList::pushStencil(float alphaThreshold, bool inverted) {
    DrawCommand& command = add(DrawCommand::Kind::PUSH);
    command.threshold = alphaThreshold;
    command.inverted = inverted;
    // The push's segment is kept by index, since a reference would dangle once _segments grows and
    // moves.
    _openClips.push_back(_segments.size() - 1);
    _inMask = true;
}

void DisplayList::endStencilMask() {
    // Cleared before the command is added, so the end of the mask is itself recorded as outside
    // it.
    _inMask = false;
    add(DrawCommand::Kind::END_MASK);
}

void DisplayList::popStencil() {
    // Recorded while the clip is still open, so the pop carries the clip it closes.
    add(DrawCommand::Kind::POP);
    if (!_openClips.empty()) _openClips.pop_back();
}

bool DisplayList::sameSegment(const Segment& mine, const DisplayList& other, const Segment& theirs) const {
    if (mine.end - mine.begin != theirs.end - theirs.begin) return false;
    for (size_t i = 0; i < mine.end - mine.begin; ++i) {
        // Matched by place within the segment, so one that only shifted in the list still counts
        // as the same.
        if (!_commands[mine.begin + i].sameAs(other._commands[theirs.begin + i])) return false;
    }
    return true;
}

bool DisplayList::stencilStepsDiffer(const Segment& mine, const DisplayList& other, const Segment& theirs) const {
    auto steps = [](const DisplayList& list, const Segment& segment) {
        std::vector<const DrawCommand*> out;
        for (size_t i = segment.begin; i < segment.end; ++i)
            if (list._commands[i].kind != DrawCommand::Kind::QUAD) out.push_back(&list._commands[i]);
        return out;
    };
    const auto a = steps(*this, mine);
    const auto b = steps(other, theirs);
    if (a.size() != b.size()) return true;
    for (size_t i = 0; i < a.size(); ++i)
        if (!a[i]->sameAs(*b[i])) return true;
    return false;
}

// The last quad that hides the whole area: nothing before it shows there. Clips before it
// are closed, so their stencil steps go with what they held.
std::optional<size_t> DisplayList::lastHider(const Rect& area) const {
    for (size_t i = _commands.size(); i-- > 0;) {
        if (!_commands[i].hidden.isEmpty() && covers(_commands[i].hidden, area)) return i;
    }
    return std::nullopt;
}

bool DisplayList::hides(const Rect& region) const {
    // Cut to the window first: in a window 800 wide, a region from x = 700 to 900 needs hiding
    // only up to 800.
    return lastHider(region.intersection(Rect(0, 0, _designSize.width, _designSize.height))).has_value();
}

void DisplayList::play(Renderer& target, const Rect* region, const Vec2& pixelsPerUnit, PlayCost& cost) const {
    const Rect window(0, 0, _designSize.width, _designSize.height);
    const Rect area = region ? region->intersection(window) : window;
    for (size_t i = lastHider(area).value_or(0); i < _commands.size(); ++i) {
        const DrawCommand& command = _commands[i];
        switch (command.kind) {
            case DrawCommand::Kind::QUAD: {
                const Rect drawn = command.bounds.intersection(area);
                // Leaves the switch, not the loop. Only quads are skipped: later ones depend on
                // the stencil state that the pushes and pops build up.
                if (region && drawn.isEmpty()) break;
                target.drawQuad(command.quad, command.texture, command.blend);
                ++cost.quads;
                // Adds to the caller's totals without resetting them. A box of 100 by 50 units at
                // 2 pixels per unit each way adds 20000.
                cost.pixelsFilled += drawn.area() * pixelsPerUnit.x * pixelsPerUnit.y;
                break;
            }
            case DrawCommand::Kind::PUSH: target.pushStencil(command.threshold, command.inverted); break;
            case DrawCommand::Kind::END_MASK: target.endStencilMask(); break;
            case DrawCommand::Kind::POP: target.popStencil(); break;
        }
    }
}

}  // namespace eng
