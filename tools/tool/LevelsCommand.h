#pragma once

// sugarfall-tool levels [DIR]: checks every level file map_<n>.tmx in DIR (res/map by
// default) the way the board reads it and prints one line per problem; exits 1 when there
// is any (docs/tools.md).
int runLevelsCommand(int argc, char** argv);
