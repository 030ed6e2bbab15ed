#include "tools/assetgen/GuideDemos.h"

namespace {

using K = GuideKind;
constexpr int SIZE = 5;

const std::vector<std::string> CALM = {"3 4 2 5 6", "2 5 1 4 2", "1 1 4 6 5", "4 2 5 3 3", "5 3 2 6 4"};

// The calm board's match: the 1 comes down into the row of ones at the left.
constexpr GuideCell DOWN_FROM{1, 2}, DOWN_TO{2, 2};
const std::set<GuideCell> ROW_OF_THREE = {{2, 0}, {2, 1}, {2, 2}};

GuideCover stays(GuideCell cell, int id) { return {cell, id, false, {-1, -1}, ""}; }
GuideCover cracks(GuideCell cell, int id) { return {cell, id, true, {-1, -1}, ""}; }

GuideDemo make(GuideKind kind, std::vector<std::string> rows, GuideCell from, GuideCell to, std::set<GuideCell> removed,
               std::string result, std::vector<GuideCover> covers) {
    return {kind, std::move(rows), from, to, std::move(removed), std::move(result), std::move(covers), false, {}};
}

std::set<GuideCell> rowAndColumns(int row, std::initializer_list<int> cols) {
    std::set<GuideCell> cells;
    for (int c = 0; c < SIZE; ++c) cells.insert({row, c});
    for (int c : cols) {
        for (int r = 0; r < SIZE; ++r) cells.insert({r, c});
    }
    return cells;
}

std::set<GuideCell> rows(int first, int last) {
    std::set<GuideCell> cells;
    for (int r = first; r <= last; ++r) {
        for (int c = 0; c < SIZE; ++c) cells.insert({r, c});
    }
    return cells;
}

// The colour bomb takes every 4 of the calm board, and the two swapped cells.
std::set<GuideCell> foursAndSwap() {
    std::set<GuideCell> cells = {{2, 2}, {2, 3}};
    for (int r = 0; r < SIZE; ++r) {
        for (int c = 0; c < SIZE; ++c) {
            if (CALM[static_cast<size_t>(r)][static_cast<size_t>(2 * c)] == '4') cells.insert({r, c});
        }
    }
    return cells;
}

std::vector<GuideDemo> specials() {
    return {
        make(K::MATCH_THREE, CALM, DOWN_FROM, DOWN_TO, ROW_OF_THREE, "", {}),
        make(K::LINE_OF_FOUR, {"3 4 2 5 6", "2 5 1 4 2", "1 1 4 1 5", "4 2 5 3 3", "5 3 2 6 4"}, DOWN_FROM, DOWN_TO,
         {{2, 0}, {2, 1}, {2, 2}, {2, 3}}, "element/e_1_1.png", {}),
        make(K::CORNER, {"3 4 2 5 6", "2 5 1 4 2", "1 1 4 6 5", "4 2 1 3 3", "5 3 1 6 4"}, DOWN_FROM, DOWN_TO,
         {{2, 0}, {2, 1}, {2, 2}, {3, 2}, {4, 2}}, "element/e_1_1.png", {}),
        make(K::LINE_OF_FIVE, {"3 4 2 5 6", "2 5 1 4 2", "1 1 4 1 1", "4 2 5 3 3", "5 3 2 6 4"}, DOWN_FROM, DOWN_TO,
         {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}, "element/e_100_0.png", {}),
        make(K::TWO_CLEARERS, {"3 4 2 5 6", "2 5 1 4 2", "1 2s 3s 6 5", "4 2 5 3 3", "5 3 2 6 4"}, {2, 1}, {2, 2},
         rowAndColumns(2, {1, 2}), "", {}),
        make(K::BOMB_AND_SPECIAL, {"3 4 2 5 6", "2 5 1 4 2", "1 1 B 4s 5", "4 2 5 3 3", "5 3 2 6 4"}, {2, 3}, {2, 2},
         foursAndSwap(), "", {}),
        // Two wrapped candies swapped blow up five columns by four rows round the upper one.
        make(K::DOUBLE_BLAST, {"3 4 2 5 6", "2 5 3s 4 2", "1 1 4s 6 5", "4 2 5 3 3", "5 3 2 6 4"}, {2, 2}, {1, 2},
         rows(0, 3), "", {}),
    };
}

// Jelly melts under a match on it; a crate or chocolate cracks beside one (the chocolate of
// two layers loses its top); ice and a cage crack when their piece is in the run, and the
// piece stays.
std::vector<GuideDemo> covers() {
    return {
        make(K::JELLY, CALM, DOWN_FROM, DOWN_TO, ROW_OF_THREE, "",
         {cracks({2, 0}, 6), cracks({2, 1}, 6), cracks({2, 2}, 6), stays({2, 3}, 6), stays({3, 1}, 6)}),
        make(K::CRATES, {"3 4 2 5 6", "2 5 1 4 2", "1 1 4 6 5", "_ _ 5 _ 3", "5 3 2 6 4"}, DOWN_FROM, DOWN_TO, ROW_OF_THREE,
         "", {cracks({3, 0}, 1), cracks({3, 1}, 1), stays({3, 3}, 1)}),
        make(K::ICE, {"3 4 2 5 6", "2 5 1 4 2", "1 1 4 6 5", "4 2 5 3 3", "5 3 2 6 4"}, DOWN_FROM, DOWN_TO,
         {{2, 0}, {2, 2}}, "", {cracks({2, 1}, 4), stays({4, 3}, 4)}),
        make(K::CAGES, CALM, DOWN_FROM, DOWN_TO, {{2, 1}, {2, 2}}, "", {cracks({2, 0}, 7), stays({4, 3}, 7)}),
        make(K::CHOCOLATE, {"3 4 2 5 6", "2 5 1 4 2", "1 1 4 6 5", "_ _ 5 3 _", "5 3 2 6 4"}, DOWN_FROM, DOWN_TO,
         ROW_OF_THREE, "", {stays({3, 0}, 18), cracks({3, 0}, 19), cracks({3, 1}, 18), stays({3, 4}, 18)}),
    };
}

std::vector<GuideDemo> edges() {
    GuideDemo walls = make(K::WALLS, CALM, {1, 2}, {1, 3}, {}, "", {stays({1, 2}, 9), stays({3, 0}, 8)});
    walls.refused = true;
    return {
        walls,
        // The row of ones is made sideways, under the walls that break.
        make(K::BREAKING_WALLS, {"3 4 2 5 6", "2 5 6 4 2", "1 1 4 1 5", "4 2 5 3 3", "5 3 2 6 4"}, {2, 3}, {2, 2},
         ROW_OF_THREE, "", {cracks({1, 0}, 10), cracks({1, 1}, 10), cracks({1, 2}, 10), stays({1, 3}, 10)}),
    };
}

GuideDemo gates() {
    GuideDemo demo = make(K::WARP_GATES, {"3 4 2 5 6", "2 5 6 4 2", ". . . . .", "1 1 4 6 5", "4 2 1 3 3"}, {4, 2}, {3, 2},
                   {{3, 0}, {3, 1}, {3, 2}}, "", {});
    for (int c = 0; c < SIZE; ++c) {
        demo.covers.push_back(stays({1, c}, 13));
        demo.covers.push_back(stays({3, c}, 14));
    }
    return demo;
}

// The monster hops next to the row before the glove makes it; the ring's piece changes
// once the turn is over.
std::vector<GuideDemo> movers() {
    GuideDemo cupcake = make(K::CUPCAKES, {"3 4 2 5 6", "2 5 1 4 2", "5 3 2 6 4", "4 2 C 3 3", "1 1 4 1 5"}, {4, 3}, {4, 2},
                      {{4, 0}, {4, 1}, {4, 2}}, "", {});
    cupcake.baskets = {2};
    GuideCover monster = cracks({4, 1}, 17);
    monster.hopTo = {3, 1};
    GuideCover ring = stays({3, 3}, 12);
    ring.recolour = "element/e_1_0.png";
    return {
        gates(),
        cupcake,
        make(K::MONSTER, CALM, DOWN_FROM, DOWN_TO, ROW_OF_THREE, "", {monster}),
        make(K::COLOUR_CHANGER, CALM, DOWN_FROM, DOWN_TO, ROW_OF_THREE, "", {ring}),
    };
}

}  // namespace

std::vector<GuideDemo> GuideDemos::all() {
    std::vector<GuideDemo> demos = specials();
    for (auto* part : {&covers, &edges, &movers}) {
        std::vector<GuideDemo> more = part();
        demos.insert(demos.end(), more.begin(), more.end());
    }
    return demos;
}
