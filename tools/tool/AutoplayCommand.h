#pragma once

// sugarfall-tool autoplay: the bot plays levels headless through the real touch path and
// reports, per level, how often it wins, with how many stars and moves left, in how many
// turns and how fast (docs/bot.md, docs/tools.md).
int runAutoplayCommand(int argc, char** argv);
