// Memory over a campaign: levels played in a row through the level map, as a player plays
// them, headless on the null renderer (the game exactly as a drive run plays it: the real
// application object, the autoplay bot's moves through the touch path). A lost attempt is
// given up and the level is opened again from the map's marker. Once a level is won and
// the map stands again with the next level's start popup, one line:
//
//   level N attempts K map_ms M heap_mb H rss_mb R textures T texture_mb X pages P page_mb Y
//
// map_ms is the longest frame from the win popup's "next" (its frame included) to the map:
// the one that builds it. heap_mb
// the heap in use (glibc's count of bytes handed out and not yet freed), rss_mb the resident
// memory, then the texture cache's textures and the bytes of their pixels, and its atlas's
// pages and theirs. The line "start" is the first level's play screen before its first move,
// and a line "play" (attempts and map_ms 0) each later level's, opened through the map.
//
//   campaign_bench [--levels A-B] [--attempts K] [--seed S]   (from the checkout: res/ is read there)
//
// Levels default to 1-60, attempts per level to 8; the saved settings live in a scratch
// folder. Level 1 opens directly, as for a new player; every later one through the map.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/TextureCache.h"
#include "tools/tool/DriveGame.h"
#include "tools/tool/DriveNodes.h"
#include "tools/tool/DriveRunner.h"
#include "tools/tool/DriveScript.h"

namespace {

struct Options {
    int first = 1;
    int last = 60;
    int attempts = 8;
    std::uint64_t seed = 1;
};

double megabytes(double bytes) { return bytes / (1024.0 * 1024.0); }

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return megabytes(resident * 4096.0);
}

void report(const char* what, int level, int attempts, double mapMs) {
    const struct mallinfo2 heap = mallinfo2();
    const eng::TextureCache::Holdings held = eng::TextureCache::getInstance()->holdings();
    std::printf("%s %d attempts %d map_ms %.1f heap_mb %.1f rss_mb %.1f textures %zu texture_mb %.1f pages %zu page_mb %.1f\n",
                what, level, attempts, mapMs, megabytes(static_cast<double>(heap.uordblks + heap.hblkhd)),
                residentMegabytes(), held.textures, megabytes(static_cast<double>(held.textureBytes)), held.pages,
                megabytes(static_cast<double>(held.pageBytes)));
    std::fflush(stdout);
}

class Campaign {
public:
    Campaign(DriveGame& game, const Options& options) : _game(game), _runner(game, ".", options.seed), _options(options) {}

    bool play() {
        if (!run("set firstSaveData true") || !run("set lastday 3") || !run("set item_8 100000") ||
            !run("set cur_max_level " + std::to_string(_options.first - 1)))
            return false;
        if (_options.first == 1 ? !run("until GameScene") : !openFromMap()) return false;
        report("start", _options.first, 0, 0);
        for (int level = _options.first; level <= _options.last; ++level)
            if (!playLevel(level)) return false;
        return true;
    }

private:
    bool run(const std::string& text) {
        DriveLine line;
        std::string problem;
        if (DriveScript::parse(text, 0, line, problem) && _runner.runLine(line, problem)) return true;
        std::fprintf(stderr, "campaign: \"%s\": %s\n", text.c_str(), problem.c_str());
        return false;
    }

    // Any popup the map opens by itself (a sign-in, a gift) is closed; the marker opens the
    // start popup of the level the player is on.
    bool openFromMap() {
        if (!run("until ItemInfoLayer 10")) return false;
        if (!waitForAny({"LevelStartLayer"}, 4)) {
            while (!DriveNodes::popupNames().empty())
                if (!run("key back") || !run("wait 1")) return false;
            if (!run("tap head_tip") || !run("until LevelStartLayer")) return false;
        }
        return run("wait 1.1") && run("tap LevelStartLayer/start") && run("until GameScene");
    }

    bool waitForAny(std::initializer_list<const char*> names, double seconds) {
        for (double waited = 0; waited < seconds; waited += DriveGame::FRAME_SECONDS) {
            for (const char* name : names)
                if (DriveNodes::findVisible(name)) return true;
            _game.frame();
        }
        return false;
    }

    bool playLevel(int level) {
        for (int attempt = 1; attempt <= _options.attempts; ++attempt) {
            if (!run("wait 1.5")) return false;
            if (attempt == 1 && level > _options.first) report("play", level, 0, 0);
            if (DriveNodes::findVisible("GuideLayer") && (!run("tap 320 568") || !run("gone GuideLayer"))) return false;
            if (!run("bot") || !waitForAny({"GameWinLayer", "GiftLayer", "GameLossLayer"}, 60)) return false;
            if (DriveNodes::findVisible("GameWinLayer")) return leaveWon(level, attempt);
            if (!giveUp() || !openFromMap()) return false;
        }
        std::fprintf(stderr, "campaign: level %d not won in %d attempts\n", level, _options.attempts);
        return false;
    }

    bool leaveWon(int level, int attempts) {
        if (!run("wait 2.6")) return false;
        const auto before = std::chrono::steady_clock::now();
        if (!run("tap GameWinLayer/next")) return false;
        const std::chrono::duration<double, std::milli> tapped = std::chrono::steady_clock::now() - before;
        const double after = longestFrameUntil("ItemInfoLayer", 10);
        if (after < 0) return false;
        const double built = std::max(tapped.count(), after);
        const bool last = level == _options.last;
        if (last ? !run("wait 2") : !waitForAny({"LevelStartLayer"}, 15)) return false;
        report("level", level, attempts, built);
        return last || openFromMap();
    }

    // The longest frame, in milliseconds, until the node is on stage (the one that builds
    // the next screen); -1 when it is not there in time.
    double longestFrameUntil(const char* name, double seconds) {
        double longest = 0;
        for (double waited = 0; !DriveNodes::findVisible(name); waited += DriveGame::FRAME_SECONDS) {
            if (waited > seconds) return -1;
            const auto before = std::chrono::steady_clock::now();
            _game.frame();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
            longest = std::max(longest, took.count());
        }
        return longest;
    }

    bool giveUp() {
        if (DriveNodes::findVisible("GiftLayer") && (!run("wait 1.2") || !run("tap GiftLayer/bt_close"))) return false;
        return run("until GameLossLayer 5") && run("wait 1.2") && run("tap GameLossLayer/close");
    }

    DriveGame& _game;
    DriveRunner _runner;
    Options _options;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--levels") == 0) {
            if (std::sscanf(argv[i + 1], "%d-%d", &options.first, &options.last) != 2) return false;
        } else if (std::strcmp(argv[i], "--attempts") == 0) {
            options.attempts = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            options.seed = std::strtoull(argv[i + 1], nullptr, 10);
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && options.first >= 1 && options.first <= options.last && options.last <= 60 &&
           options.attempts >= 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: campaign_bench [--levels A-B] [--attempts K] [--seed S]\n");
        return 2;
    }
    char pattern[] = "/tmp/sugarfall-campaign-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    std::time_t clock = 0;
    DriveScript::parseDate(DriveScript::DEFAULT_CLOCK, clock);
    bool won = false;
    {
        DriveGame game(pattern, clock, false);
        std::string problem;
        if (!game.ready(problem)) std::fprintf(stderr, "campaign: %s\n", problem.c_str());
        else won = Campaign(game, options).play();
    }
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
    return won ? 0 : 1;
}
