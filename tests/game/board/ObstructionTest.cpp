/*
 * Checks how removed pieces mark obstruction tops, what a removal reports to its host and shows on
 * the board, and how collectors, jumping monsters and colour changers act. A test loads a level,
 * sets fields on the board's nodes directly, calls a board method and reads the cells back.
 * doSpecialFunc(1) works the collectors, doSpecialFunc(2) the monsters and colour changers. Random
 * choices are pinned by seeding srand48 just before the call, and delayed effects are reached by
 * running the platform's clock.
 */
#include <cstdlib>

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "game/board/JumpMonster.h"
#include "game/board/model/TurnActions.h"
#include "tests/game/board/BoardTest.h"
#include "tests/game/board/RecordingHost.h"

namespace sftest {
namespace {

using ObstructionTest = BoardTest;

std::string picture(const eng::Node* node) {
    auto* sprite = dynamic_cast<const eng::Sprite*>(node);
    return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
}

// The picture nodes of the container that are neither pieces nor obstructions.
std::vector<eng::Node*> bursts(const MapLayer* board) {
    std::vector<eng::Node*> found;
    for (eng::Node* child : board->_container->getChildren()) {
        if (dynamic_cast<eng::Sprite*>(child)) found.push_back(child);
    }
    return found;
}

// The monster of level 106 sits at (1, 1) amid pieces; its eliminate type is set per case.
TEST_F(ObstructionTest, RemovedPiecesMarkTopsByEliminateType) {
    struct Case {
        int eliminateType;
        int row, col;  // the removed piece
        bool marked;
    };
    // Read against the monster at (1, 1), where row 2 is above: type 0 answers to a piece on its
    // own cell, 1 to the four neighbours but not its own cell, 4 to the one above, 5 to the right,
    // 6 below, 7 to the left, and 9 to none of those tried. So {4, 2, 1} marks and {4, 0, 1} does
    // not.
    const Case cases[] = {
        {0, 1, 1, true},  {0, 2, 1, false}, {1, 1, 1, false}, {1, 2, 1, true},  {1, 0, 1, true},
        {1, 1, 2, true},  {1, 1, 0, true},  {4, 2, 1, true},  {4, 0, 1, false}, {6, 0, 1, true},
        {6, 2, 1, false}, {5, 1, 2, true},  {5, 1, 0, false}, {7, 1, 0, true},  {7, 1, 2, false},
        {9, 1, 1, false}, {9, 2, 1, false},
    };
    MapLayer* board = boardOnly(106);
    Obstruction* top = board->getTopObstruction(1, 1);
    for (const Case& c : cases) {
        top->_eliminateType = c.eliminateType;
        // The same top serves every case, so its mark is cleared first; without this the mark from
        // {0, 1, 1} would still be there for {0, 2, 1}, which expects none.
        top->_marked = false;
        board->removeObsWhenElementEliminated(c.row, c.col);
        EXPECT_EQ(top->_marked, c.marked) << "type " << c.eliminateType << " piece " << c.row << "," << c.col;
    }
    board->removeObsWhenElementEliminated(0, 0);  // neighbours off the grid count as empty
}

TEST_F(ObstructionTest, OnlyTheTopIsMarked) {
    MapLayer* board = boardOnly(110);
    Obstruction* bottom = board->_obstructions[0][0].front();
    Obstruction* top = board->_obstructions[0][0].back();
    board->removeObsWhenElementEliminated(0, 0);
    EXPECT_TRUE(top->_marked);
    EXPECT_FALSE(bottom->_marked);
    top->_marked = false;
    // Type 9 refuses the mark, and a top that refuses it still shields the stack: the mark must
    // not pass to the obstruction beneath.
    top->_eliminateType = 9;
    board->removeObsWhenElementEliminated(0, 0);
    EXPECT_FALSE(top->_marked);
    EXPECT_FALSE(bottom->_marked);
}

TEST_F(ObstructionTest, RemovalCountsItsTargetAndTaskThenShowsTheBurst) {
    RecordingHost host;
    MapLayer* board = hosted(110, host);  // targets e3-5 e10-2 o7-4
    Obstruction* crate = board->_obstructions[0][0].front();  // id 7
    board->_obstructions[0][0].erase(board->_obstructions[0][0].begin());
    crate->remove();
    EXPECT_EQ(host.obstructionsCollected, (std::vector<int>{7}));
    EXPECT_EQ(host.tasks[TaskType::OBSTRUCTION_REMOVED], 1);
    std::vector<eng::Node*> shown = bursts(board);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getLocalZOrder(), 103);
    EXPECT_EQ(shown[0]->getPosition(), cell(0, 0));
    platform.runFor(0.52f);
    EXPECT_TRUE(bursts(board).empty());

    board->getTopObstruction(0, 0)->remove();  // id 12 is no target, still a removed obstruction
    board->_obstructions[0][0].clear();
    EXPECT_EQ(host.obstructionsCollected, (std::vector<int>{7, 12}));
    EXPECT_EQ(host.tasks[TaskType::OBSTRUCTION_REMOVED], 2);
}

TEST_F(ObstructionTest, RemovalAnimationPicturesByKind) {
    struct Case {
        int id;
        std::string firstFrame;
    };
    const Case cases[] = {{7, "effect/remove_ani_7_1.png"}, {22, "effect/remove_ani_1_1.png"},
                          {12, "effect/remove_ani_23_1.png"}};
    MapLayer* board = boardOnly(199);
    for (const Case& c : cases) {
        Obstruction* o = Obstruction::create(c.id, 2, 2, 0, false, false, false, false, 102, OBSTRUCTION_PLAIN, false,
                                             false);
        board->_container->addChild(o);
        o->remove();
        std::vector<eng::Node*> shown = bursts(board);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(picture(shown[0]), c.firstFrame) << c.id;
        platform.runFor(0.2f);
        EXPECT_NE(picture(shown[0]), c.firstFrame) << c.id;  // the frames play on
        // 0.2 + 0.35 = 0.55 s, longer than the 0.52 s after which the removal test above finds a
        // burst gone, so the next case counts only its own.
        platform.runFor(0.35f);
    }
}

TEST_F(ObstructionTest, CollectorTakesACollectableAndAsksForAnother) {
    struct Case {
        int required;  // of "e50"
        int nextSpawn;
    };
    // One collectable is taken in each case. With 5 required the count of 1 falls short and the
    // refill is another collectable; with 1 required the target is met and the refill is a colour.
    const Case cases[] = {{5, EliminateElement::COLLECTABLE_ID}, {1, 1}};  // met: back to colours
    for (const Case& c : cases) {
        GameScene* game = play(105);
        game->_targets["e50"] = c.required;
        MapLayer* board = game->_board;
        EliminateElement* collectable = board->_elements[1][1];
        EliminateElement* above = board->_elements[2][1];
        EliminateElement* plain = board->_elements[1][3];
        EXPECT_FLOAT_EQ(board->doSpecialFunc(1), 0.2f);
        EXPECT_FLOAT_EQ(board->doSpecialFunc(2), 0);
        // The returned 0.2 s has passed by now, so the collectable is gone and counted. After 0.1
        // s more the piece above has dropped into row 1 and row 2 holds its refill.
        platform.runFor(0.25f);
        EXPECT_NE(board->_elements[1][1], collectable);
        EXPECT_EQ(game->_eliminated["e50"], 1);
        platform.runFor(0.1f);
        EXPECT_EQ(board->_elements[1][1], above);
        EXPECT_EQ(board->_elements[2][1]->_id, c.nextSpawn) << c.required;
        EXPECT_EQ(board->_elements[2][1]->_canBeCollected, c.nextSpawn == EliminateElement::COLLECTABLE_ID);
        EXPECT_FALSE(board->_spawnCollectable);
        EXPECT_EQ(board->_elements[1][3], plain);  // a plain piece over a collector stays
        game->removeFromParent();
    }
}

TEST_F(ObstructionTest, MonsterJumpsToARandomCandidate) {
    for (long seed : {1L, 2L, 3L, 4L}) {
        MapLayer* board = boardOnly(106, seed);
        auto* monster = dynamic_cast<JumpMonster*>(board->getTopObstruction(1, 1));
        auto* stuck = dynamic_cast<JumpMonster*>(board->getTopObstruction(1, 5));
        ASSERT_TRUE(monster && stuck);
        EXPECT_EQ(monster->_turnAction(1), 0);
        // Candidates in order above, below, right, left: (2, 1) and (0, 1) qualify; (1, 2)
        // is closed and (1, 0) holds an empty cell.
        srand48(seed);
        // This repeats the draw the monster is about to make: an even number picks the first
        // candidate, (2, 1), an odd one the second, (0, 1). Seeding again afterwards gives the
        // board the same number.
        int target = lrand48() % 2 == 0 ? 2 : 0;
        srand48(seed);
        EXPECT_FLOAT_EQ(board->doSpecialFunc(2), 0.5f);
        // The stacks and the monster's row and column change within the call; only the node lags,
        // reaching its cell by 0.5 s and its full scale by 1.05 s.
        EXPECT_EQ(board->getTopObstruction(target, 1), monster) << seed;
        EXPECT_TRUE(board->_obstructions[1][1].empty());
        EXPECT_EQ(monster->_row, target);
        EXPECT_EQ(monster->_col, 1);
        EXPECT_FLOAT_EQ(stuck->_turnAction(2), 0);  // no candidate: stays, no delay
        EXPECT_EQ(board->getTopObstruction(1, 5), stuck);
        platform.runFor(0.5f);
        EXPECT_EQ(monster->getPosition(), cell(target, 1));
        platform.runFor(0.55f);
        EXPECT_FLOAT_EQ(monster->getScaleX(), 1.0f);
        board->removeFromParent();
    }
}

// The quiet board's actions on the board model leave it as the nodes' actions leave
// them, with the same draws, over three quiet boards of every level of the game and the
// fixtures; on the levels with monsters or colour changers something acts.
TEST_F(ObstructionTest, TheModelsQuietActionsAreTheBoards) {
    std::vector<int> levels;
    for (int level = 1; level <= 60; ++level) levels.push_back(level);
    for (int level = 101; level <= 115; ++level) levels.push_back(level);
    int acted = 0;
    for (int level : levels) {
        MapLayer* board = boardOnly(level);
        for (long round = 0; round < 3; ++round) {
            SCOPED_TRACE("level " + std::to_string(level) + ", quiet board " + std::to_string(round));
            // The model has to be read before the board acts, so that both start from the same
            // cells. A board lives through its three rounds, so the second and third start from
            // what the earlier ones left.
            BoardModel model = board->readModel();
            srand48(level * 10 + round);
            acted += static_cast<int>(TurnActions::actWhenQuiet(model, board->spawnWeights()).size());
            // The draw after the model's actions serves as a tally: from one seed, the same next
            // number on the board's side means both consumed equally many.
            const long next = lrand48();
            srand48(level * 10 + round);
            board->doSpecialFunc(2);
            EXPECT_EQ(modelCells(board->readModel()), modelCells(model));
            EXPECT_EQ(lrand48(), next);
        }
        board->removeFromParent();
    }
    // Guards against an empty success: if nothing acted on any level, the comparisons above would
    // pass without testing any action.
    EXPECT_GT(acted, 20);
}

TEST_F(ObstructionTest, ColourChangerRecoloursAPlainPieceAtQuietBoards) {
    MapLayer* board = boardOnly(109);
    Obstruction* changer = board->getTopObstruction(1, 2);
    EliminateElement* piece = board->_elements[1][2];
    ASSERT_EQ(piece->_id, 2);
    EXPECT_EQ(picture(changer->_sprite), "obstruction/ob_12_1.png");
    EXPECT_EQ(board->doSpecialFunc(1), 0);
    EXPECT_EQ(piece->_id, 2);

    // The second number from seed 5 is kept, then the seed is set anew. If the call draws exactly
    // once, the next lrand48() returns that number.
    srand48(5);
    lrand48();
    long next = lrand48();
    srand48(5);
    EXPECT_EQ(board->doSpecialFunc(2), 0);  // acts, yet does not hold up the turn
    EXPECT_EQ(lrand48(), next);             // one draw for the colour
    EXPECT_EQ(piece->_id, 1);               // no spawn weights: colour 1
    EXPECT_EQ(piece->_type, 1);
    EXPECT_EQ(piece->getScale(), 0);
    platform.runFor(0.9f);
    EXPECT_FLOAT_EQ(piece->getScale(), 1.0f);

    piece->_effect = 2;  // a special keeps its kind
    // A recolour here would give 1, so starting from 3 lets an unwanted one show.
    piece->_id = piece->_type = 3;
    board->doSpecialFunc(2);
    EXPECT_EQ(piece->_id, 3);
    piece->_effect = 0;  // so does a cupcake
    piece->changeType(EliminateElement::COLLECTABLE_ID, 0);
    piece->_canBeCollected = true;
    board->doSpecialFunc(2);
    EXPECT_EQ(piece->_id, EliminateElement::COLLECTABLE_ID);
    EXPECT_EQ(piece->_type, 0);
    piece->remove();  // an empty cell is left alone
    board->doSpecialFunc(2);
    EXPECT_TRUE(piece->isEmptyCell());
    EXPECT_EQ(piece->_id, 0);
}

}  // namespace
}  // namespace sftest
