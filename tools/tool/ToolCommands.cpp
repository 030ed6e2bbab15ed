#include "tools/tool/ToolCommands.h"

#include <cstdio>
#include <cstring>

namespace {

int runVersion(int, char**) {
    std::printf("sugarfall-tool 0.1\n");
    return 0;
}

const ToolCommand commands[] = {
    {"version", "print the tool's version", runVersion},
};

}  // namespace

const ToolCommand* findToolCommand(const char* name) {
    for (const ToolCommand& command : commands)
        if (std::strcmp(command.name, name) == 0) return &command;
    return nullptr;
}

void printToolUsage() {
    std::fprintf(stderr, "commands:\n");
    for (const ToolCommand& command : commands) std::fprintf(stderr, "  %-10s %s\n", command.name, command.summary);
}
