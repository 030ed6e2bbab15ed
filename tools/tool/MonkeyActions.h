#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/bot/BotRandom.h"
#include "tools/tool/MonkeyStep.h"

namespace eng {
class Node;
}  // namespace eng

// Draws a monkey run's next action from its own generator (the game's lrand48 is left to
// the game). The weights make a run get around: mostly taps on widgets a finger can reach,
// on any screen or popup, and bot moves on a board left free to play (taps on its cells
// while an item or the skill is armed); now and then a tap anywhere, the back key, a trip
// to the background, the clock moved on, a restart or a kill.
class MonkeyActions {
public:
    static constexpr const char* STEP_WAIT = "wait 0.5";

    explicit MonkeyActions(std::uint64_t seed) : _random(BotRandom::mix(seed)) {}

    MonkeyStep next(bool killDue);
    // Every widget on stage that is shown and takes touches, in drawing order.
    static std::vector<eng::Node*> touchableWidgets();

private:
    MonkeyStep tapWidget();
    MonkeyStep tapPoint();
    MonkeyStep boardMove();
    MonkeyStep applyOnCell();
    MonkeyStep background();
    MonkeyStep clockMove();
    MonkeyStep kill();
    static MonkeyStep make(MonkeyStep::Kind kind, std::vector<std::string> lines);
    static bool boardIsPlayable(bool armed);
    double between(double low, double high) { return low + (high - low) * _random.uniform(); }

    BotRandom _random;
};
