/*
 * Checks one board piece at a time: the picture and arrows it shows, the path of waits and moves
 * it runs, its landing, its curved flight and its removal. The movement tests put a loose piece
 * into a board's container, queue its steps, then advance the clock with platform.runFor and look
 * at it between steps. Sounds are read from the recording audio backend, and removal reports to a
 * RecordingHost in place of a play scene. Timings are cumulative within a test, so changing one
 * runFor shifts every later check.
 */
#include "engine/action/Actions.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "tests/game/board/BoardTest.h"
#include "tests/game/board/RecordingHost.h"

namespace sftest {
namespace {

using PieceTest = BoardTest;

// The path entry that means "wait" instead of naming a point to go to; delayMove pads with it.
const eng::Vec2 W = board::WAIT_MARKER;

// Gives an empty string for a null node, a node that is no sprite or a sprite without a texture,
// so a wrong child fails the comparison instead of crashing the test.
std::string picture(const eng::Node* node) {
    auto* sprite = dynamic_cast<const eng::Sprite*>(node);
    return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
}

// A piece at (row, col) in the board's container, not in the grid.
EliminateElement* loosePiece(MapLayer* board, int id, int row, int col) {
    EliminateElement* piece = EliminateElement::createElement(id, id, row, col, 0, false, GIFT_NONE);
    board->_container->addChild(piece);
    return piece;
}

// Counts from the start of the recording, not since the last call, so expected numbers later in a
// test are running totals.
size_t effectsPlayed(const eng::SilentAudioPlayer* audio, const std::string& path) {
    size_t count = 0;
    for (const auto& call : audio->callsNamed("playEffect")) count += call.path == path;
    return count;
}

// A plain coloured piece holding a gift wears its ribbon; specials, the collectable and the
// colour bomb keep their own look, and a piece that changes colour keeps its gift's look.
TEST_F(PieceTest, AGiftPieceShowsItsColoursGiftPicture) {
    struct Case {
        int id, effect;
        GiftType gift;
        const char* shown;
    };
    // The piece's id picks the ribbon picture, not the gift's number: id 9 with GIFT_3 shows
    // gift_9.png. An effect outranks the gift, so id 4 with effect 1 and GIFT_2 stays e_4_1.png.
    const Case cases[] = {
        {1, 0, GIFT_1, "element/gift_1.png"}, {9, 0, GIFT_3, "element/gift_9.png"},
        {4, 0, GIFT_NONE, "element/e_4_0.png"}, {4, 1, GIFT_2, "element/e_4_1.png"},
        {50, 0, GIFT_1, "element/e_50_0.png"},  {100, 0, GIFT_1, "element/e_100_0.png"},
    };
    for (const Case& c : cases) {
        EliminateElement* piece = EliminateElement::createElement(c.id, c.id, 0, 0, c.effect, false, c.gift);
        EXPECT_EQ(picture(piece->_sprite), c.shown) << c.id << " gift " << c.gift;
        eng::Node* copy = piece->getViewCopy();  // what flies when the piece is collected
        EXPECT_EQ(picture(copy->getChildren().front()), c.shown) << c.id << " gift " << c.gift;
    }
    EliminateElement* changing = EliminateElement::createElement(2, 2, 0, 0, 0, false, GIFT_2);
    changing->changeType(5, 5);
    EXPECT_EQ(picture(changing->_sprite), "element/gift_5.png");
}

TEST_F(PieceTest, DelayMovePadsThePathToN) {
    struct Case {
        size_t held;
        int n;
        size_t after;
    };
    // The argument is a length to reach, not a number of waits to add: two held entries and n = 3
    // gain one marker, while n = 1 leaves both in place. The -1 case matters because a negative
    // int compared directly with an unsigned size would turn into a huge number.
    const Case cases[] = {{2, 3, 3}, {2, 2, 2}, {2, 1, 2}, {0, 2, 2}, {0, 0, 0}, {0, -1, 0}};
    for (const Case& c : cases) {
        EliminateElement* piece = EliminateElement::createElement(1, 1, 0, 0, 0, false, GIFT_NONE);
        piece->_path.assign(c.held, cell(1, 1));
        piece->delayMove(c.n);
        EXPECT_EQ(piece->_path.size(), c.after) << c.held << " then " << c.n;
        // Only the added tail is checked; where nothing was added the loop does not run.
        for (size_t i = c.held; i < c.after; ++i) EXPECT_EQ(piece->_path[i], W);
    }
}

TEST_F(PieceTest, WaitsThenMovesThenLandsWithSquashAndSound) {
    MapLayer* board = play(110)->_board;
    EliminateElement* piece = loosePiece(board, 3, 6, 6);
    // The waits are queued before the move because padding goes on the end of the path. Each entry
    // takes about a tenth of a second, so the three waits end near 0.3 s and the move near 0.4 s;
    // the checks at 0.29, 0.35 and 0.45 s fall before, during and after the move.
    piece->delayMove(3);
    piece->moveTo(5, 6);

    platform.runFor(0.29f);
    EXPECT_EQ(piece->getPosition(), cell(6, 6));
    EXPECT_EQ(effectsPlayed(audio, "sound/candy_fall.ogg"), 0u);
    platform.runFor(0.06f);
    EXPECT_LT(piece->getPositionY(), cell(6, 6).y);
    EXPECT_GT(piece->getPositionY(), cell(5, 6).y);
    platform.runFor(0.1f);  // the run starts on the frame after moveTo
    EXPECT_EQ(piece->getPosition(), cell(5, 6));
    EXPECT_TRUE(piece->_path.empty());
    // The squash scales the inner sprite, flatter and wider, while the piece itself already rests
    // on its cell.
    EXPECT_LT(piece->_sprite->getScaleY(), 1.0f);
    EXPECT_GT(piece->_sprite->getScaleX(), 1.0f);
    EXPECT_EQ(effectsPlayed(audio, "sound/candy_fall.ogg"), 1u);
    platform.runFor(1.9f);
    EXPECT_FLOAT_EQ(piece->_sprite->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(piece->_sprite->getScaleY(), 1.0f);
}

TEST_F(PieceTest, LandingSoundPlaysOncePerFifthOfASecond) {
    MapLayer* board = play(110)->_board;
    // Three pieces land together near 0.1 s and share one sound. The next lands near 0.25 s,
    // inside the 0.2 s window, and stays silent; the one after lands near 0.4 s and is heard.
    for (int col : {6, 7, 8}) loosePiece(board, 1, 5, col)->moveTo(4, col);
    platform.runFor(0.15f);
    EXPECT_EQ(effectsPlayed(audio, "sound/candy_fall.ogg"), 1u);
    loosePiece(board, 1, 5, 9)->moveTo(4, 9);
    platform.runFor(0.15f);  // still within 0.2 s of the first
    EXPECT_EQ(effectsPlayed(audio, "sound/candy_fall.ogg"), 1u);
    loosePiece(board, 1, 5, 10)->moveTo(4, 10);
    platform.runFor(0.15f);
    EXPECT_EQ(effectsPlayed(audio, "sound/candy_fall.ogg"), 2u);

    QvDataManager::getInstance()->_soundOn = false;
    // Lets the window run out first, so the silence that follows can only come from the sound
    // setting.
    platform.runFor(0.3f);
    loosePiece(board, 1, 5, 6)->moveTo(4, 6);
    platform.runFor(0.15f);
    EXPECT_EQ(effectsPlayed(audio, "sound/candy_fall.ogg"), 2u);
}

// Waiting far from the board's corner is still just waiting: no copy, no sinking.
TEST_F(PieceTest, WaitMarkersNeverJump) {
    MapLayer* board = boardOnly(110);
    EliminateElement* piece = loosePiece(board, 2, 6, 6);
    // Taken after the loose piece was added, so any extra child seen later would be a copy made
    // during the wait.
    size_t children = board->_container->getChildrenCount();
    piece->delayMove(2);
    piece->moveTo(5, 6);
    platform.runFor(0.15f);
    EXPECT_EQ(piece->getPosition(), cell(6, 6));
    EXPECT_EQ(board->_container->getChildrenCount(), children);
    platform.runFor(0.2f);
    EXPECT_EQ(piece->getPosition(), cell(5, 6));
}

TEST_F(PieceTest, SpawnedPieceShowsWhenItStartsItsFirstMove) {
    MapLayer* board = boardOnly(110);
    for (int col : {0, 4}) {
        EliminateElement* piece = loosePiece(board, 2, 1, col);
        piece->setVisible(false);
        piece->delayMove(1);
        piece->moveTo(0, col);  // (0, 0) included: its point is the container's origin
        // One wait lasts about 0.1 s: at 0.09 s the piece is still waiting and hidden, at 0.14 s
        // it is on its way and shown.
        platform.runFor(0.09f);
        EXPECT_FALSE(piece->isVisible()) << col;
        platform.runFor(0.05f);
        EXPECT_TRUE(piece->isVisible()) << col;
    }
}

TEST_F(PieceTest, SpecialKindsShowTheirPictureArrowsAndOrder) {
    struct Arrow {
        eng::Vec2 position;
        float rotation;
    };
    struct Case {
        int effect;
        int z;
        std::string picture;
        std::vector<Arrow> arrows;
    };
    const Case cases[] = {
        {1, 101, "element/e_3_1.png", {{{0, 22}, 0}, {{0, -22}, 180}}},
        {2, 101, "element/e_3_1.png", {{{-22, 0}, -90}, {{22, 0}, 90}}},
        {3, 101, "element/e_3_1.png", {}},
        {0, 100, "element/e_3_0.png", {}},  // back to plain: arrows gone
    };
    MapLayer* board = boardOnly(110);
    EliminateElement* piece = loosePiece(board, 3, 5, 5);
    // One piece goes through all the cases in turn, so each refreshSp also has to clear what the
    // case before left: effect 3 expects no arrows right after effect 2 drew two.
    for (const Case& c : cases) {
        piece->_effect = c.effect;
        piece->refreshSp();
        SCOPED_TRACE(c.effect);
        EXPECT_EQ(piece->getLocalZOrder(), c.z);
        EXPECT_EQ(picture(piece->_sprite), c.picture);
        EXPECT_EQ(picture(piece->getViewCopy()->getChildren().front()), c.picture);
        const auto& arrows = piece->_effectNode->getChildren();
        // Stops the test on a mismatch, since the loop below indexes the expected arrows by the
        // actual count.
        ASSERT_EQ(arrows.size(), c.arrows.size());
        for (size_t i = 0; i < arrows.size(); ++i) {
            EXPECT_EQ(arrows[i]->getPosition(), c.arrows[i].position);
            EXPECT_EQ(arrows[i]->getRotation(), c.arrows[i].rotation);
            EXPECT_FLOAT_EQ(arrows[i]->getScale(), 0.8f);
            EXPECT_EQ(picture(arrows[i]), "effect/arrow.png");
        }
    }
    piece->changeType(5, 5);
    EXPECT_EQ(picture(piece->_sprite), "element/e_5_0.png");
    piece->_isSelected = true;
    piece->refreshSp();
    EXPECT_TRUE(piece->_selectSprite->isVisible());
    EXPECT_EQ(picture(piece->_selectSprite), "effect/select_element.png");
}

TEST_F(PieceTest, EmptyCellHasNoPictureAndIgnoresThePictureRules) {
    EliminateElement* empty = EliminateElement::createElement(0, 0, 2, 3, 0, false, GIFT_NONE);
    EXPECT_TRUE(empty->isEmptyCell());
    EXPECT_EQ(empty->_sprite, nullptr);
    // With no sprite to work on, refreshSp must still run, and the selection frame stays hidden
    // although the flag is set.
    empty->_isSelected = true;
    empty->refreshSp();
    EXPECT_FALSE(empty->_selectSprite->isVisible());
    EXPECT_EQ(empty->getPosition(), cell(2, 3));
    EXPECT_EQ(empty->getLocalZOrder(), 100);
    EXPECT_EQ(empty->remove(), 0);
}

TEST_F(PieceTest, CurvedFlightEndsOnItsTarget) {
    eng::Node* node = eng::Node::create();
    scene->addChild(node);
    node->setPosition(100, 200);
    eng::ActionInterval* flight = EliminateElement::createBesi(0.5f, {100, 200}, {350, 992}, 100, 45);
    EXPECT_FLOAT_EQ(flight->getDuration(), 0.5f);
    node->runAction(flight);
    platform.runFor(0.25f);
    EXPECT_NE(node->getPosition(), eng::Vec2(350, 992));
    // Now 0.52 s in, just past the 0.5 s flight; the tolerance allows for rounding along the
    // curve.
    platform.runFor(0.27f);
    EXPECT_TRUE(node->getPosition().fuzzyEquals({350, 992}, 0.01f));
}

TEST_F(PieceTest, RemovedPieceCountsAndBecomesAnEmptyCell) {
    RecordingHost host;
    MapLayer* board = hosted(110, host);  // targets e3-5 e10-2 o7-4
    EliminateElement* rowClearer = board->_elements[0][2];
    EXPECT_FLOAT_EQ(rowClearer->remove(), 0.3f);
    EXPECT_TRUE(rowClearer->isEmptyCell());
    EXPECT_EQ(rowClearer->_id, 0);
    EXPECT_EQ(rowClearer->_type, 0);
    EXPECT_EQ(rowClearer->_effect, 0);
    EXPECT_EQ(rowClearer->_effectNode, nullptr);
    EXPECT_TRUE(rowClearer->isVisible());  // no effect layer: it shrinks away in place
    EXPECT_EQ(board->_elements[0][2], rowClearer);  // stays in the grid until the fall
    EXPECT_EQ(host.eliminated["e3"], 1);
    EXPECT_EQ(host.score, 100);
    EXPECT_EQ(host.skillEnergy, 1);
    EXPECT_EQ(board->_comboCount, 1);

    board->_elements[0][0]->remove();
    // The ids arrive in order of removal and as they were before the piece was cleared: the first
    // is 3, though that piece's _id is 0 by now.
    EXPECT_EQ(host.piecesCollected, (std::vector<int>{3, 1}));
    EXPECT_EQ(host.score, 200);
    EXPECT_EQ(board->_comboCount, 2);
}

}  // namespace
}  // namespace sftest
