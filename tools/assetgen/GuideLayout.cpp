/*
 * Builds seven looping lessons that show a move on a small board, each with a caption picture and
 * an animated layout. lessons() describes the boards and moves as plain data, and lessonLayout()
 * turns each one into nodes and a timeline. board() names every piece node after the cell it
 * starts in, and the tracks refer to nodes by these names, so both sides must build them through
 * pieceName(). Rows count down from the top while positions count up from the bottom; at()
 * converts between them. Nothing here plays the game's rules: what matches and what is left behind
 * is written out in the data.
 */
#include "tools/assetgen/GuideLayout.h"

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/LayoutKit.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PopupArt.h"
#include "tools/assetgen/Shapes.h"

namespace {

using K = LayoutKit;
using Cell = std::pair<int, int>;  // row from the top, column

// Also the size in pixels at which generate() has the cell pictures drawn, so the two must change
// together.
constexpr double CELL = 64;
constexpr int ROWS = 5;
constexpr int COLS = 5;
// With BOARD_Y this is the board's bottom left corner, (160, 400), which centres the 320 pixel
// board on (320, 560).
constexpr double BOARD_X = 320 - COLS * CELL / 2;
constexpr double BOARD_Y = 560 - ROWS * CELL / 2;

// One lesson: the board (rows from the top; a piece picture per cell, "1" a plain piece,
// "1s" its special, "B" the colour bomb), the move, what it removes and what it leaves.
// With `tool` the glove brings that picture from below the board instead of swapping.
struct Lesson {
    // Used only to name the caption picture, so it must differ between lessons.
    int level;
    const char* file;
    const char* title;
    const char* line;
    // Needs ROWS strings, since board() indexes them without a check.
    std::vector<std::string> rows;
    // The hand goes from `from` to `to`. With a tool, `from` may lie outside the board, as it is
    // then only a starting position.
    Cell from, to;
    // Cells as they stand after the move, listed by hand; a change to `rows` usually needs a
    // change here.
    std::set<Cell> removed;
    std::string result;  // picture left at `to`, or ""
    std::string tool;
};

std::string picture(const std::string& token) {
    if (token == "B") return "element/e_100_0.png";
    // "2" becomes "element/e_2_0.png" and "2s" becomes "element/e_2_1.png". The token must not be
    // empty, which reading with >> ensures.
    const bool special = token.back() == 's';
    return "element/e_" + token.substr(0, token.size() - (special ? 1 : 0)) + (special ? "_1.png" : "_0.png");
}

std::string at(const Cell& cell) {
    std::ostringstream out;
    // Gives the cell's centre relative to the board: {0, 0} is "32,288". A row past the last one
    // works too: {6, 2} is "160,-96", below the board.
    out << cell.second * CELL + CELL / 2 << "," << (ROWS - 1 - cell.first) * CELL + CELL / 2;
    return out.str();
}

std::string pieceName(const Cell& cell) { return "p_" + std::to_string(cell.first) + "_" + std::to_string(cell.second); }

XmlElement track(const std::string& node, const std::string& property,
                 const std::vector<std::pair<double, std::string>>& keys, const std::string& ease) {
    XmlElement t("Track");
    t.set("node", node).set("property", property);
    // Every key gets the same easing; callers list the keys in rising frame order.
    for (const auto& [frame, value] : keys) t.add(std::move(XmlElement("Key").set("frame", frame).set("value", value).set("ease", ease)));
    return t;
}

// Frames of the loop: the glove comes, moves, the pieces swap and match, the pieces above
// fall into the holes, then all waits and jumps back to the start for the next round.
constexpr double HAND_IN = 10, MOVE_START = 30, MOVE_END = 60, POP = 70, GONE = 90, RESULT = 100, FALLEN = 116,
                 RESET = 180;

using Keys = std::vector<std::pair<double, std::string>>;

// The node that is at `cell` once the move is made.
std::string nodeAfterMove(const Lesson& lesson, const Cell& cell, const std::string& mover) {
    // In a swap the two pieces trade cells but keep their node names. In the first lesson, after
    // moving {1, 2} to {2, 2}, cell {2, 2} holds "p_1_2" and {1, 2} holds "p_2_2".
    if (cell == lesson.to) return mover;
    if (cell == lesson.from && lesson.tool.empty()) return pieceName(lesson.to);
    return pieceName(cell);
}

// Where each moving node goes: the swap, then the fall of what stands above a hole (the
// special left behind in the moved piece's cell falls with the rest).
std::map<std::string, Keys> movements(const Lesson& lesson, const std::string& mover, const std::string& other) {
    std::map<std::string, Keys> keys;
    keys[mover] = {{0, at(lesson.from)}, {MOVE_START, at(lesson.from)}, {MOVE_END, at(lesson.to)}};
    if (!other.empty()) keys[other] = {{0, at(lesson.to)}, {MOVE_START, at(lesson.to)}, {MOVE_END, at(lesson.from)}};
    for (int c = 0; c < COLS; ++c) {
        int holes = 0;
        // Goes from the bottom up, so `holes` is the number of emptied cells below the current
        // one, and thus how far its piece falls.
        for (int r = ROWS - 1; r >= 0; --r) {
            const Cell cell{r, c};
            // The special fills its cell, so this cell counts as occupied although it is in
            // `removed`. In the L lesson two holes lie below it, and "result" falls from row 2 to
            // row 4.
            const bool special = !lesson.result.empty() && cell == lesson.to;
            if (lesson.removed.count(cell) && !special) {
                ++holes;
                continue;
            }
            if (holes == 0) continue;
            Keys& node = keys[special ? "result" : nodeAfterMove(lesson, cell, mover)];
            // A piece that took no part in the move has no keys yet; it needs one at frame 0 to
            // have a known start. The swapped pieces already have theirs and only get the fall
            // added.
            if (node.empty()) node.push_back({0, at(cell)});
            node.push_back({RESULT, at(cell)});
            node.push_back({FALLEN, at({r + holes, c})});
        }
    }
    return keys;
}

void moveTracks(XmlElement& t, const Lesson& lesson, const std::string& mover, const std::string& other) {
    for (auto& [node, keys] : movements(lesson, mover, other)) {
        // A copy, because push_back() may move the keys in memory and leave a reference dangling.
        const std::string start = keys.front().second;
        keys.push_back({RESET, keys.back().second});
        // One frame after RESET, so the node holds its last place until frame 180 and then jumps
        // back instead of gliding.
        keys.push_back({RESET + 1, start});
        t.add(track(node, "position", keys, "easeInOut"));
    }
    const double shift = 26;
    auto handAt = [&](const Cell& c) {
        std::ostringstream out;
        // The hand hangs on the root, not on the board, so the board's corner is added here. It
        // points 26 pixels right of and below the cell's centre, leaving the piece in view: {1, 2}
        // gives "346,598".
        out << BOARD_X + c.second * CELL + CELL / 2 + shift << "," << BOARD_Y + (ROWS - 1 - c.first) * CELL + CELL / 2 - shift;
        return out.str();
    };
    t.add(track("hand", "position", {{0, handAt(lesson.from)}, {MOVE_START, handAt(lesson.from)}, {MOVE_END, handAt(lesson.to)}},
                "easeInOut"));
    // Fades out by frame 76 and is at 0 again at frame 0, so its return to the start is not seen.
    t.add(track("hand", "opacity", {{0, "0"}, {HAND_IN, "255"}, {MOVE_END + 6, "255"}, {POP + 6, "0"}}, "linear"));
}

void matchTracks(XmlElement& t, const Lesson& lesson, const std::string& mover) {
    // A set of node names, so that a node listed twice still gets a single scale track. Names are
    // taken after the move, because the swapped pieces no longer stand in the cells they are named
    // after.
    std::set<std::string> gone;
    for (const Cell& cell : lesson.removed) gone.insert(nodeAfterMove(lesson, cell, mover));
    if (!lesson.tool.empty()) gone.insert(mover);
    for (const std::string& name : gone) {
        // Swells to 1.25 just after the match, shrinks to nothing by frame 90, then comes back at
        // full size for the next round.
        t.add(track(name, "scale", {{0, "1"}, {POP, "1"}, {POP + 8, "1.25"}, {GONE, "0"}, {RESET, "0"}, {RESET + 1, "1"}}, "easeOut"));
    }
    // Without a result board() adds no such node, so there is nothing to animate. Otherwise it
    // starts growing at frame 90, just when the matched pieces are gone.
    if (lesson.result.empty()) return;
    t.add(track("result", "scale", {{0, "0"}, {GONE, "0"}, {RESULT, "1.15"}, {RESULT + 10, "1"}, {RESET, "1"}, {RESET + 1, "0"}},
                "easeOut"));
}

XmlElement board(const Lesson& lesson) {
    XmlElement node = K::node("board", BOARD_X, BOARD_Y);
    for (int r = 0; r < ROWS; ++r) {
        std::istringstream tokens(lesson.rows[static_cast<size_t>(r)]);
        std::string token;
        for (int c = 0; c < COLS && tokens >> token; ++c) {
            node.add(std::move(K::image("cell_" + std::to_string(r) + "_" + std::to_string(c),
                                        (r + c) % 2 ? "GuideLayer/cell_light.png" : "GuideLayer/cell_dark.png", 0, 0)
                                   .set("position", at({r, c}))));
            // The z values keep the layers apart: cells lowest, pieces at 1, and the tool or
            // result at 2 above them.
            node.add(std::move(K::image(pieceName({r, c}), picture(token), 0, 0).set("position", at({r, c})).set("z", 1.0)));
        }
    }
    if (!lesson.tool.empty()) {
        node.add(std::move(K::image("tool", lesson.tool, 0, 0).set("position", at(lesson.from)).set("z", 2.0)));
    }
    if (!lesson.result.empty()) {
        // Scale 0 hides the special until its track makes it grow.
        node.add(std::move(K::image("result", lesson.result, 0, 0).set("position", at(lesson.to)).set("z", 2.0).set("scale", 0.0)));
    }
    return node;
}

void lessonLayout(AssetSet& assets, const Lesson& lesson) {
    XmlElement root = K::panel("root", 640, 1136);
    root.add(std::move(K::image("card", "public/popup_tall.png", 320, 580).set("scale", 0.9)));
    root.add(K::image("caption", "GuideLayer/caption_" + std::to_string(lesson.level) + ".png", 320, 820));
    root.add(board(lesson));
    // The anchor is near the picture's top left corner, where the fingertip is, so the position
    // track moves the tip and not the middle of the hand.
    root.add(std::move(K::image("hand", "GuideLayer/27.png", 0, 0).set("anchor", 0.1, 0.9).set("z", 3.0)));
    root.add(K::image("tap", "GuideLayer/tap.png", 320, 340));
    const std::string mover = lesson.tool.empty() ? pieceName(lesson.from) : "tool";
    // A tool replaces the swap: it is the moving node itself, and the empty `other` tells
    // movements() that no piece travels the other way.
    const std::string other = lesson.tool.empty() ? pieceName(lesson.to) : "";
    XmlElement t("Timeline");
    t.set("fps", 60.0).set("duration", static_cast<double>(GuideLayout::LOOP_FRAMES));
    moveTracks(t, lesson, mover, other);
    matchTracks(t, lesson, mover);
    t.add(track("tap", "scale", {{0, "1"}, {100, "1.08"}, {200, "1"}}, "easeInOut"));
    assets.add(lesson.file, K::document(root, &t));
}

std::set<Cell> rowAndColumns(int row, std::initializer_list<int> cols) {
    std::set<Cell> cells;
    for (int c = 0; c < COLS; ++c) cells.insert({row, c});
    for (int c : cols) {
        // The set merges the crossings: row 2 with columns 1 and 2 gives 5 + 10 - 2 = 13 cells.
        for (int r = 0; r < ROWS; ++r) cells.insert({r, c});
    }
    return cells;
}

std::vector<Lesson> lessons() {
    // The base board has no three equal pieces in line, so nothing on it looks like a match before
    // the move. Moving the 1 at {1, 2} down completes the three in row 2.
    const std::vector<std::string> calm = {"3 4 2 5 6", "2 5 1 4 2", "1 1 4 6 5", "4 2 5 3 3", "5 3 2 6 4"};
    std::vector<Lesson> all;
    all.push_back({1, "GuideLayer/3X.csb", "MATCH 3", "LINE UP 3 OF A KIND", calm, {1, 2}, {2, 2},
                   {{2, 0}, {2, 1}, {2, 2}}, "", ""});
    // Row 2 has a further 1 at column 3, so the same move now joins four.
    all.push_back({2, "GuideLayer/4X.csb", "MATCH 4", "GET A STRIPED CANDY",
                   {"3 4 2 5 6", "2 5 1 4 2", "1 1 4 1 5", "4 2 5 3 3", "5 3 2 6 4"}, {1, 2}, {2, 2},
                   {{2, 0}, {2, 1}, {2, 2}, {2, 3}}, "element/e_1_1.png", ""});
    // Ones at {3, 2} and {4, 2} give the match a second arm downwards from the cell where the
    // moved piece lands.
    all.push_back({3, "GuideLayer/Lxiao.csb", "L OR T SHAPE", "GET A WRAPPED CANDY",
                   {"3 4 2 5 6", "2 5 1 4 2", "1 1 4 6 5", "4 2 1 3 3", "5 3 1 6 4"}, {1, 2}, {2, 2},
                   {{2, 0}, {2, 1}, {2, 2}, {3, 2}, {4, 2}}, "element/e_1_1.png", ""});
    all.push_back({4, "GuideLayer/5xiao-hecheng.csb", "MATCH 5", "GET A COLOUR BOMB",
                   {"3 4 2 5 6", "2 5 1 4 2", "1 1 4 1 1", "4 2 5 3 3", "5 3 2 6 4"}, {1, 2}, {2, 2},
                   {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}, "element/e_100_0.png", ""});
    all.push_back({5, "GuideLayer/4x_TX_HH.csb", "COMBINE", "SWAP TWO SPECIALS",
                   {"3 4 2 5 6", "2 5 1 4 2", "1 2s 3s 6 5", "4 2 5 3 3", "5 3 2 6 4"}, {2, 1}, {2, 2},
                   rowAndColumns(2, {1, 2}), "", ""});
    // Starts with the two swapped cells, because the scan looks only for plain "4" tokens in
    // `calm`. That works as this lesson's board differs from `calm` in row 2 alone, and the 4
    // found there is at {2, 2}, already in the set.
    std::set<Cell> fours = {{2, 2}, {2, 3}};
    for (int r = 0; r < ROWS; ++r) {
        std::istringstream tokens(calm[static_cast<size_t>(r)]);
        std::string token;
        for (int c = 0; tokens >> token; ++c) {
            if (token == "4") fours.insert({r, c});
        }
    }
    all.push_back({6, "GuideLayer/4_5TX_hz.csb", "COLOUR BOMB", "SWAP IT WITH A SPECIAL",
                   {"3 4 2 5 6", "2 5 1 4 2", "1 1 B 4s 5", "4 2 5 3 3", "5 3 2 6 4"}, {2, 3}, {2, 2}, fours, "", ""});
    // The 3 x 3 square around the target cell {2, 2}.
    std::set<Cell> blast;
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) blast.insert({r, c});
    }
    // ROWS + 1 puts the start two rows below the board's last one, from where the hand brings the
    // item up.
    all.push_back({10, "GuideLayer/XC-DJ.csb", "ITEMS", "USE AN ITEM ON A CANDY", calm, {ROWS + 1, 2}, {2, 2}, blast, "",
                   "public/item_2.png"});
    return all;
}

void cellPicture(AssetSet& assets, const std::string& path, const Rgb& colour) {
    PopupArt::add(assets, path, 64, 64, [colour](cairo_t* cr, double w, double h) {
        // Inset by 1 pixel on each side, so neighbouring cells show a gap of 2 pixels.
        Shapes::roundedRect(cr, 1, 1, w - 2, h - 2, 10);
        colour.fill(cr);
    });
}

void captions(AssetSet& assets, const Lesson& lesson) {
    // Copied into strings that the drawing function captures by value, so it does not depend on
    // the lesson.
    const std::string title = lesson.title, line = lesson.line;
    PopupArt::add(assets, "GuideLayer/caption_" + std::to_string(lesson.level) + ".png", 480, 120,
                  [title, line](cairo_t* cr, double w, double) {
                      WordArt::paintLabel(cr, title, 46, WordArt::honey(), w / 2, 38);
                      WordArt::paintLabel(cr, line, 26, WordArt::berry(), w / 2, 96);
                  });
}

}  // namespace

void GuideLayout::generate(AssetSet& assets) {
    cellPicture(assets, "GuideLayer/cell_dark.png", Palette::boardDark());
    cellPicture(assets, "GuideLayer/cell_light.png", Palette::boardLight());
    PopupArt::add(assets, "GuideLayer/tap.png", 320, 56,
                  [](cairo_t* cr, double w, double h) { WordArt::paintLabel(cr, "TAP TO PLAY", 36, WordArt::sugar(), w / 2, h / 2); });
    // The caption's path is built from the level in both calls, which is how the layout finds its
    // picture.
    for (const Lesson& lesson : lessons()) {
        captions(assets, lesson);
        lessonLayout(assets, lesson);
    }
}
