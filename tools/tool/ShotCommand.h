#pragma once

// sugarfall-tool shot: renders frames through the real GL backend (in a window, or with
// SDL's offscreen driver when there is no display) and writes the last one as a PNG.
int runShotCommand(int argc, char** argv);
