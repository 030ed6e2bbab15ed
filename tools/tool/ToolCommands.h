#pragma once

// The subcommands of sugarfall-tool. Each lives in a file of its own and is listed in
// ToolCommands.cpp; flags and output lines are documented in docs/tools.md.
struct ToolCommand {
    const char* name;
    const char* summary;
    int (*run)(int argc, char** argv);  // argv[0] is the command's name
};

const ToolCommand* findToolCommand(const char* name);
void printToolUsage();
