#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/io/SettingsFormat.h"
#include "tools/tool/MonkeyStep.h"

// The game's promises a monkey run checks after every step (docs/tools.md, "monkey"): a
// kill or restart brings back the last whole save, progress never goes down, no count
// leaves its range, and gold moves only with what pays or costs it. Each check returns ""
// or what broke.
class MonkeyChecks {
public:
    // Snapshots taken before the step runs.
    void before(const MonkeyStep& step);
    // Right before a kill or a restart line runs: what the file and the game hold then. A
    // save may come within the step's own wait before it (a win popup opening).
    void beforeReload();
    std::string after(const MonkeyStep& step);
    // Right after the game started again, once the player data is read and before the first
    // frame runs.
    std::string reloaded(const MonkeyStep& step) const;

    // Whether one tap may cost this much gold.
    static bool isPrice(long long gold);
    static bool isStartPurchase(long long gold);

private:
    using Entries = eng::SettingsFormat::Entries;

    std::string checkCounts(const Entries& memory) const;
    std::string checkProgress(const Entries& memory);
    std::string checkGold(const MonkeyStep& step, const Entries& memory);
    std::string checkGoldGain(const MonkeyStep& step, long long gain);
    static bool startUpMayChange(const std::string& key, const eng::SettingsFormat::Value& now);

    Entries _fileBefore;
    Entries _memoryBefore;
    std::set<std::string> _popupsBefore;
    std::map<std::string, int> _highest;
    long long _gold = -1;
    int _energy = -1;
};
