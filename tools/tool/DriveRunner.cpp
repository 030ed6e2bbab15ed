/*
 * Carries out parsed script lines one by one against the game. A line passes down a chain: runLine
 * handles clock, settings, waits and output, runLifecycle handles background, foreground, restart
 * and kill, and runInput handles touches, keys, swaps and the bot. Settings and clock lines work
 * without a launched game, and other kinds launch it first if needed. Waiting is counted in game
 * frames, not real time, and a failure travels up as a `problem` text that run() prints.
 */
#include "tools/tool/DriveRunner.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Director.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"
#include "tools/bot/BotRandom.h"
#include "tools/tool/DriveGame.h"
#include "tools/tool/DriveNodes.h"
#include "tools/tool/DriveState.h"
#include "tools/tool/JsonText.h"
#include "tools/tool/SavedKeys.h"

namespace {

using Kind = DriveLine::Kind;

// Input waits this long for a fade between screens to end.
constexpr double FADE_WAIT_SECONDS = 5;
// Mixed into the seed so that the bot is not started from the same number that srand48 receives.
constexpr std::uint64_t BOT_STREAM = 0xd71fe5eedull;

// Reads the pair starting at `first`; a drag holds two points, at 0 and 2.
eng::Vec2 point(const DriveLine& line, size_t first) {
    return eng::Vec2(static_cast<float>(line.numbers[first]), static_cast<float>(line.numbers[first + 1]));
}

// Leaves `text` as it was when the node is none of the three kinds.
bool textOf(const eng::Node* node, std::string& text) {
    if (auto* label = dynamic_cast<const eng::Text*>(node)) text = label->getString();
    else if (auto* atlas = dynamic_cast<const eng::TextAtlas*>(node)) text = atlas->getString();
    else if (auto* plain = dynamic_cast<const eng::Label*>(node)) text = plain->getString();
    else return false;
    return true;
}

}  // namespace

// The game is held by reference and must outlive the runner.
DriveRunner::DriveRunner(DriveGame& game, std::string outDir, std::uint64_t seed)
    : _game(game), _outDir(std::move(outDir)), _seed(seed), _bot(BotRandom::mix(seed ^ BOT_STREAM)) {}

bool DriveRunner::run(const std::vector<DriveLine>& lines) {
    for (const DriveLine& line : lines) {
        std::string problem;
        if (runLine(line, problem)) continue;
        // Output already printed is pushed out first, so that it comes before the error when both
        // streams go to one place.
        std::fflush(stdout);
        std::fprintf(stderr, "{\"line\":%d,\"error\":%s}\n", line.line, JsonText::quote(problem).c_str());
        return false;
    }
    return true;
}

bool DriveRunner::ensureStarted(std::string& problem) {
    if (_game.isStarted()) return true;
    // Flushed before the launch, because the game builds its player data from what is saved.
    eng::SettingsStore::getInstance()->flush();
    if (!_game.start()) {
        problem = "the game did not launch";
        return false;
    }
    // Seeded after start(), so any seeding done during the launch is overridden. Restart and kill
    // lines call the game directly and do not seed again here.
    srand48(static_cast<long>(_seed));
    return true;
}

// Indexes `numbers` without checking its size: DriveScript has filled in as many values as the
// kind needs. That `set` precedes the launch is checked by DriveScript::read, not here.
bool DriveRunner::runLine(const DriveLine& line, std::string& problem) {
    switch (line.kind) {
        case Kind::SET: SavedKeys::write(line.name, line.value); return true;
        case Kind::CLOCK_BY: _game.time().seconds += line.numbers[0]; return true;
        case Kind::CLOCK_AT: _game.time().setNow(line.when); return true;
        default: break;
    }
    if (!ensureStarted(problem)) return false;
    switch (line.kind) {
        case Kind::WAIT: _game.runFor(line.numbers[0]); return true;
        case Kind::UNTIL: return waitFor(line.name, line.numbers[0], true, problem);
        case Kind::GONE: return waitFor(line.name, line.numbers[0], false, problem);
        case Kind::STATE: std::printf("%s\n", DriveState::line(line.line).c_str()); return true;
        case Kind::TEXT: return printText(line, problem);
        case Kind::SHOT: return shot(line.name, problem);
        case Kind::SHOTS: return shots(line, problem);
        default: return runLifecycle(line, problem);
    }
}

bool DriveRunner::runLifecycle(const DriveLine& line, std::string& problem) {
    bool started = true;
    switch (line.kind) {
        case Kind::BACKGROUND: _game.background(); return true;
        case Kind::FOREGROUND: _game.foreground(); return true;
        case Kind::RESTART: started = _game.restart(); break;
        case Kind::KILL: started = _game.kill(); break;
        default: return runInput(line, problem);
    }
    if (!started) problem = "the game did not launch again";
    return started;
}

bool DriveRunner::runInput(const DriveLine& line, std::string& problem) {
    // Input during a fade would be lost, so it is held back until the fade ends. The message below
    // states the limit of FADE_WAIT_SECONDS as text.
    if (!_game.waitForFade(FADE_WAIT_SECONDS)) {
        problem = "the screens were still fading after 5 s";
        return false;
    }
    const std::vector<double>& n = line.numbers;
    switch (line.kind) {
        case Kind::TAP_PATH: return tapPath(line.name, problem);
        case Kind::TAP_AT: _game.tap(point(line, 0)); return true;
        case Kind::DRAG: _game.drag(point(line, 0), point(line, 2)); return true;
        case Kind::KEY_BACK: _game.pressBack(); return true;
        case Kind::SWAP:
            return DriveBot::swap(_game, static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<int>(n[2]),
                                  static_cast<int>(n[3]), problem);
        // The count is -1 when the script line gave none.
        case Kind::BOT: return _bot.play(_game, static_cast<int>(n[0]), problem);
        default: problem = "not a command this runner knows"; return false;
    }
}

// Frames run until the condition holds with no fade running, so that input lands.
bool DriveRunner::waitFor(const std::string& name, double seconds, bool present, std::string& problem) {
    eng::Director* director = eng::Director::getInstance();
    auto met = [&] {
        const bool there = present ? DriveNodes::findVisible(name) != nullptr : !DriveNodes::isOnStage(name);
        return there && !director->isInTransition();
    };
    // The condition is tested before any frame runs, so one already met costs no game time, and a
    // limit of 0 tests exactly once.
    for (double waited = 0; !met(); waited += DriveGame::FRAME_SECONDS) {
        // The small tolerance absorbs rounding in the summed frame times, which could otherwise
        // add a frame. A fade still running at the limit counts as a failure too.
        if (waited >= seconds - 1e-9) {
            char why[64];
            std::snprintf(why, sizeof why, " after %g s of game time", seconds);
            problem = (present ? "no visible \"" + name + "\"" : "\"" + name + "\" still on stage") + why;
            return false;
        }
        _game.frame();
    }
    return true;
}

bool DriveRunner::tapPath(const std::string& path, std::string& problem) {
    eng::Widget* widget = DriveNodes::findTappable(path, problem);
    if (!widget) return false;
    const eng::Size& size = widget->getContentSize();
    // The centre is taken in the widget's own space, (50, 20) for a size of 100 x 40, and then
    // converted, so the position and scale of its parents are accounted for. The tap is an
    // ordinary touch at that point, not a call on the widget.
    _game.tap(widget->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
    return true;
}

bool DriveRunner::printText(const DriveLine& line, std::string& problem) {
    std::string text;
    auto hasText = [&text](const eng::Node* candidate) { return textOf(candidate, text); };
    eng::Node* node = DriveNodes::findOne(line.name, hasText, "labels, texts or digit atlases", problem);
    if (!node) return false;
    // The text is read again because the test above writes `text` for each candidate it tries, so
    // it may hold another node's string, and findOne may also return a node without text.
    if (!textOf(node, text)) {
        problem = "\"" + line.name + "\" is not a label, text or digit atlas";
        return false;
    }
    std::printf("{\"line\":%d,\"path\":%s,\"text\":%s}\n", line.line, JsonText::quote(line.name).c_str(),
                JsonText::quote(text).c_str());
    return true;
}

bool DriveRunner::shot(const std::string& name, std::string& problem) {
    std::error_code error;
    // A folder that already exists is no error, so this can run before each picture.
    std::filesystem::create_directories(_outDir, error);
    if (error) {
        problem = "cannot make the folder " + _outDir + ": " + error.message();
        return false;
    }
    return _game.shot(_outDir + "/" + name + ".png", problem);
}

// NAME_000.png, NAME_001.png, ...: the frames between two pictures run undrawn.
bool DriveRunner::shots(const DriveLine& line, std::string& problem) {
    const int count = static_cast<int>(line.numbers[0]);
    const int every = static_cast<int>(line.numbers[1]);
    for (int i = 0; i < count; ++i) {
        // The picture itself takes one frame, hence `every` - 1 between them: with COUNT 3 and
        // EVERY 5, the pictures fall on frames 1, 6 and 11. The first is taken at once.
        if (i > 0) _game.runFor((every - 1) * DriveGame::FRAME_SECONDS);
        char number[16];
        // Three digits are a minimum width; index 1000 would simply take four.
        std::snprintf(number, sizeof number, "_%03d", i);
        if (!shot(line.name + number, problem)) return false;
    }
    return true;
}
