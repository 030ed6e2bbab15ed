#pragma once

// sugarfall-tool replay: plays a level headless with a seed and given swaps, printing the
// attempt's state as one JSON line at the start and after every swap (docs/tools.md).
int runReplayCommand(int argc, char** argv);
