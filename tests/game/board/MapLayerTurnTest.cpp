#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/TipLayer.h"
#include "game/playerdata/GameFonts.h"
#include "tests/game/board/RecordingHost.h"
#include "tests/game/board/TurnTest.h"

namespace sftest {
namespace {

using TurnFlowTest = TurnTest;

TEST_F(TurnFlowTest, SwapThatMakesNothingIsUndoneAndCostsNoMove) {
    MapLayer* board = start(201);
    EliminateElement* left = board->_elements[5][5];
    EliminateElement* right = board->_elements[5][6];
    EXPECT_TRUE(replay.swap({5, 5, 5, 6}));
    EXPECT_EQ(board->_elements[5][5], left);
    EXPECT_EQ(board->_elements[5][6], right);
    EXPECT_EQ(left->getPosition(), cell(5, 5));
    EXPECT_EQ(right->getPosition(), cell(5, 6));
    EXPECT_EQ(replay.scene()->_movesUsed, 0);
    EXPECT_EQ(replay.scene()->_score, 0);
    EXPECT_EQ(board->_selected, nullptr);
}

// Fixture 208: the swap's run falls a second run into place; the board is quiet once.
TEST_F(TurnFlowTest, VerdictComesOncePerQuietBoard) {
    RecordingHost host;
    replay.adopt(hosted(208, host));
    ASSERT_TRUE(replay.settle());
    EXPECT_TRUE(replay.swap({0, 4, 0, 3}));
    EXPECT_EQ(host.score, 600);  // two waves of three
    EXPECT_EQ(host.movesSpent, 1);
    EXPECT_EQ(host.verdicts, 1);
    EXPECT_TRUE(replay.swap({2, 4, 1, 4}));  // nothing forms
    EXPECT_EQ(host.verdicts, 1);
}

// Fixture 209: after the swap's fall the basket takes the cupcake, and the fall that
// refills its column lines up 1 1 1 on row 1. That fall is part of the turn: the run goes
// in the same turn, and every verdict comes on a quiet board, with no refill to come and
// no run standing.
TEST_F(TurnFlowTest, BasketRefillIsPartOfTheTurn) {
    RecordingHost host;
    MapLayer* board = hosted(209, host);
    replay.adopt(board);
    ASSERT_TRUE(replay.settle());
    auto expectQuiet = [board] {
        EXPECT_EQ(board->_pendingRefills, 0);
        auto colour = [board](int row, int col) {
            const EliminateElement* piece = board::inGrid(row, col) ? board->_elements[row][col] : nullptr;
            return piece ? piece->_type : -1;
        };
        for (int row = 1; row <= 7; ++row) {
            for (int col = 0; col < 7; ++col) {
                const int c = colour(row, col);
                const bool across = c > 0 && colour(row, col + 1) == c && colour(row, col + 2) == c;
                const bool up = c > 0 && colour(row + 1, col) == c && colour(row + 2, col) == c;
                EXPECT_FALSE(across || up) << "a run at " << row << "," << col << "\n" << board->printElement();
            }
        }
    };
    host.onVerdict = expectQuiet;
    EXPECT_TRUE(replay.swap({3, 5, 3, 6}));
    expectQuiet();
    EXPECT_GE(host.verdicts, 1);
    EXPECT_EQ(host.eliminated["e50"], 1);
    EXPECT_GE(host.score, 700);  // the swap's run, the cupcake, the run the refill made
}

TEST_F(TurnFlowTest, ComboWordsByRemovalsAndFalls) {
    struct Case {
        int count;
        int state;
        float shown;
        int after;
        const char* sound;
    };
    const Case cases[] = {
        {11, 0, 0, 1, nullptr},       {12, 0, 1, 2, "Good"},        {23, 0, 1, 3, "Good"},
        {24, 0, 1, 4, "Great"},       {35, 0, 1, 5, "Great"},       {36, 0, 1, 6, "Perfect"},
        {48, 0, 1, 8, "Unbelievable"}, {60, 2, 1, 10, "Unbelievable"}, {60, 1, 0, 60, nullptr},
        {60, 3, 0, 60, nullptr},
    };
    MapLayer* board = start(201);
    const auto& sounds = QvDataManager::getInstance()->_soundFiles;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        platform.runFor(0.3f);  // past the sound throttle
        size_t before = c.sound ? effectsPlayed(sounds.at(c.sound)) : 0;
        board->_comboCount = c.count;
        board->_gameState = c.state;
        EXPECT_FLOAT_EQ(board->showComboWord(), c.shown);
        EXPECT_EQ(board->_comboCount, c.after);
        if (c.sound) {
            EXPECT_EQ(effectsPlayed(sounds.at(c.sound)), before + 1);
        }
    }
}

// Fixture 203 has no move; its special, gift, collectable and the piece under the high
// blocker at (4, 4) stay where they are.
TEST_F(TurnFlowTest, ReshuffleKeepsSpecialsAndGiftsInPlace) {
    MapLayer* board = start(203);
    ASSERT_FALSE(board->haveEliminateStep());
    const std::vector<std::pair<int, int>> kept = {{3, 2}, {2, 2}, {3, 3}, {4, 4}};
    std::vector<EliminateElement*> before;
    for (auto [row, col] : kept) before.push_back(board->_elements[row][col]);
    EliminateElement* plain = board->_elements[1][1];
    plain->retain();  // so that a new piece cannot take its address

    EXPECT_FLOAT_EQ(board->reloadElement(false), 1.0f);
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(board->_elements[kept[i].first][kept[i].second], before[i]);
    EXPECT_NE(board->_elements[1][1], plain);
    EXPECT_TRUE(board->haveEliminateStep());
    EXPECT_EQ(effectsPlayed(QvDataManager::getInstance()->_soundFiles.at("swap_element")), 1u);
    plain->release();
}

// Fixture 206 lies on row 0, where the move search has no source: no reshuffle can ever
// give it a move. The turn still ends, with the notice, and the attempt goes on.
TEST_F(TurnFlowTest, BoardThatCanNeverMoveStillEndsItsTurn) {
    MapLayer* board = start(206);
    EXPECT_TRUE(replay.swap({0, 0, 0, 1}));
    EXPECT_TRUE(logged("no arrangement of the 1 reshuffled pieces gave a move in 1000 tries"));
    EXPECT_EQ(board->_gameState, 0);
    EXPECT_FALSE(replay.scene()->_gameOver);
    EXPECT_EQ(replay.scene()->_movesUsed, 1);
    EXPECT_EQ(replay.scene()->getChildByName("TipLayer"), nullptr);  // the notice has faded
    EXPECT_TRUE(board->canTouchMap());
}

// Fixture 211: the swap lines up colour 1 under three cages that protect their pieces and
// that no run clears. The swap stands and costs its move; the wave after it would find the
// same run for ever, so the turn ends there, with the run standing and the board touchable.
TEST_F(TurnFlowTest, RunNoWaveCanRemoveEndsTheTurn) {
    RecordingHost host;
    MapLayer* board = hosted(211, host);
    replay.adopt(board);
    ASSERT_TRUE(replay.settle());
    EXPECT_TRUE(replay.swap({6, 6, 5, 6}));
    EXPECT_EQ(host.movesSpent, 1);
    EXPECT_EQ(host.verdicts, 1);
    EXPECT_EQ(host.score, 0);
    for (int col : {4, 5, 6}) EXPECT_EQ(board->_elements[5][col]->_type, 1) << col;
    EXPECT_TRUE(board->isTurnOver());
    EXPECT_TRUE(board->canTouchMap());
}

TEST_F(TurnFlowTest, ReshuffleNoticeFadesThenShuffles) {
    MapLayer* board = start(203);
    EliminateElement* plain = board->_elements[1][1];
    plain->retain();
    EXPECT_FLOAT_EQ(board->reloadElement(true), 4.0f);
    auto* notice = dynamic_cast<TipLayer*>(replay.scene()->getChildByName("TipLayer"));
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->_sure->isVisible());
    EXPECT_FALSE(notice->_close->isVisible());
    // In the game's letters, at full size.
    EXPECT_EQ(notice->_text->getFontName(), GameFonts::BERRY);
    EXPECT_FLOAT_EQ(notice->_text->getScale(), 1.0f);
    platform.runFor(2.9f);
    EXPECT_EQ(board->_elements[1][1], plain);
    platform.runFor(0.2f);
    EXPECT_NE(board->_elements[1][1], plain);
    EXPECT_EQ(replay.scene()->getChildByName("TipLayer"), nullptr);
    plain->release();
}

}  // namespace
}  // namespace sftest
