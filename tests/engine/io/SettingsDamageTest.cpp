// Damage to the newest save of a real player costs at most that save's changes. The
// previous generation is a save the game made of a player past level 23 (fixture
// settings/level23.xml, made by settings/level23_save.drive); the newest is one more save,
// as after winning level 24. Each damage below hits the newest file only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/io/FileReader.h"
#include "engine/io/SettingsStore.h"
#include "tests/engine/io/IoTestSupport.h"

namespace {

using eng::SettingsStore;
using Values = std::map<std::string, std::string>;

struct Damage {
    std::string name;
    std::string text;
};

// What a damaged newest file read back as, judged key by key against the two generations.
struct Outcome {
    bool newest = true;    // every key as the newest save holds it
    bool previous = true;  // every key as the previous one holds it
    int lost = 0;          // keys that read as neither (or appeared from nowhere)
    int maxLevel = 0;
};

struct Tally {
    int cases = 0, newest = 0, previous = 0, mixed = 0, lost = 0, lostMoreThanFive = 0;
    void add(const Outcome& o) {
        ++cases;
        if (o.lost > 0) ++lost;
        if (o.lost > 5) ++lostMoreThanFive;
        if (o.lost == 0) (o.newest ? newest : o.previous ? previous : mixed)++;
    }
};

std::optional<std::string> valueIn(const Values& values, const std::string& key) {
    auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
}

Values storeValues() {
    Values values;
    for (const auto& [key, value] : SettingsStore::getInstance()->getEntries()) {
        values[key] = eng::SettingsFormat::toText(value);
    }
    return values;
}

Outcome judge(const Values& newest, const Values& previous, const Values& read) {
    Outcome outcome;
    Values every = newest;
    every.insert(previous.begin(), previous.end());
    every.insert(read.begin(), read.end());
    for (const auto& entry : every) {
        std::optional<std::string> got = valueIn(read, entry.first);
        bool isNewest = got == valueIn(newest, entry.first), isPrevious = got == valueIn(previous, entry.first);
        outcome.newest &= isNewest;
        outcome.previous &= isPrevious;
        outcome.lost += !isNewest && !isPrevious;
    }
    outcome.maxLevel = SettingsStore::getInstance()->getIntegerForKey("cur_max_level");
    return outcome;
}

// Single-byte changes spread over the whole file, and every byte of the highest level's entry.
void addFlips(const std::string& good, std::vector<Damage>& damages) {
    std::mt19937 random(24);
    std::uniform_int_distribution<int> mask(1, 255);
    auto flip = [&](size_t at) {
        std::string text = good;
        int with = mask(random);
        text[at] = static_cast<char>(text[at] ^ with);
        damages.push_back({"byte " + std::to_string(at) + " ^ " + std::to_string(with), text});
    };
    for (size_t i = 0; i < 400; ++i) flip(i * good.size() / 400);
    size_t entry = good.find("<int key=\"cur_max_level\"");
    for (size_t at = entry; at < good.find('>', entry) + 2; ++at) flip(at);
}

// Cuts at every power of two and just around it, at every 64th of the file, and at the
// places where the file's parts meet.
void addTruncations(const std::string& good, std::vector<Damage>& damages) {
    std::vector<size_t> lengths = {good.find("<settings"), good.find('>', good.find("<settings")) + 1,
                                   good.rfind("</settings>"), good.size() - 1};
    for (size_t power = 1; power < good.size(); power *= 2) {
        lengths.insert(lengths.end(), {power - 1, power, power + 1});
    }
    for (size_t i = 1; i < 64; ++i) lengths.push_back(i * good.size() / 64);
    std::sort(lengths.begin(), lengths.end());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    for (size_t length : lengths) damages.push_back({"cut at " + std::to_string(length), good.substr(0, length)});
}

void addAppended(const std::string& good, std::vector<Damage>& damages) {
    std::mt19937 random(25);
    std::string noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    const std::pair<const char*, std::string> tails[] = {
        {"a line break", "\n"},
        {"a NUL byte", std::string(1, '\0')},
        {"16 random bytes", noise.substr(0, 16)},
        {"4 KB of random bytes", noise},
        {"an entry", "<int key=\"cur_max_level\" value=\"1\"/>\n"},
        {"a whole second file", good},
        {"half a file", good.substr(0, good.size() / 2)},
    };
    for (const auto& [name, tail] : tails) damages.push_back({std::string("appended ") + name, good + tail});
}

class SettingsDamageTest : public testing::Test {
protected:
    void SetUp() override {
        std::string save;
        ASSERT_EQ(eng::FileReader::readPath(std::string(SUGARFALL_FIXTURES) + "/settings/level23.xml", save), 0);
        folder.write(SettingsStore::FILE_NAME, save);
        SettingsStore::reset();
        SettingsStore* store = SettingsStore::getInstance();
        store->setDirectory(folder.path());
        previous = storeValues();
        ASSERT_EQ(previous.at("cur_max_level"), "23");
        oneMoreSave(store);
        newest = storeValues();
        newestText = folder.read(SettingsStore::FILE_NAME);
        previousText = folder.read(SettingsStore::PREVIOUS_FILE_NAME);
        ASSERT_EQ(previousText, save);
    }
    void TearDown() override { SettingsStore::reset(); }

    // Level 24 won with two stars: its gold, the energy it cost, a task counter, the date.
    static void oneMoreSave(SettingsStore* store) {
        store->setIntegerForKey("cur_max_level", 24);
        store->setIntegerForKey("star_24", 2);
        store->setIntegerForKey("item_100", 1857);
        store->setIntegerForKey("item_8", 21);
        store->setIntegerForKey("task_0", 15);
        store->setStringForKey("last_login_date", "2027-01-04 09:14:52");
        ASSERT_TRUE(store->flush());
    }

    Outcome readDamaged(const std::string& text, bool withPrevious) {
        sftest::TempDir damaged;
        damaged.write(SettingsStore::FILE_NAME, text);
        if (withPrevious) damaged.write(SettingsStore::PREVIOUS_FILE_NAME, previousText);
        sftest::LogCapture log;
        SettingsStore::reset();
        SettingsStore::getInstance()->setDirectory(damaged.path());
        return judge(newest, previous, storeValues());
    }

    // The file as it was before it had a checksum: what the store read before it kept two
    // generations, for comparison.
    static std::string withoutSeal(const std::string& text) {
        std::string out = text;
        size_t at = out.find(" crc32=\"");
        if (at != std::string::npos) out.erase(at, 17);
        return out;
    }

    sftest::TempDir folder;
    Values newest, previous;
    std::string newestText, previousText;
};

void print(const char* kind, const char* how, const Tally& t) {
    std::printf("damage %-12s %-28s cases %4d  newest %4d  previous %4d  mixed %3d  lost %4d  lost>5 %4d\n", kind, how,
                t.cases, t.newest, t.previous, t.mixed, t.lost, t.lostMoreThanFive);
}

TEST_F(SettingsDamageTest, DamageToTheNewestSaveLosesNothingOlderThanIt) {
    using Maker = std::function<void(const std::string&, std::vector<Damage>&)>;
    const std::pair<const char*, Maker> kinds[] = {
        {"flips", addFlips}, {"truncations", addTruncations}, {"appended", addAppended}};
    for (const auto& [kind, make] : kinds) {
        std::vector<Damage> damages, unsealedDamages;
        make(newestText, damages);
        make(withoutSeal(newestText), unsealedDamages);
        Tally sealed, unsealed;
        for (const Damage& damage : damages) {
            Outcome outcome = readDamaged(damage.text, true);
            EXPECT_EQ(outcome.lost, 0) << damage.name;
            EXPECT_GE(outcome.maxLevel, 23) << damage.name;
            sealed.add(outcome);
        }
        for (const Damage& damage : unsealedDamages) unsealed.add(readDamaged(damage.text, false));
        print(kind, "two checksummed generations", sealed);
        print(kind, "one file, no checksum", unsealed);
    }
}

}  // namespace
