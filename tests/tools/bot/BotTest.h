#pragma once

#include <string>

#include "tests/game/board/TurnTest.h"

namespace sftest {

// The bot on the headless Director. Its fixture levels (tests/fixtures/bot/map) come
// first: 301 a copy of a crate-and-jelly level, 302 a copy of a collectables level (both
// frozen here, so that retuning the game's levels leaves the tests alone), 303 a row of
// four pieces that can never move, 304 a copy of level 1 as it was before its pieces were
// drawn (a board whose few moves a first swap can use up). The turn fixtures (201, 202)
// follow, then res/.
class BotTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        eng::FileReader::getInstance()->setSearchPaths({std::string(SUGARFALL_FIXTURES) + "/bot",
                                                        std::string(SUGARFALL_FIXTURES) + "/turn", SUGARFALL_RES,
                                                        std::string(SUGARFALL_RES) + "/.."});
    }
};

}  // namespace sftest
