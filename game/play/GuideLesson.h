#pragma once

// The lessons (the guide popup's looping demonstrations): which level opens each, what it
// teaches and its layout, with the caption the asset generator draws for it. The game
// (GuideLayer, the play screen's help button), the asset generator and the asset tests all
// read this one table. It holds plain data only, so the generator includes it without
// linking the game.
enum class GuideKind {
    MATCH_THREE,
    LINE_OF_FOUR,
    CORNER,
    LINE_OF_FIVE,
    TWO_CLEARERS,
    BOMB_AND_SPECIAL,
    DOUBLE_BLAST,
    JELLY,
    CRATES,
    ICE,
    CAGES,
    WALLS,
    BREAKING_WALLS,
    CHOCOLATE,
    WARP_GATES,
    CUPCAKES,
    MONSTER,
    COLOUR_CHANGER,
};

struct GuideLesson {
    int level;
    GuideKind kind;
    const char* layout;
    const char* title;
    const char* line;
};

// The first seven keep the layout names the first levels always had.
inline constexpr GuideLesson GUIDE_LESSONS[] = {
    {1, GuideKind::MATCH_THREE, "GuideLayer/3X.csb", "MATCH 3", "LINE UP 3 OF A KIND"},
    {2, GuideKind::LINE_OF_FOUR, "GuideLayer/4X.csb", "MATCH 4", "GET A STRIPED CANDY"},
    {3, GuideKind::CORNER, "GuideLayer/Lxiao.csb", "L OR T SHAPE", "GET A WRAPPED CANDY"},
    {4, GuideKind::LINE_OF_FIVE, "GuideLayer/5xiao-hecheng.csb", "MATCH 5", "GET A COLOUR BOMB"},
    {5, GuideKind::TWO_CLEARERS, "GuideLayer/4x_TX_HH.csb", "COMBINE", "SWAP TWO SPECIALS"},
    {6, GuideKind::BOMB_AND_SPECIAL, "GuideLayer/4_5TX_hz.csb", "COLOUR BOMB", "SWAP IT WITH A SPECIAL"},
    {7, GuideKind::JELLY, "GuideLayer/jelly.csb", "JELLY", "MATCH ON IT TO MELT IT"},
    {9, GuideKind::CRATES, "GuideLayer/crate.csb", "CRATES", "MATCH NEXT TO THEM"},
    {10, GuideKind::DOUBLE_BLAST, "GuideLayer/XC-DJ.csb", "DOUBLE BLAST", "SWAP TWO WRAPPED CANDIES"},
    {13, GuideKind::ICE, "GuideLayer/ice.csb", "ICE", "MATCH THROUGH THE ICE"},
    {15, GuideKind::CAGES, "GuideLayer/cage.csb", "CAGES", "MATCH IT TO SET IT FREE"},
    {20, GuideKind::WALLS, "GuideLayer/wall.csb", "WALLS", "NO SWAP ACROSS A WALL"},
    {21, GuideKind::BREAKING_WALLS, "GuideLayer/wall_break.csb", "BREAKING WALLS", "MATCH BESIDE A WALL"},
    {23, GuideKind::CHOCOLATE, "GuideLayer/chocolate.csb", "CHOCOLATE", "MATCH NEXT TO IT"},
    {25, GuideKind::WARP_GATES, "GuideLayer/gate.csb", "WARP GATES", "CANDIES FALL THROUGH"},
    {30, GuideKind::CUPCAKES, "GuideLayer/cupcake.csb", "CUPCAKES", "BRING THEM TO A BASKET"},
    {35, GuideKind::MONSTER, "GuideLayer/fuzzball.csb", "FUZZBALL", "IT HOPS! MATCH NEXT TO IT"},
    {37, GuideKind::COLOUR_CHANGER, "GuideLayer/changer.csb", "COLOUR CHANGERS", "A NEW COLOUR EVERY TURN"},
};

// The lesson `level` opens with, or null.
inline constexpr const GuideLesson* guideLessonFor(int level) {
    for (const GuideLesson& lesson : GUIDE_LESSONS) {
        if (lesson.level == level) return &lesson;
    }
    return nullptr;
}
