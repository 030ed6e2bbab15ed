/*
 * Holds the table that ties a subcommand's name to its summary and its function. Lookup and the
 * usage text both read this table, so a new row is enough to make a command both runnable and
 * listed.
 */
#include "tools/tool/ToolCommands.h"

#include <cstdio>
#include <cstring>

#include "tools/tool/AutoplayCommand.h"
#include "tools/tool/DriveCommand.h"
#include "tools/tool/LevelsCommand.h"
#include "tools/tool/MonkeyCommand.h"
#include "tools/tool/ReplayCommand.h"
#include "tools/tool/ShotCommand.h"

namespace {

int runVersion(int, char**) {
    std::printf("sugarfall-tool 0.1\n");
    return 0;
}

// Rows are printed in this order by the usage text.
const ToolCommand commands[] = {
    {"version", "print the tool's version", runVersion},
    {"shot", "render frames through the GL backend and write the last one as a PNG", runShotCommand},
    {"levels", "check every level file of a folder (res/map by default)", runLevelsCommand},
    {"replay", "play a level headless with a seed and swaps, printing JSON lines", runReplayCommand},
    {"autoplay", "the bot plays levels headless and reports win rates, stars and turns", runAutoplayCommand},
    {"drive", "the whole game from its first scene, run by a script, printing JSON lines", runDriveCommand},
    {"monkey", "plays the whole game at random with kills, checking its promises after every step", runMonkeyCommand},
};

}  // namespace

// Needs a non-null name and matches it exactly, case included. The result points into the static
// table, so the caller must not free it; an unknown name gives nullptr.
const ToolCommand* findToolCommand(const char* name) {
    for (const ToolCommand& command : commands)
        if (std::strcmp(command.name, name) == 0) return &command;
    return nullptr;
}

void printToolUsage() {
    std::fprintf(stderr, "commands:\n");
    for (const ToolCommand& command : commands) std::fprintf(stderr, "  %-10s %s\n", command.name, command.summary);
}
