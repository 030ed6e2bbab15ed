/*
 * Runs the subcommand named by the first argument and returns its exit code, or prints the usage
 * and returns 2.
 */
#include <cstdio>
#include <cstring>

#include "tools/tool/ToolCommands.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sugarfall-tool <command> [options]\n");
        printToolUsage();
        return 2;
    }
    const ToolCommand* command = findToolCommand(argv[1]);
    if (!command) {
        std::fprintf(stderr, "sugarfall-tool: unknown command \"%s\"\n", argv[1]);
        printToolUsage();
        return 2;
    }
    // "sugarfall-tool shot --out a.png" arrives with argc 4 and passes on 3.
    return command->run(argc - 1, argv + 1);
}
