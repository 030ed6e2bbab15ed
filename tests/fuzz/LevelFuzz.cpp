// A level file as the game reads it: the board built from it (MapLayer), then every rule
// of the level checker on that board, which walks the fall, the moves and the targets.
#include "engine/scene/Scene.h"
#include "game/board/levelcheck/LevelChecker.h"
#include "game/playerdata/LevelFile.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr int FUZZ_LEVEL = 1000;  // no tutorial

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool linked = [] {
        fuzz::headlessStage();
        fuzz::linkIntoScratch(SUGARFALL_RES "/map", "map", "map_");
        return true;
    }();
    (void)linked;
    // The game's tilesets are found next to the file as in res/map.
    LevelFile::setPath(FUZZ_LEVEL, fuzz::scratchFile("map/map_1000.tmx", fuzz::text(data, size)));
    LevelChecker::check(FUZZ_LEVEL);
    fuzz::frame();
    return 0;
}
