/*
 * Turns each lesson's demonstration into a looping layout: a card with a caption, a small board, a
 * glove and a timeline that moves them. Pieces are named after the cell they start in and covers
 * after their index, and the functions that build nodes and those that move them meet only through
 * these names. The swap, the pops and the covers are keyed first; then the fall goes column by
 * column and updates a map of where each piece stands, which the baskets read last. Positions on
 * the board count from its lower left corner, with y growing upwards.
 */
#include "tools/assetgen/GuideLayout.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/GlyphAtlasArt.h"
#include "tools/assetgen/GuideDemos.h"
#include "tools/assetgen/LayoutKit.h"
#include "tools/assetgen/LayoutMotion.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PopupArt.h"
#include "tools/assetgen/Shapes.h"

namespace {

using K = LayoutKit;
using Cell = GuideCell;

// The board is 320 units square and centred on (320, 560), so its lower left corner is at (160,
// 400). CELL has to stay equal to the size of the tiles drawn in cellPicture.
constexpr double CELL = 64;
constexpr int ROWS = 5;
constexpr int COLS = 5;
constexpr double BOARD_X = 320 - COLS * CELL / 2;
constexpr double BOARD_Y = 560 - ROWS * CELL / 2;

// Frames of the loop: a monster hops (2 to 22), the glove comes, moves, the pieces swap and
// match while what the match reaches cracks, the pieces above fall into the holes, then
// what acts after a turn acts (a cupcake drops into its basket, a colour changes), all
// waits and jumps back to the start for the next round.
constexpr double HOP_START = 2, HOP_END = 22, HAND_IN = 10, MOVE_START = 30, MOVE_END = 60, POP = 70, GONE = 90,
                 RESULT = 100, FALLEN = 116, AFTER = 124, AFTER_END = 144, RESET = 180;

std::string point(double x, double y) {
    std::ostringstream out;
    out << x << "," << y;
    return out.str();
}

double xOf(const Cell& cell) { return cell.second * CELL + CELL / 2; }
// Rows count from the top while y grows upwards, so row 0 is at 288 and row 4 at 32. Row ROWS
// works too and gives -32, half a cell below the board, where the baskets stand.
double yOf(const Cell& cell) { return (ROWS - 1 - cell.first) * CELL + CELL / 2; }
std::string at(const Cell& cell, double dy = 0) { return point(xOf(cell), yOf(cell) + dy); }
std::string toward(const Cell& a, const Cell& b, double share) {
    return point(xOf(a) + (xOf(b) - xOf(a)) * share, yOf(a) + (yOf(b) - yOf(a)) * share);
}

// Reads the row token by token instead of indexing characters, because tokens differ in length
// ("1" and "2s"). The cell must lie on the board; the basket row has no tokens.
std::string token(const GuideDemo& demo, const Cell& cell) {
    std::istringstream tokens(demo.rows[static_cast<size_t>(cell.first)]);
    std::string t;
    for (int c = 0; c <= cell.second; ++c) tokens >> t;
    return t;
}

bool hasPiece(const GuideDemo& demo, const Cell& cell) {
    const std::string t = token(demo, cell);
    return t != "_" && t != ".";
}

// Looks at the first column only, so a gap has to span the whole row.
bool isGap(const GuideDemo& demo, int row) { return token(demo, {row, 0}) == "."; }

std::string picture(const std::string& t) {
    if (t == "B") return "element/e_100_0.png";
    if (t == "C") return "element/e_50_0.png";
    // A trailing s picks the other picture of the same piece: "4" gives e_4_0.png and "4s" gives
    // e_4_1.png.
    const bool special = t.back() == 's';
    return "element/e_" + t.substr(0, t.size() - (special ? 1 : 0)) + (special ? "_1.png" : "_0.png");
}

std::string coverPicture(int id) { return "obstruction/ob_" + std::to_string(id) + (id == 12 ? "_1.png" : ".png"); }
std::string burstPicture(int id) { return "effect/remove_ani_" + std::to_string(id == 12 ? 23 : id) + "_2.png"; }
// Jelly lies under its piece and the gates sit on the cell edges under the pieces that pass.
bool under(int id) { return id == 6 || id == 20 || id == 13 || id == 14; }

std::string pieceName(const Cell& cell) { return "p_" + std::to_string(cell.first) + "_" + std::to_string(cell.second); }
std::string coverName(size_t i) { return "cover_" + std::to_string(i); }

// The node that is at `cell` once the move is made.
std::string nodeAfterMove(const GuideDemo& demo, const Cell& cell) {
    // A refused move ends where it began, so the names stay put. Otherwise the two trade cells:
    // with `from` (1, 2) and `to` (2, 2), the node found at (2, 2) is p_1_2.
    if (demo.refused) return pieceName(cell);
    if (cell == demo.to) return pieceName(demo.from);
    if (cell == demo.from) return pieceName(demo.to);
    return pieceName(cell);
}

// Crates, ice, cages and chocolate hold up what stands above them while they stay. The
// demonstrations put no wall where pieces fall, so walls hold nothing up here.
bool holdsUp(const GuideCover& cover) {
    static const std::set<int> BLOCKERS = {1, 2, 3, 4, 5, 7, 18, 19};
    return !cover.breaks && BLOCKERS.count(cover.id);
}

// What a cell is for the fall: a hole to fill, a piece that may fall (the special left
// behind counts as one), or something that holds up what is above it.
enum class Slot { HOLE, PIECE, HOLDS };

Slot slotOf(const GuideDemo& demo, const Cell& cell) {
    // The order of the tests matters. A layer that stays wins over one that breaks on the same
    // cell, so the two layers of chocolate at (3, 0) go on holding.
    for (const GuideCover& cover : demo.covers) {
        if (cover.cell == cell && holdsUp(cover)) return Slot::HOLDS;
    }
    // This comes before the removal test because `to` is listed among the removed cells even when
    // a special is left there.
    if (!demo.result.empty() && cell == demo.to) return Slot::PIECE;
    if (demo.removed.count(cell)) return Slot::HOLE;
    if (hasPiece(demo, cell)) return Slot::PIECE;
    // No piece stands here. A breaking crate or chocolate opens the cell for the fall; without one
    // the cell counts as blocked.
    for (const GuideCover& cover : demo.covers) {
        if (cover.cell == cell && cover.breaks) return Slot::HOLE;
    }
    return Slot::HOLDS;
}


void swapMotion(LayoutMotion& m, const GuideDemo& demo) {
    const std::string mover = pieceName(demo.from), other = pieceName(demo.to);
    // A refused move goes two fifths of the way by frame 44 and is back at frame 60. handMotion
    // repeats the 16 and the 0.4 so that the glove keeps to the piece on the way out; change both
    // together.
    const double reached = demo.refused ? MOVE_END - 16 : MOVE_END;
    const double share = demo.refused ? 0.4 : 1.0;
    m.key(mover, "position", 0, at(demo.from));
    m.key(mover, "position", MOVE_START, at(demo.from));
    m.key(mover, "position", reached, toward(demo.from, demo.to, share));
    m.key(other, "position", 0, at(demo.to));
    m.key(other, "position", MOVE_START, at(demo.to));
    m.key(other, "position", reached, toward(demo.to, demo.from, share));
    if (!demo.refused) return;
    m.key(mover, "position", MOVE_END, at(demo.from));
    m.key(other, "position", MOVE_END, at(demo.to));
}

// A piece falls from `from` to `to`; across the gap it sinks into the entrance gate under
// its cell and comes out of the exit over the first cell below the gap.
void fallMotion(LayoutMotion& m, const GuideDemo& demo, const std::string& node, const Cell& from, const Cell& to) {
    m.key(node, "position", RESULT, at(from));
    m.key(node, "position", FALLEN, at(to));
    int exitRow = -1;
    // Only rows strictly between start and end are crossed. From (1, 0) to (3, 0) over a gap in
    // row 2 the exit row is 3; with several gaps the lowest one counts.
    for (int r = from.first + 1; r < to.first; ++r) {
        if (isGap(demo, r)) exitRow = r + 1;
    }
    if (exitRow < 0) return;
    const Cell exit{exitRow, from.second};
    // The jump over the gap takes the single frame from 106 to 107, from y 192 to 128 in that
    // example. The opacity is 0 from 106 to 108, so the jump is not seen.
    m.key(node, "position", RESULT + 6, at(from, -CELL / 2), "linear");
    m.key(node, "position", RESULT + 7, at(exit, CELL / 2));
    m.key(node, "opacity", 0, "255");
    m.key(node, "opacity", RESULT + 1, "255");
    m.key(node, "opacity", RESULT + 6, "0");
    m.key(node, "opacity", RESULT + 8, "0");
    m.key(node, "opacity", RESULT + 12, "255");
}

using Places = std::map<std::string, Cell>;

// Where each piece ends: the pieces fall into the holes under them, lowest hole first, and
// nothing falls past what holds.
void columnFall(LayoutMotion& m, const GuideDemo& demo, int col, Places& places) {
    // Walks up the column with the open holes in a queue, lowest first. In the corner lesson
    // column 2 has holes in rows 4 and 3: the result in row 2 drops to 4, row 1 then drops to 3
    // and row 0 to 2. No new pieces come in at the top.
    std::deque<Cell> holes;
    for (int r = ROWS - 1; r >= 0; --r) {
        const Cell cell{r, col};
        // A gap is skipped without clearing the holes, so a piece above it can still fall to the
        // cells below.
        if (isGap(demo, r)) continue;
        const Slot slot = slotOf(demo, cell);
        if (slot == Slot::HOLDS) holes.clear();
        if (slot == Slot::HOLE) holes.push_back(cell);
        if (slot != Slot::PIECE || holes.empty()) continue;
        // Where a special is left, the node that falls is "result", since the piece dragged there
        // has shrunk away.
        const std::string node = !demo.result.empty() && cell == demo.to ? "result" : nodeAfterMove(demo, cell);
        const Cell start = node == "result" ? demo.to : places[node];
        m.key(node, "position", 0, at(start));
        fallMotion(m, demo, node, cell, holes.front());
        places[node] = holes.front();
        holes.pop_front();
        // The cell just left is higher than the holes still waiting, so adding it at the back
        // keeps the queue in order.
        holes.push_back(cell);
    }
}

Places startPlaces() {
    Places places;
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLS; ++c) places[pieceName({r, c})] = {r, c};
    }
    return places;
}

void popMotion(LayoutMotion& m, const GuideDemo& demo) {
    for (const Cell& cell : demo.removed) {
        // The removed cells are meant as they stand after the swap, so the node has to be looked
        // up: clearing (2, 2) in the calm match pops p_1_2, the piece that was dragged there.
        const std::string node = nodeAfterMove(demo, cell);
        m.key(node, "scale", 0, "1", "easeOut");
        m.key(node, "scale", POP, "1", "easeOut");
        m.key(node, "scale", POP + 8, "1.25", "easeOut");
        m.key(node, "scale", GONE, "0", "easeOut");
    }
    if (demo.result.empty()) return;
    // The special stays at scale 0 until frame 90, when the matched pieces have vanished. It
    // overshoots at 100, just as the fall starts, and settles at 110.
    m.key("result", "scale", 0, "0", "easeOut");
    m.key("result", "scale", GONE, "0", "easeOut");
    m.key("result", "scale", RESULT, "1.15", "easeOut");
    m.key("result", "scale", RESULT + 10, "1", "easeOut");
}

void hopMotion(LayoutMotion& m, const std::string& node, const GuideCover& cover) {
    const double middle = (HOP_START + HOP_END) / 2;
    m.key(node, "position", 0, at(cover.cell));
    m.key(node, "position", HOP_START, at(cover.cell), "easeOut");
    // The top of the arc, at frame 12, is half a cell above the higher of the two cells: from (4,
    // 1) to (3, 1) that is y 128. The landing at 22 comes before the glove starts its drag at 30.
    m.key(node, "position", middle, point((xOf(cover.cell) + xOf(cover.hopTo)) / 2,
                                          std::max(yOf(cover.cell), yOf(cover.hopTo)) + CELL / 2), "easeIn");
    m.key(node, "position", HOP_END, at(cover.hopTo));
    m.key(node, "scale", 0, "1");
    m.key(node, "scale", HOP_START, "0.85");
    m.key(node, "scale", HOP_END, "1.15", "easeOut");
    m.key(node, "scale", HOP_END + 8, "1");
}

// It shakes as the pieces swell and flies apart (the removal picture) as they vanish.
void breakMotion(LayoutMotion& m, const std::string& node, const std::string& burst) {
    const std::vector<std::pair<double, std::string>> shake = {{0, "0"}, {POP, "0"}, {POP + 4, "-12"}, {POP + 8, "12"}, {POP + 12, "0"}};
    for (const auto& [frame, angle] : shake) m.key(node, "rotation", frame, angle, "linear");
    // The cover fades from frame 80 to 84 while the burst comes up from 78 to 82, so one passes
    // into the other. The burst then grows and thins out until 98.
    m.key(node, "opacity", 0, "255");
    m.key(node, "opacity", POP + 10, "255");
    m.key(node, "opacity", GONE - 6, "0");
    m.key(burst, "opacity", 0, "0", "linear");
    m.key(burst, "opacity", POP + 8, "0", "linear");
    m.key(burst, "opacity", POP + 12, "255", "linear");
    m.key(burst, "opacity", GONE + 8, "0", "linear");
    m.key(burst, "scale", 0, "0.8", "easeOut");
    m.key(burst, "scale", POP + 8, "0.8", "easeOut");
    m.key(burst, "scale", GONE + 8, "1.4", "easeOut");
}

// After the turn the piece shrinks away and one of the new colour springs up in its place.
void recolourMotion(LayoutMotion& m, const std::string& ring, const std::string& piece, const std::string& fresh) {
    // The piece goes by its starting name and the new one stands at the cover's cell, so a piece
    // under a ring must neither be swapped nor fall. The ring only dips to 0.6 while the piece
    // goes to 0.
    for (const auto& [node, from, to] : {std::tuple{piece, "1", "0"}, std::tuple{ring, "1", "0.6"}}) {
        m.key(node, "scale", 0, from);
        m.key(node, "scale", AFTER, from);
        m.key(node, "scale", AFTER + 8, to);
    }
    m.key(ring, "scale", AFTER_END, "1", "easeOut");
    m.key(fresh, "scale", 0, "0", "easeOut");
    m.key(fresh, "scale", AFTER + 8, "0", "easeOut");
    m.key(fresh, "scale", AFTER + 16, "1.15", "easeOut");
    m.key(fresh, "scale", AFTER_END, "1");
}

void coverMotion(LayoutMotion& m, const GuideDemo& demo) {
    for (size_t i = 0; i < demo.covers.size(); ++i) {
        const GuideCover& cover = demo.covers[i];
        // A cover may both hop and break, as the monster does; the hop is over at frame 22, well
        // before the break begins at 70.
        if (cover.hopTo.first >= 0) hopMotion(m, coverName(i), cover);
        if (cover.breaks) breakMotion(m, coverName(i), "burst_" + std::to_string(i));
        if (!cover.recolour.empty()) recolourMotion(m, coverName(i), pieceName(cover.cell), "recolour_" + std::to_string(i));
    }
}

// A cupcake that has come down onto a basket drops into it.
void basketMotion(LayoutMotion& m, const GuideDemo& demo, const Places& places) {
    for (int col : demo.baskets) {
        for (const auto& [node, cell] : places) {
            // The map also holds "result" once a special has fallen, and startPlaces has no such
            // node, so at() would throw on it.
            if (cell != Cell{ROWS - 1, col} || node == "result") continue;
            const Cell start = startPlaces().at(node);
            // Popped pieces keep their entry in the map, so two nodes can claim the same bottom
            // cell. In the cupcake lesson p_4_3, matched away, and the cupcake p_3_2 both end at
            // (4, 2); this test picks the cupcake.
            if (token(demo, start) != "C") continue;
            m.key(node, "position", 0, at(start));
            m.key(node, "position", AFTER, at(cell), "easeIn");
            m.key(node, "position", AFTER_END - 4, at({ROWS, col}));
            m.key(node, "scale", 0, "1", "easeIn");
            m.key(node, "scale", AFTER, "1", "easeIn");
            m.key(node, "scale", AFTER_END - 4, "0");
        }
    }
}

std::string handAt(const Cell& from, const Cell& to, double share) {
    constexpr double SHIFT = 26;
    // The glove hangs on the root and not on the board, so the board's corner is added. The shift
    // puts it to the right of and below the piece: for cell (1, 2), centred at (320, 624), it
    // gives (346, 598).
    return point(BOARD_X + xOf(from) + (xOf(to) - xOf(from)) * share + SHIFT,
                 BOARD_Y + yOf(from) + (yOf(to) - yOf(from)) * share - SHIFT);
}

void handMotion(LayoutMotion& m, const GuideDemo& demo) {
    const double share = demo.refused ? 0.4 : 1.0;
    m.key("hand", "position", 0, handAt(demo.from, demo.to, 0));
    m.key("hand", "position", MOVE_START, handAt(demo.from, demo.to, 0));
    m.key("hand", "position", demo.refused ? MOVE_END - 16 : MOVE_END, handAt(demo.from, demo.to, share));
    for (const auto& [frame, value] : {std::pair{0.0, "0"}, {HAND_IN, "255"}, {MOVE_END + 6, "255"}, {POP + 6, "0"}}) {
        m.key("hand", "opacity", frame, value, "linear");
    }
    // The label swells and shrinks once and ends at the scale it began with, so the loop closes
    // without a jump.
    m.key("tap", "scale", 0, "1");
    m.key("tap", "scale", 100, "1.08");
    m.key("tap", "scale", GuideLayout::LOOP_FRAMES, "1");
}

LayoutMotion motion(const GuideDemo& demo) {
    LayoutMotion m;
    swapMotion(m, demo);
    popMotion(m, demo);
    coverMotion(m, demo);
    Places places = startPlaces();
    // The fall has to start from the board after the swap, so the two moved nodes trade places in
    // the map first. After a refused move they are back in their own cells and the map already
    // fits.
    if (!demo.refused) {
        for (const Cell& cell : {demo.from, demo.to}) places[nodeAfterMove(demo, cell)] = cell;
    }
    for (int c = 0; c < COLS; ++c) columnFall(m, demo, c, places);
    basketMotion(m, demo, places);
    handMotion(m, demo);
    return m;
}

// The position is relative to the board, so the node has to be added to the board and not to the
// root.
XmlElement picturedAt(const std::string& name, const std::string& path, const Cell& cell, int z) {
    XmlElement node = K::image(name, path, 0, 0);
    node.set("position", at(cell)).set("z", static_cast<double>(z));
    return node;
}

void addCovers(XmlElement& board, const GuideDemo& demo) {
    for (size_t i = 0; i < demo.covers.size(); ++i) {
        const GuideCover& cover = demo.covers[i];
        // Depths on the board: tiles 0, covers under a piece 1, pieces 2, other covers and baskets
        // 3, bursts 4. A basket is thus in front of the cupcake that drops into it.
        board.add(picturedAt(coverName(i), coverPicture(cover.id), cover.cell, under(cover.id) ? 1 : 3));
        // A cover that hops breaks where it lands, so its burst waits there.
        const Cell popsAt = cover.hopTo.first >= 0 ? cover.hopTo : cover.cell;
        if (cover.breaks) board.add(picturedAt("burst_" + std::to_string(i), burstPicture(cover.id), popsAt, 4));
        if (!cover.recolour.empty()) {
            board.add(std::move(picturedAt("recolour_" + std::to_string(i), cover.recolour, cover.cell, 2).set("scale", 0.0)));
        }
    }
    for (int col : demo.baskets) board.add(picturedAt("basket_" + std::to_string(col), "obstruction/ob_16.png", {ROWS, col}, 3));
}

XmlElement board(const GuideDemo& demo) {
    XmlElement node = K::node("board", BOARD_X, BOARD_Y);
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLS; ++c) {
            const std::string t = token(demo, {r, c});
            // A gap gets no tile at all, whereas "_" gets a tile without a piece.
            if (t == ".") continue;
            node.add(picturedAt("cell_" + std::to_string(r) + "_" + std::to_string(c),
                                (r + c) % 2 ? "GuideLayer/cell_light.png" : "GuideLayer/cell_dark.png", {r, c}, 0));
            if (hasPiece(demo, {r, c})) node.add(picturedAt(pieceName({r, c}), picture(t), {r, c}, 2));
        }
    }
    addCovers(node, demo);
    if (!demo.result.empty()) node.add(std::move(picturedAt("result", demo.result, demo.to, 3).set("scale", 0.0)));
    return node;
}

// A line of the lesson's caption in the game's letters, its capitals `capitals` high and
// narrowed to fit the card. The text is set from the lesson table, so the layouts carry
// no picture of words.
XmlElement caption(const std::string& name, const std::string& text, double capitals, const char* font, double y) {
    constexpr double WIDTH = 424;
    // The text is measured in the sugar style whichever font it is shown in. Capitals of 46 ask
    // for size 63.9; a title measuring 530 would be scaled by 424 / 530 to 51.1. Short text is not
    // enlarged.
    const double width = WordArt::label(text, capitals, WordArt::sugar())->width();
    const double size = capitals / GlyphAtlasArt::CAPITALS_PER_SIZE * std::min(1.0, WIDTH / width);
    return std::move(K::text(name, 320, y, WIDTH, capitals * 1.6, size, font).set("text", text));
}

void lessonLayout(AssetSet& assets, const GuideLesson& lesson, const GuideDemo& demo) {
    const std::string file = lesson.layout;
    // Takes what lies between the first slash and the last dot: "GuideLayer/jelly.csb" gives
    // "jelly", and the root is named lesson_jelly.
    const std::string stem = file.substr(file.find('/') + 1, file.rfind('.') - file.find('/') - 1);
    XmlElement root = K::panel("lesson_" + stem, 640, 1136);  // names the lesson on screen
    root.add(std::move(K::image("card", "public/popup_tall.png", 320, 580).set("scale", 0.9)));
    root.add(caption("title", lesson.title, 46, GlyphAtlasArt::HONEY_FONT, 842));
    root.add(caption("line", lesson.line, 26, GlyphAtlasArt::BERRY_FONT, 784));
    root.add(board(demo));
    root.add(std::move(K::image("hand", "GuideLayer/27.png", 0, 0).set("anchor", 0.1, 0.9).set("z", 3.0)));
    root.add(K::image("tap", "GuideLayer/tap.png", 320, 296));
    XmlElement t("Timeline");
    // 200 frames at 60 a second make a loop of about 3.3 seconds. The board's last key is at frame
    // 144, so the reset at 180 leaves time to see the outcome.
    t.set("fps", 60.0).set("duration", static_cast<double>(GuideLayout::LOOP_FRAMES));
    motion(demo).write(t, RESET);
    assets.add(lesson.layout, K::document(root, &t));
}

void cellPicture(AssetSet& assets, const std::string& path, const Rgb& colour) {
    PopupArt::add(assets, path, 64, 64, [colour](cairo_t* cr, double w, double h) {
        // One unit is left free on each side, so neighbouring tiles show a gap of 2 between them.
        Shapes::roundedRect(cr, 1, 1, w - 2, h - 2, 10);
        colour.fill(cr);
    });
}

// The pointer reaches into `demos`, which must outlive its use. Null means that the lesson has no
// demonstration, and generate then writes no layout for it.
const GuideDemo* demoOf(const std::vector<GuideDemo>& demos, GuideKind kind) {
    for (const GuideDemo& demo : demos) {
        if (demo.kind == kind) return &demo;
    }
    return nullptr;
}

}  // namespace

void GuideLayout::generate(AssetSet& assets) {
    cellPicture(assets, "GuideLayer/cell_dark.png", Palette::boardDark());
    cellPicture(assets, "GuideLayer/cell_light.png", Palette::boardLight());
    PopupArt::add(assets, "GuideLayer/tap.png", 320, 56,
                  [](cairo_t* cr, double w, double h) { WordArt::paintLabel(cr, "TAP TO PLAY", 36, WordArt::sugar(), w / 2, h / 2); });
    const std::vector<GuideDemo> demos = GuideDemos::all();
    for (const GuideLesson& lesson : GUIDE_LESSONS) {
        if (const GuideDemo* demo = demoOf(demos, lesson.kind)) lessonLayout(assets, lesson, *demo);
    }
}
