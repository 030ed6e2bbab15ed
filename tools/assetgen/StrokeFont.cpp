/*
 * Draws text from tables of polylines, one small set of strokes per character, with no font
 * library. Glyph coordinates are fractions of the capital height, y running down from 0 at the top
 * to 1 at the base line, and they describe the middle of the pen's line, not its edge. glyph()
 * joins the three tables on first use and serves every lookup. advance() and measure() work from
 * the stored widths, while draw() and drawCentred() place characters and leave the painting to
 * drawGlyph(). A character without a glyph paints nothing.
 */
#include "tools/assetgen/StrokeFont.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr double kWeight = 0.22;  // stroke width as a fraction of the capital height
// Space after each character as a fraction of the capital height; measure() takes the last one off
// again.
constexpr double kGap = 0.08;

using Stroke = std::vector<Pt>;

// Points of an elliptical arc from a0 to a1 degrees (0 right, 90 down), appended to `s`.
Stroke& arc(Stroke& s, double cx, double cy, double rx, double ry, double a0, double a1) {
    // One step for about 10 degrees, and at least 4 for short arcs: a full circle gets 36 steps
    // and 37 points. When a1 is less than a0 the arc runs anticlockwise on screen, as in 'C' (-40
    // to -320).
    int steps = std::max(4, static_cast<int>(std::fabs(a1 - a0) / 10));
    for (int i = 0; i <= steps; ++i) {
        double a = (a0 + (a1 - a0) * i / steps) * M_PI / 180;
        s.push_back(Pt{cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return s;
}

Stroke arcStroke(double cx, double cy, double rx, double ry, double a0, double a1) {
    Stroke s;
    return arc(s, cx, cy, rx, ry, a0, a1);
}

Stroke line(std::initializer_list<Pt> points) { return Stroke(points); }

// Joins points, an arc and more points into one unbroken stroke, so the corners get round joins. A
// straight line links `before` to the arc's start, so the two should meet unless that line is
// wanted: in 'D' the arc starts at (0.18, 0.5 - 0.5), which is the last point before it.
Stroke withArc(std::initializer_list<Pt> before, double cx, double cy, double rx, double ry, double a0, double a1,
               std::initializer_list<Pt> after) {
    Stroke s(before);
    arc(s, cx, cy, rx, ry, a0, a1);
    s.insert(s.end(), after);
    return s;
}

// Each entry holds the width of the strokes' middle lines and then the strokes. The pen's
// thickness is not included, which is why 'I' has width 0; advance() adds it. Among the small
// letters only 'x' has an entry.
std::map<char32_t, std::pair<double, std::vector<Stroke>>> letters() {
    return {
        {'A', {0.66, {line({{0, 1}, {0.33, 0}, {0.66, 1}}), line({{0.16, 0.64}, {0.5, 0.64}})}}},
        {'B', {0.56, {line({{0, 0}, {0, 1}}), withArc({{0, 0}, {0.26, 0}}, 0.26, 0.24, 0.24, 0.24, -90, 90, {{0, 0.48}}),
                      withArc({{0, 0.48}, {0.3, 0.48}}, 0.3, 0.74, 0.26, 0.26, -90, 90, {{0, 1}})}}},
        {'C', {0.62, {arcStroke(0.34, 0.5, 0.34, 0.5, -40, -320)}}},
        {'D', {0.6, {line({{0, 0}, {0, 1}}), withArc({{0, 0}, {0.18, 0}}, 0.18, 0.5, 0.42, 0.5, -90, 90, {{0, 1}})}}},
        {'E', {0.52, {line({{0.52, 0}, {0, 0}, {0, 1}, {0.52, 1}}), line({{0, 0.5}, {0.42, 0.5}})}}},
        {'F', {0.5, {line({{0.5, 0}, {0, 0}, {0, 1}}), line({{0, 0.5}, {0.4, 0.5}})}}},
        {'G', {0.66, {withArc({}, 0.34, 0.5, 0.34, 0.5, -40, -335, {{0.68, 0.56}, {0.4, 0.56}})}}},
        {'H', {0.58, {line({{0, 0}, {0, 1}}), line({{0.58, 0}, {0.58, 1}}), line({{0, 0.5}, {0.58, 0.5}})}}},
        {'I', {0.0, {line({{0, 0}, {0, 1}})}}},
        {'J', {0.48, {withArc({{0.48, 0}, {0.48, 0.68}}, 0.25, 0.68, 0.23, 0.32, 0, 170, {})}}},
        {'K', {0.58, {line({{0, 0}, {0, 1}}), line({{0.56, 0}, {0.04, 0.56}}), line({{0.2, 0.4}, {0.58, 1}})}}},
        {'M', {0.74, {line({{0, 1}, {0, 0}, {0.37, 0.62}, {0.74, 0}, {0.74, 1}})}}},
        {'L', {0.5, {line({{0, 0}, {0, 1}, {0.5, 1}})}}},
        {'N', {0.6, {line({{0, 1}, {0, 0}, {0.6, 1}, {0.6, 0}})}}},
        {'O', {0.7, {arcStroke(0.35, 0.5, 0.35, 0.5, 0, 360)}}},
        {'P', {0.54, {line({{0, 1}, {0, 0}}), withArc({{0, 0}, {0.28, 0}}, 0.28, 0.27, 0.26, 0.27, -90, 90, {{0, 0.54}})}}},
        {'R', {0.58, {line({{0, 1}, {0, 0}}), withArc({{0, 0}, {0.28, 0}}, 0.28, 0.27, 0.26, 0.27, -90, 90, {{0, 0.54}}),
                      line({{0.24, 0.54}, {0.58, 1}})}}},
        {'Q', {0.72, {arcStroke(0.35, 0.5, 0.35, 0.5, 0, 360), line({{0.46, 0.74}, {0.72, 1}})}}},
        {'S', {0.56, {arcStroke(0.28, 0.25, 0.26, 0.25, -15, -270), arcStroke(0.28, 0.74, 0.28, 0.26, -90, 165)}}},
        {'T', {0.6, {line({{0, 0}, {0.6, 0}}), line({{0.3, 0}, {0.3, 1}})}}},
        {'U', {0.6, {withArc({{0, 0}}, 0.3, 0.66, 0.3, 0.34, 180, 0, {{0.6, 0}})}}},
        {'V', {0.64, {line({{0, 0}, {0.32, 1}, {0.64, 0}})}}},
        {'W', {0.84, {line({{0, 0}, {0.2, 1}, {0.42, 0.38}, {0.64, 1}, {0.84, 0}})}}},
        {'X', {0.58, {line({{0, 0}, {0.58, 1}}), line({{0.58, 0}, {0, 1}})}}},
        {'Y', {0.62, {line({{0, 0}, {0.31, 0.5}, {0.62, 0}}), line({{0.31, 0.5}, {0.31, 1}})}}},
        {'Z', {0.56, {line({{0, 0}, {0.56, 0}, {0, 1}, {0.58, 1}})}}},
        {'?', {0.52, {withArc({}, 0.26, 0.27, 0.26, 0.27, 180, 400, {{0.26, 0.7}}), line({{0.26, 1}, {0.26, 1.001}})}}},
        {'!', {0.0, {line({{0, 0}, {0, 0.62}}), line({{0, 1}, {0, 1.001}})}}},
        {'+', {0.5, {line({{0, 0.5}, {0.5, 0.5}}), line({{0.25, 0.25}, {0.25, 0.75}})}}},
        {'x', {0.44, {line({{0, 0.4}, {0.44, 1}}), line({{0.44, 0.4}, {0, 1}})}}},
    };
}

// Same form as letters(). Where a key also stands in signs(), as '.' does, the entry from signs()
// is the one glyph() keeps.
std::map<char32_t, std::pair<double, std::vector<Stroke>>> digits() {
    return {
        {'0', {0.56, {arcStroke(0.28, 0.5, 0.28, 0.5, 0, 360)}}},
        {'1', {0.26, {line({{0, 0.2}, {0.26, 0}, {0.26, 1}})}}},
        {'2', {0.56, {withArc({}, 0.28, 0.29, 0.27, 0.28, 180, 390, {{0, 1}, {0.58, 1}})}}},
        {'3', {0.54, {arcStroke(0.26, 0.26, 0.26, 0.24, 200, 450), arcStroke(0.26, 0.74, 0.28, 0.26, 270, 520)}}},
        {'4', {0.6, {line({{0.44, 1}, {0.44, 0}, {0, 0.68}, {0.6, 0.68}})}}},
        {'5', {0.54, {withArc({{0.52, 0}, {0.06, 0}, {0.03, 0.44}}, 0.27, 0.68, 0.28, 0.32, -125, 150, {})}}},
        {'6', {0.56, {line({{0.46, 0}, {0.08, 0.52}}), arcStroke(0.28, 0.7, 0.28, 0.3, 0, 360)}}},
        {'7', {0.56, {line({{0, 0}, {0.56, 0}, {0.2, 1}})}}},
        {'8', {0.56, {arcStroke(0.28, 0.25, 0.23, 0.24, 0, 360), arcStroke(0.28, 0.73, 0.28, 0.27, 0, 360)}}},
        {'9', {0.56, {arcStroke(0.28, 0.3, 0.28, 0.3, 0, 360), line({{0.56, 0.36}, {0.2, 1}})}}},
        {'/', {0.4, {line({{0.4, 0}, {0, 1}})}}},
        {'.', {0.04, {line({{0.02, 0.97}, {0.02, 1}})}}},
    };
}

// A line of almost no length: the round caps set in drawGlyph() turn it into a disc as wide as the
// pen.
Stroke dot(double x, double y) { return line({{x, y}, {x, y + 0.001}}); }

// The signs of running text: punctuation, brackets, dashes and the ellipsis.
std::map<char32_t, std::pair<double, std::vector<Stroke>>> signs() {
    return {
        {'.', {0.0, {dot(0, 1)}}},
        {',', {0.08, {line({{0.08, 0.92}, {0, 1.16}})}}},
        {';', {0.08, {dot(0.08, 0.36), line({{0.08, 0.92}, {0, 1.16}})}}},
        {':', {0.0, {dot(0, 0.36), dot(0, 1)}}},
        {'\'', {0.0, {line({{0, 0}, {0, 0.28}})}}},
        {'"', {0.2, {line({{0, 0}, {0, 0.28}}), line({{0.2, 0}, {0.2, 0.28}})}}},
        {'-', {0.36, {line({{0, 0.56}, {0.36, 0.56}})}}},
        {U'\u2014', {0.8, {line({{0, 0.56}, {0.8, 0.56}})}}},
        {U'\u2026', {0.6, {dot(0, 1), dot(0.3, 1), dot(0.6, 1)}}},
        {'(', {0.16, {arcStroke(0.32, 0.5, 0.32, 0.56, 120, 240)}}},
        {')', {0.16, {arcStroke(-0.16, 0.5, 0.32, 0.56, -60, 60)}}},
        {'%', {0.6, {line({{0.6, 0}, {0, 1}}), arcStroke(0.1, 0.16, 0.1, 0.16, 0, 360),
                     arcStroke(0.5, 0.84, 0.1, 0.16, 0, 360)}}},
    };
}

// Only adds to the current path; the caller strokes it. Each stroke opens with a move_to, so
// separate strokes of a glyph are not linked by a line.
void strokeAll(cairo_t* cr, const std::vector<Stroke>& strokes, double x, double y, double height) {
    for (const Stroke& s : strokes) {
        for (size_t i = 0; i < s.size(); ++i) {
            double px = x + s[i].x * height, py = y + s[i].y * height;
            if (i == 0) cairo_move_to(cr, px, py);
            else cairo_line_to(cr, px, py);
        }
    }
}

}  // namespace

const StrokeFont::Glyph* StrokeFont::glyph(char32_t c) {
    // Built once, on the first call, and never changed afterwards, so the pointers handed out stay
    // valid while the program runs.
    static const std::map<char32_t, Glyph> table = [] {
        std::map<char32_t, Glyph> all;
        // Order matters: a later table overwrites an earlier one where both hold the same key.
        for (auto* part : {letters, digits, signs})
            for (auto& [key, value] : part()) all[key] = Glyph{value.first, value.second};
        return all;
    }();
    auto it = table.find(c);
    return it == table.end() ? nullptr : &it->second;
}

bool StrokeFont::has(char32_t c) { return glyph(c) != nullptr; }

// At height 100, 'H' moves the pen (0.58 + 0.22) * 100 + 8 = 88 pixels. A character without a
// glyph, such as a space, moves it 40 + 8 = 48.
double StrokeFont::advance(char32_t c, double height) {
    const Glyph* g = glyph(c);
    return (g ? g->width + kWeight : 0.4) * height + kGap * height;
}

double StrokeFont::measure(const std::string& text, double height) {
    double width = 0;
    // The cast keeps bytes above 127 from turning negative where char is signed. Such bytes have
    // no glyph, so each byte of a multi-byte character counts as a space.
    for (char c : text) width += advance(static_cast<unsigned char>(c), height);
    // "HI" at height 100 gives 88 + 30 - 8 = 110; an empty text gives 0 rather than a negative
    // gap.
    return width > 0 ? width - kGap * height : 0;
}

// Strokes one path three times, each narrower than the last, so that the wider ones stay visible
// as outlines. At height 100 the pens are 42, 32 and 22 pixels, leaving 5 pixels of ink round 5 of
// rim. The ink reaches 10 pixels outside the capital box, so callers need that much room around
// the text.
void StrokeFont::drawGlyph(cairo_t* cr, const Glyph& g, double x, double y, double height, const Style& style) {
    double w = kWeight * height;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Moves the middle lines in by half a pen so that the coloured fill stays within the capital
    // height: at height 100 they run from 11 to 89, and the pen covers 0 to 100.
    double left = x + w / 2, top = y + w / 2, inner = height - w;
    cairo_new_path(cr);
    strokeAll(cr, g.strokes, left, top, inner);
    cairo_set_line_width(cr, w + height * 0.2);
    style.ink.use(cr);
    // The preserving call keeps the path for the next, narrower stroke; a plain cairo_stroke would
    // clear it.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, w + height * 0.1);
    style.rim.use(cr);
    cairo_stroke_preserve(cr);
    // The gradient spans the capital box, not the single glyph, so the letters of a level word
    // shade alike. The context holds its own reference to the pattern, so ours is released after
    // the stroke.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y, 0, y + height);
    style.top.addStop(fill, 0.1);
    style.bottom.addStop(fill, 0.9);
    cairo_set_source(cr, fill);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
    cairo_pattern_destroy(fill);
    // The last stroke cleared the path, so it is built again, shifted up and to the left, for a
    // thin half-clear white shine. At height 100 it is about 5 pixels wide.
    cairo_new_path(cr);
    strokeAll(cr, g.strokes, left - w * 0.12, top - w * 0.16, inner);
    Rgb{1, 1, 1}.stroke(cr, w * 0.22, 0.45);
    cairo_restore(cr);
}

void StrokeFont::draw(cairo_t* cr, const std::string& text, double x, double y, double height, const Style& style,
                      double bounce) {
    int index = 0;
    for (char c : text) {
        // Characters at even positions move down and those at odd positions up, by half the bounce
        // each: 0.1 at height 100 gives +5 and -5, so neighbours differ by 10 pixels. Spaces count
        // as positions too.
        double lift = (index++ % 2 ? -bounce : bounce) * height * 0.5;
        drawChar(cr, static_cast<unsigned char>(c), x, y + lift, height, style);
        x += advance(static_cast<unsigned char>(c), height);
    }
}

void StrokeFont::drawChar(cairo_t* cr, char32_t c, double x, double y, double height, const Style& style) {
    if (const Glyph* g = glyph(c)) drawGlyph(cr, *g, x, y, height, style);
}

void StrokeFont::drawCentred(cairo_t* cr, char c, double x, double y, double w, double h, const Style& style) {
    const Glyph* g = glyph(static_cast<unsigned char>(c));
    if (!g) return;
    // The widest digit, '4', takes 0.6 + 0.22 = 0.82 of the height, and the ink adds 0.1 on each
    // side, 1.02 in all. In a 26 x 40 box the height is min(32, 25) = 25.
    double height = std::min(h * 0.8, w / 1.04);  // the widest digit and its outline fit
    double width = (g->width + kWeight) * height;
    drawGlyph(cr, *g, x + (w - width) / 2, y + (h - height) / 2, height, style);
}
