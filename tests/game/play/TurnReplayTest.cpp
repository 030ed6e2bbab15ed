#include "engine/io/JsonReader.h"
#include "tests/game/board/TurnTest.h"

namespace sftest {
namespace {

using ReplayTest = TurnTest;

const std::vector<TurnReplay::Swap> LEVEL_1_SWAPS = {{9, 3, 8, 3}, {8, 5, 8, 4}, {9, 3, 8, 3}, {5, 2, 6, 2}};

// The position a seeded replay of level 1 ends in, and the random number drawn next (so
// the replay made exactly its draws). A change of the game's rules or of its random draws
// changes them; such a change says so and updates these numbers.
constexpr unsigned long long LEVEL_1_HASH = 2001710304403200690ull;
constexpr long LEVEL_1_NEXT_DRAW = 180335073;

TEST_F(ReplayTest, SeededReplayOfLevelOneEndsInTheCommittedPosition) {
    ASSERT_NE(start(1, 7), nullptr);
    for (const TurnReplay::Swap& swap : LEVEL_1_SWAPS) ASSERT_TRUE(replay.swap(swap));
    EXPECT_EQ(replay.scene()->_movesUsed, 3);
    EXPECT_EQ(replay.boardHash(), LEVEL_1_HASH);
    EXPECT_EQ(lrand48(), LEVEL_1_NEXT_DRAW);
}

TEST_F(ReplayTest, SnapshotIsOneJsonObjectWithTheAttemptsState) {
    start(204);
    TurnReplay::Swap swap{0, 2, 0, 3};
    bool settled = replay.swap(swap);
    eng::JsonValue line;
    std::string error;
    ASSERT_TRUE(eng::JsonReader::parse(replay.snapshot("turn", &swap, settled), line, error)) << error;
    EXPECT_EQ(line.find("event")->asString(), "turn");
    ASSERT_EQ(line.find("swap")->size(), 4u);
    EXPECT_EQ(line.find("swap")->at(3).asInt(), 3);
    const std::pair<const char*, int> numbers[] = {{"level", 204}, {"moves", 1},     {"movesUsed", 1},
                                                   {"movesLeft", 0}, {"score", 300}, {"skillEnergy", 3},
                                                   {"gameState", 1}, {"stars", 1}};
    for (auto [key, value] : numbers) {
        ASSERT_NE(line.find(key), nullptr) << key;
        EXPECT_EQ(line.find(key)->asInt(-1), value) << key;
    }
    EXPECT_EQ(line.find("targets")->find("e1")->asInt(), 3);
    EXPECT_EQ(line.find("eliminated")->find("e1")->asInt(), 3);
    EXPECT_TRUE(line.find("gameOver")->asBool());
    EXPECT_TRUE(line.find("settled")->asBool());
    ASSERT_EQ(line.find("board")->size(), 11u);
    ASSERT_EQ(line.find("obs")->size(), 11u);
    EXPECT_EQ(line.find("board")->at(10).asString(), " 000 000 000 000   -   -   -   -   -   -   -");
}

}  // namespace
}  // namespace sftest
