#pragma once

#include <string>

#include "engine/ui/WidgetLookup.h"
#include "tests/game/board/BoardTest.h"

namespace sftest {

// Play scenes on the headless Director with the board's fixture levels and the real
// play-screen layout. The repository root comes last among the search paths, so the
// pictures the screen names with their "res/" prefix are found as the game finds them.
class PlayTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        eng::FileReader::getInstance()->addSearchPath(std::string(SUGARFALL_RES) + "/..");
    }

    // A widget of the play screen by name, anywhere below its layout root.
    template <typename T = eng::Widget>
    static T* widget(const GameScene* game, const std::string& name) {
        return dynamic_cast<T*>(eng::findWidget(game->_root, name));
    }

    int linesWith(const std::string& part) const {
        int count = 0;
        for (const std::string& line : logLines) count += line.find(part) != std::string::npos;
        return count;
    }
};

}  // namespace sftest
