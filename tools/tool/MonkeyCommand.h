#pragma once

// sugarfall-tool monkey (docs/tools.md): the whole game played at random with kills,
// checked after every step.
int runMonkeyCommand(int argc, char** argv);
