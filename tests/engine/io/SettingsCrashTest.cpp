// The settings file under a writer killed at random moments: whatever it leaves behind reads
// whole and holds either the last save it finished or the one it was writing, and the
// previous generation beside it reads whole and is one or two saves older.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/FileReader.h"
#include "engine/io/SettingsChecksum.h"
#include "engine/io/SettingsFormat.h"
#include "engine/io/SettingsStore.h"
#include "tests/engine/io/IoTestSupport.h"

namespace {

using eng::SettingsFormat;
using eng::SettingsStore;

constexpr int KEYS = 200;  // enough that a write takes a while
constexpr int TRIALS = 300;

// Save n: "save" = n and every payload key n * 1000 + k, so a file mixing two saves shows.
void save(int n) {
    SettingsStore* store = SettingsStore::getInstance();
    store->setIntegerForKey("save", n);
    for (int k = 0; k < KEYS; ++k) store->setIntegerForKey("payload_" + std::to_string(k), n * 1000 + k);
    if (!store->flush()) _exit(3);
}

// The child: saves 1, 2, 3, ... and reports each one finished through the pipe.
[[noreturn]] void writeUntilKilled(const std::string& dir, int report) {
    SettingsStore::reset();
    SettingsStore::getInstance()->setDirectory(dir);
    for (int n = 1; n < 1000000; ++n) {
        save(n);
        if (::write(report, &n, sizeof n) != sizeof n) _exit(4);
    }
    _exit(0);
}

int lastReported(int report) {
    int last = 0, n = 0;
    while (::read(report, &n, sizeof n) == sizeof n) last = n;
    return last;
}

// The save the file holds, or -1 when it does not read whole or mixes two saves.
int saveInFile(const std::string& path) {
    std::string text;
    if (eng::FileReader::readPath(path, text) != 0) return -1;
    if (eng::SettingsChecksum::check(text) != eng::SettingsChecksum::Check::GOOD) return -1;
    SettingsFormat::Entries entries;
    std::vector<std::string> damage;
    std::string problem;
    if (!SettingsFormat::read(text, entries, damage, problem) || !damage.empty()) return -1;
    auto value = [&entries](const std::string& key) {
        auto found = entries.find(key);
        return found != entries.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second) : -1;
    };
    const int n = value("save");
    for (int k = 0; k < KEYS; ++k) {
        if (value("payload_" + std::to_string(k)) != n * 1000 + k) return -1;
    }
    return n;
}

TEST(SettingsCrashTest, AWriterKilledAtAnyMomentLeavesTheLastSaveOrTheNext) {
    std::mt19937 random(19);
    std::uniform_int_distribution<int> delayMicros(0, 30000);
    int killedWhileSaving = 0;
    for (int trial = 0; trial < TRIALS; ++trial) {
        sftest::TempDir dir;
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            writeUntilKilled(dir.path(), pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        const int done = lastReported(pipeEnds[0]);
        ::close(pipeEnds[0]);
        const std::string file = dir / SettingsStore::FILE_NAME;
        const int held = ::access(file.c_str(), F_OK) == 0 ? saveInFile(file) : 0;
        EXPECT_TRUE(held == done || held == done + 1) << "trial " << trial << ": finished " << done << ", file holds "
                                                      << held;
        const std::string previousFile = dir / SettingsStore::PREVIOUS_FILE_NAME;
        const int before = ::access(previousFile.c_str(), F_OK) == 0 ? saveInFile(previousFile) : 0;
        EXPECT_TRUE(before >= 0 && before >= held - 2 && (before < held || held == 0))
            << "trial " << trial << ": the file holds " << held << ", the previous one " << before;
        killedWhileSaving += done > 0;
    }
    // Most kills land among the saves, not before the first one began.
    EXPECT_GT(killedWhileSaving, TRIALS / 2);
}

}  // namespace
