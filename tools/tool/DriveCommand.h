#pragma once

// sugarfall-tool drive: the whole game from its first scene, run by a script (docs/tools.md).
int runDriveCommand(int argc, char** argv);
