/*
 * Makes a jointed figure: four small pictures and a JSON file that describes its bones and
 * movements. Each picture is painted on its own canvas by a function working in unit space, and
 * part encodes it and adds it below girl/. The JSON is put together from fixed text, with the
 * movement table turned into entries by skeleton. Picture names, bone names and track names tie
 * these pieces together purely as text, so renaming one means changing it in each place.
 */
#include "tools/assetgen/CharacterArt.h"

#include <string>
#include <vector>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/HeadArt.h"
#include "tools/assetgen/Shapes.h"

namespace {

CandyColour dress() { return CandyColour{Rgb::hex(0xff7ab8), Rgb::hex(0xffc4e0), Rgb::hex(0xb02a6a)}; }
CandyColour skin() { return CandyColour{Rgb::hex(0xffe2cc), Rgb::hex(0xfff4ea), Rgb::hex(0xd9967a)}; }

// Puts the origin in the middle and stretches -1 to 1 over the full width and height. The two
// scales differ when the picture is not square, so circles and line widths are stretched too: a
// leg of 14 by 42 has 7 pixels to the unit across and 21 down.
template <typename Draw>
void part(AssetSet& assets, const std::string& name, int w, int h, Draw draw) {
    Canvas canvas(w, h);
    cairo_translate(canvas.cr(), w / 2.0, h / 2.0);
    cairo_scale(canvas.cr(), w / 2.0, h / 2.0);
    draw(canvas.cr());
    assets.add("girl/" + name, canvas.png());
}

void dressShape(cairo_t* cr) {
    Shapes::polygon(cr, {{-0.42, -0.92}, {0.42, -0.92}, {0.95, 0.9}, {-0.95, 0.9}}, 0.18);
}

void body(cairo_t* cr) {
    // The stripes are clipped to the dress, while the hem band and the dots go over them and so
    // stay unstriped.
    CandyPainter::body(cr, dressShape, dress());
    CandyPainter::stripes(cr, dressShape, Palette::white(), 0.25, 0.5);
    Shapes::roundedRect(cr, -0.9, 0.58, 1.8, 0.22, 0.1);
    Rgb{1, 1, 1}.fill(cr, 0.85);
    for (double y : {-0.5, -0.1}) Shapes::circle(cr, 0, y, 0.09);
    Palette::piece(2).base.fill(cr);
}

void arm(cairo_t* cr) {
    CandyPainter::body(cr, [](cairo_t* c) { Shapes::roundedRect(c, -0.8, -0.95, 1.6, 1.5, 0.6); }, skin());
    CandyPainter::body(cr, [](cairo_t* c) { Shapes::roundedRect(c, -0.95, -0.98, 1.9, 0.8, 0.5); }, dress());
    // The arm canvas is 16 by 40, so the radius of 0.704 becomes about 5.6 pixels across and 14
    // down. Painted last, the hand covers the end of the arm.
    CandyPainter::body(cr, [](cairo_t* c) { Shapes::circle(c, 0, 0.66, 0.32 * 2.2); }, skin());
}

void leg(cairo_t* cr) {
    CandyPainter::body(cr, [](cairo_t* c) { Shapes::roundedRect(c, -0.55, -0.98, 1.1, 1.5, 0.5); }, skin());
    // The shoe starts at 0.42 and the leg ends at 0.52, so the overlap hides the seam.
    CandyPainter::body(cr, [](cairo_t* c) { Shapes::roundedRect(c, -0.95, 0.42, 1.9, 0.54, 0.4); }, Palette::berry());
}

void head(cairo_t* cr) {
    // Shrinks the drawing slightly, so that the canvas spans -1.02 to 1.02 and strokes on the unit
    // edge keep a little more room.
    cairo_scale(cr, 1.0 / 1.02, 1.0 / 1.02);
    HeadArt::drawHead(cr, 1);
}

// The bones: rest pose in skeleton units (y up), parents first.
const char* kBones = R"([
        {"name": "root", "scaleX": 2.5, "scaleY": 2.5},
        {"name": "legL", "parent": "root", "x": -9, "y": 42, "z": 0, "anchorX": 0.5, "anchorY": 0.96, "pictures": ["leg.png"]},
        {"name": "legR", "parent": "root", "x": 9, "y": 42, "z": 0, "anchorX": 0.5, "anchorY": 0.96, "pictures": ["leg.png"]},
        {"name": "body", "parent": "root", "y": 38, "z": 1, "anchorX": 0.5, "anchorY": 0.02, "pictures": ["body.png"]},
        {"name": "armL", "parent": "body", "x": -15, "y": 46, "rotation": 15, "z": 2, "anchorX": 0.5, "anchorY": 0.9, "pictures": ["arm.png"]},
        {"name": "armR", "parent": "body", "x": 15, "y": 46, "rotation": -15, "z": 2, "anchorX": 0.5, "anchorY": 0.9, "pictures": ["arm.png"]},
        {"name": "head", "parent": "body", "y": 48, "z": 3, "anchorX": 0.5, "anchorY": 0.1, "pictures": ["head.png"]}
      ])";

// A row of the movement table. The duration is in frames, at the 24 a second that skeleton writes,
// so idle with 48 lasts two seconds. In the table the last key of each track falls on the
// duration; keep the two in step when changing either.
struct Movement {
    const char* name;
    int duration;
    // Pasted into the JSON as it stands, so it must be a valid object whose keys are bone names
    // from kBones. Nothing checks it here.
    const char* tracks;  // the movement's "tracks" object
};

// Every movement plays once (reactions wait for it to complete) and ends in the rest pose
// or close to it, so that the next one blends in without a jump.
const std::vector<Movement> kMovements = {
    {"idle", 48, R"({"body": [{"frame": 0}, {"frame": 24, "scaleY": 1.03}, {"frame": 48}],
        "head": [{"frame": 0, "rotation": -3}, {"frame": 24, "rotation": 3}, {"frame": 48, "rotation": -3}],
        "armL": [{"frame": 0}, {"frame": 24, "rotation": 6}, {"frame": 48}],
        "armR": [{"frame": 0}, {"frame": 24, "rotation": -6}, {"frame": 48}]})"},
    {"sad", 36, R"({"head": [{"frame": 0}, {"frame": 18, "rotation": 14, "y": -4}, {"frame": 36, "rotation": 12, "y": -4}],
        "body": [{"frame": 0}, {"frame": 36, "scaleY": 0.95}],
        "armL": [{"frame": 0}, {"frame": 36, "rotation": -12}],
        "armR": [{"frame": 0}, {"frame": 36, "rotation": 12}]})"},
    {"sad_sway", 48, R"({"head": [{"frame": 0, "rotation": 12, "y": -4}, {"frame": 24, "rotation": 6, "y": -5}, {"frame": 48, "rotation": 12, "y": -4}],
        "body": [{"frame": 0, "scaleY": 0.95}, {"frame": 24, "scaleY": 0.93, "y": -1}, {"frame": 48, "scaleY": 0.95}],
        "armL": [{"frame": 0, "rotation": -12}, {"frame": 48, "rotation": -12}],
        "armR": [{"frame": 0, "rotation": 12}, {"frame": 48, "rotation": 12}]})"},
    {"appear", 30, R"({"root": [{"frame": 0, "scaleX": 0, "scaleY": 0}, {"frame": 14, "scaleX": 1.15, "scaleY": 1.15, "y": 14}, {"frame": 22, "scaleX": 0.95, "scaleY": 0.95}, {"frame": 30}],
        "armR": [{"frame": 10}, {"frame": 18, "rotation": -150}, {"frame": 24, "rotation": -120}, {"frame": 30}]})"},
    {"cheer", 30, R"({"root": [{"frame": 0}, {"frame": 6, "scaleY": 0.9}, {"frame": 15, "y": 22}, {"frame": 24, "scaleY": 0.94}, {"frame": 30}],
        "armL": [{"frame": 0}, {"frame": 10, "rotation": 150}, {"frame": 20, "rotation": 140}, {"frame": 30}],
        "armR": [{"frame": 0}, {"frame": 10, "rotation": -150}, {"frame": 20, "rotation": -140}, {"frame": 30}],
        "head": [{"frame": 0}, {"frame": 15, "rotation": -6}, {"frame": 30}]})"},
    {"wave", 36, R"({"armR": [{"frame": 0}, {"frame": 8, "rotation": -140}, {"frame": 16, "rotation": -110}, {"frame": 24, "rotation": -140}, {"frame": 36}],
        "head": [{"frame": 0}, {"frame": 18, "rotation": 6}, {"frame": 36}]})"},
    {"hop", 24, R"({"root": [{"frame": 0}, {"frame": 4, "scaleY": 0.92}, {"frame": 12, "y": 16}, {"frame": 20, "scaleY": 0.95}, {"frame": 24}]})"},
    {"happy", 24, R"({"head": [{"frame": 0}, {"frame": 6, "rotation": 8, "y": -2}, {"frame": 12, "rotation": -8}, {"frame": 18, "rotation": 6}, {"frame": 24}],
        "armL": [{"frame": 0}, {"frame": 8, "rotation": -40}, {"frame": 16, "rotation": -20}, {"frame": 24}],
        "armR": [{"frame": 0}, {"frame": 8, "rotation": 40}, {"frame": 16, "rotation": 20}, {"frame": 24}],
        "root": [{"frame": 0}, {"frame": 8, "y": 6}, {"frame": 16}, {"frame": 24}]})"},
    {"win", 48, R"({"root": [{"frame": 0}, {"frame": 6, "scaleY": 0.9}, {"frame": 14, "y": 26}, {"frame": 22, "scaleY": 0.92}, {"frame": 30, "y": 20}, {"frame": 40, "scaleY": 0.95}, {"frame": 48}],
        "armL": [{"frame": 0}, {"frame": 10, "rotation": 160}, {"frame": 24, "rotation": 130}, {"frame": 34, "rotation": 160}, {"frame": 48}],
        "armR": [{"frame": 0}, {"frame": 10, "rotation": -160}, {"frame": 24, "rotation": -130}, {"frame": 34, "rotation": -160}, {"frame": 48}],
        "head": [{"frame": 0}, {"frame": 14, "rotation": -8}, {"frame": 30, "rotation": 8}, {"frame": 48}]})"},
};

// Joins the fixed head, the bones and the movements into one JSON text. Each movement gets no loop
// and a blend of 3 frames, an eighth of a second. The movement sad stops in the pose in which
// sad_sway starts and ends, so one can follow the other without a jump.
std::string skeleton() {
    std::string movements;
    for (size_t i = 0; i < kMovements.size(); ++i) {
        const Movement& m = kMovements[i];
        // The separator goes before each entry but the first, which leaves no trailing comma, as
        // JSON does not allow one. Names are not escaped, so they must hold no quotes or
        // backslashes.
        movements += std::string(i ? ",\n" : "") + "        {\"name\": \"" + m.name + "\", \"duration\": " +
                     std::to_string(m.duration) + ", \"loop\": false, \"blendFrames\": 3,\n         \"tracks\": " +
                     m.tracks + "}";
    }
    return std::string("{\n  \"version\": 1,\n  \"armatures\": [\n    {\n      \"name\": \"girl\",\n") +
           "      \"frameRate\": 24,\n      \"bones\": " + kBones + ",\n      \"movements\": [\n" + movements +
           "\n      ]\n    }\n  ]\n}\n";
}

}  // namespace

// The pictures for arm and leg are each used by two bones, left and right. Anchors in kBones are
// fractions of a picture, so a new size moves the joint: 0.9 of an arm 40 high is 36 pixels, but
// 45 if it were 50. The names passed here must match the pictures listed there. Run it once per
// set, as add aborts on a path it already has.
void CharacterArt::generate(AssetSet& assets) {
    part(assets, "head.png", 84, 84, head);
    part(assets, "body.png", 52, 54, body);
    part(assets, "arm.png", 16, 40, arm);
    part(assets, "leg.png", 14, 42, leg);
    assets.add("girl/girl.ExportJson", skeleton());
}
