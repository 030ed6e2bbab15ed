/*
 * Drives the settings store through its public calls against temporary folders and checks the
 * values read back, the files left on disk and the log lines. The store is a process-wide
 * singleton, so each test starts from a reset one pointed at the fixture's folder, and a value
 * counts as saved once flush() has run and a second load has read it. Faults come in two ways: a
 * write hook makes a chosen step of the file write fail, and hand-made text put in place of the
 * settings file stands for damage. Which recovery a load picks depends on whether a previous
 * generation lies beside the file, so tests of entry-by-entry salvage work in folders without one.
 */
#include "engine/io/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Director.h"
#include "engine/io/SettingsChecksum.h"
#include "tests/engine/io/IoTestSupport.h"

namespace {

using eng::AtomicFile;
using eng::SettingsStore;

// A store pointed at a fresh folder; `reload()` forgets memory and reads the file again.
class SettingsStoreTest : public testing::Test {
protected:
    // Resetting first matters because the singleton outlives a test: without it, entries set by an
    // earlier test would still be in memory when this one begins.
    void SetUp() override {
        SettingsStore::reset();
        store()->setDirectory(dir.path());
    }
    // Runs before the fixture's members are destroyed, so the store is dropped while its folder
    // still exists and before a write hook that captured this fixture could dangle.
    void TearDown() override { SettingsStore::reset(); }

    static SettingsStore* store() { return SettingsStore::getInstance(); }
    // Changes that were not flushed are not part of what a test may expect afterwards, so callers
    // flush first when they want to see a value come back from the file.
    void reload() {
        SettingsStore::reset();
        store()->setDirectory(dir.path());
    }
    // Counts the writes that reach the rename and fails `failStep` of each, if given.
    void watchWrites(std::optional<AtomicFile::Step> failStep = std::nullopt) {
        // The hook is asked at each step of a write, and returning true makes that step fail. With
        // no failStep it returns false throughout and merely counts.
        store()->setWriteHook([this, failStep](AtomicFile::Step step) {
            // Counted before the verdict is returned, so a write made to fail at RENAME still adds
            // one, while a write that fails at an earlier step adds nothing. The retry test
            // depends on this to see failed attempts.
            if (step == AtomicFile::Step::RENAME) ++writes;
            return failStep && *failStep == step;
        });
    }

    sftest::TempDir dir;
    int writes = 0;
};

// Stores `value` under `key` with the setter of its type.
void setValue(SettingsStore* store, const std::string& key, const eng::SettingsFormat::Value& value) {
    // Visitor with one overload for each type the tests store. The exact match matters: int, bool,
    // float and double convert into each other implicitly, so a dropped overload could send a
    // value to the setter of another type instead of stopping the build.
    struct Setter {
        SettingsStore* store;
        const std::string& key;
        void operator()(int v) const { store->setIntegerForKey(key, v); }
        void operator()(bool v) const { store->setBoolForKey(key, v); }
        void operator()(const std::string& v) const { store->setStringForKey(key, v); }
        void operator()(float v) const { store->setFloatForKey(key, v); }
        void operator()(double v) const { store->setDoubleForKey(key, v); }
    };
    std::visit(Setter{store, key}, value);
}

// Strings that a text format tends to spoil: blanks at the ends, XML markup, line ends that XML
// readers normalise, control bytes and invalid UTF-8. The NUL case passes its length, 3 + 1 + 4 =
// 8, because the constructor without one would stop at the NUL and keep just "nul".
const std::vector<std::string>& awkwardStrings() {
    static const std::vector<std::string> strings = {
        "",
        " ",
        "  leading and trailing  ",
        "quotes \" and ' apostrophes",
        "<tag attr=\"x\">&amp; ]]> &#65;</tag>",
        "line1\nline2\r\nline3\r",
        "\ttab\t",
        "back\\slash \\x41 \\n \\",
        "ünïcödé 日本語 🍬",
        "\x01\x1f\x7f",
        std::string("nul\0byte", 8),
        "\xff\xfe not utf-8 \xc3",
        "\xed\xa0\x80 surrogate, \xe0\x80\x80 overlong",
    };
    return strings;
}

TEST_F(SettingsStoreTest, EveryTypeRoundTripsThroughTheFile) {
    const auto& strings = awkwardStrings();
    // Edge values for the text conversion: 0.1f has no exact binary form, -0.0f differs from zero
    // by its sign bit alone, and the smallest denormal and the maximum sit at the ends of the
    // range.
    const float floats[] = {0.1f, -0.0f, 3.14159274f, std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(), -std::numeric_limits<float>::infinity()};
    const double doubles[] = {0.1, 1.0 / 3, -0.0, std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity()};
    const int ints[] = {0, -1, 3, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (size_t i = 0; i < strings.size(); ++i) {
        store()->setStringForKey("s" + std::to_string(i), strings[i]);
        // The same strings also serve as part of a key. The first two give "key " and "key " with
        // a second blank, so trimming or collapsing blanks in keys would merge two entries and
        // fail the reads below.
        store()->setIntegerForKey("key " + strings[i], static_cast<int>(i));
    }
    for (size_t i = 0; i < std::size(floats); ++i) setValue(store(), "f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(doubles); ++i) setValue(store(), "d" + std::to_string(i), doubles[i]);
    for (size_t i = 0; i < std::size(ints); ++i) setValue(store(), "i" + std::to_string(i), ints[i]);
    store()->setBoolForKey("yes", true);
    store()->setBoolForKey("no", false);
    // NaN is kept out of the arrays because those are compared bit for bit, and what must survive
    // here is being NaN, not a certain bit pattern.
    store()->setFloatForKey("fnan", std::nanf(""));
    store()->setDoubleForKey("dnan", std::nan(""));
    ASSERT_TRUE(store()->flush());
    reload();

    for (size_t i = 0; i < strings.size(); ++i) {
        // The default "?" is not among the strings, so a missing entry cannot pass for a stored
        // one. An empty default would hide the loss of the empty string.
        EXPECT_EQ(store()->getStringForKey("s" + std::to_string(i), "?"), strings[i]) << i;
        EXPECT_EQ(store()->getIntegerForKey("key " + strings[i], -1), static_cast<int>(i)) << i;
    }
    for (size_t i = 0; i < std::size(floats); ++i) {
        float read = store()->getFloatForKey("f" + std::to_string(i), 9);
        // Compares bits rather than values, since -0.0f == 0.0f is true and a lost sign would go
        // unnoticed.
        EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(floats[i])) << floats[i];
    }
    for (size_t i = 0; i < std::size(doubles); ++i) {
        double read = store()->getDoubleForKey("d" + std::to_string(i), 9);
        EXPECT_EQ(std::bit_cast<uint64_t>(read), std::bit_cast<uint64_t>(doubles[i])) << doubles[i];
    }
    for (size_t i = 0; i < std::size(ints); ++i) {
        EXPECT_EQ(store()->getIntegerForKey("i" + std::to_string(i), 9), ints[i]);
    }
    EXPECT_TRUE(store()->getBoolForKey("yes", false));
    EXPECT_FALSE(store()->getBoolForKey("no", true));
    EXPECT_TRUE(std::isnan(store()->getFloatForKey("fnan")));
    EXPECT_TRUE(std::isnan(store()->getDoubleForKey("dnan")));

    // Readable, and no raw control byte that an XML reader could refuse or rewrite.
    std::string text = dir.read(SettingsStore::FILE_NAME);
    // Key i2 holds ints[2], which is 3. The whole element is matched, so attribute order and
    // spacing are part of what is fixed here.
    EXPECT_NE(text.find("<int key=\"i2\" value=\"3\"/>"), std::string::npos) << text;
    // The cast is needed where char is signed: the bytes of UTF-8 text from 0x80 up would be
    // negative there and fail the comparison with 0x20.
    for (char c : text) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
}

TEST_F(SettingsStoreTest, MissingKeysReadAsTheirDefaults) {
    sftest::LogCapture log;
    // Set and deleted without a flush, so "gone" has to vanish from memory itself and then behave
    // exactly like a key that was not set at all.
    store()->setIntegerForKey("gone", 5);
    store()->deleteValueForKey("gone");
    for (const std::string key : {"never_set", "gone"}) {
        EXPECT_FALSE(store()->hasKey(key));
        EXPECT_EQ(store()->getIntegerForKey(key), 0);
        EXPECT_EQ(store()->getIntegerForKey(key, 30), 30);
        EXPECT_FALSE(store()->getBoolForKey(key));
        EXPECT_TRUE(store()->getBoolForKey(key, true));
        EXPECT_EQ(store()->getStringForKey(key), "");
        EXPECT_EQ(store()->getStringForKey(key, "x"), "x");
        EXPECT_EQ(store()->getFloatForKey(key), 0.0f);
        EXPECT_EQ(store()->getFloatForKey(key, 1.5f), 1.5f);
        EXPECT_EQ(store()->getDoubleForKey(key), 0.0);
        EXPECT_EQ(store()->getDoubleForKey(key, 2.5), 2.5);
    }
    EXPECT_TRUE(log.lines.empty());  // a fresh folder has no file, which is no problem
}

TEST_F(SettingsStoreTest, ValuesReadAsAnotherTypeConvert) {
    constexpr int DEFAULT_INT = -5;  // what the int read returns when it falls back
    constexpr double DEFAULT_NUMBER = -5.5;
    // DEFAULT marks a stored value that cannot be read as a bool, so that the caller's own default
    // comes back.
    enum Truth { NO, YES, DEFAULT };
    using Text = std::string;
    // One stored value and what each getter must make of it. Fractions are cut towards zero, so
    // -2.75 gives -2 and not -3; 1e20 does not fit an int and gives the default; "12abc" is
    // refused as a whole instead of being read as 12.
    struct Case {
        eng::SettingsFormat::Value stored;
        int asInt;
        double asDouble;
        Truth asBool;
        std::string asString;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {7, 7, 7, YES, "7"},
        {0, 0, 0, NO, "0"},
        {2.75f, 2, 2.75, YES, "2.75"},
        {-2.75f, -2, -2.75, YES, "-2.75"},
        {0.1, 0, 0.1, YES, "0.1"},
        {1e20, DEFAULT_INT, 1e20, YES, "1e+20"},
        {nan, DEFAULT_INT, nan, DEFAULT, "nan"},
        {true, 1, 1, YES, "true"},
        {Text("42"), 42, 42, YES, "42"},
        {Text("-3.5"), -3, -3.5, YES, "-3.5"},
        {Text("false"), 0, 0, NO, "false"},
        {Text("abc"), DEFAULT_INT, DEFAULT_NUMBER, DEFAULT, "abc"},
        {Text("12abc"), DEFAULT_INT, DEFAULT_NUMBER, DEFAULT, "12abc"},
        {Text(""), DEFAULT_INT, DEFAULT_NUMBER, DEFAULT, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::SettingsFormat::typeName(c.stored) + (" " + eng::SettingsFormat::toText(c.stored)));
        // Every case reuses the key "k", so each set must replace the type of the entry before it
        // as well as its value.
        setValue(store(), "k", c.stored);
        EXPECT_EQ(store()->getIntegerForKey("k", DEFAULT_INT), c.asInt);
        double asDouble = store()->getDoubleForKey("k", DEFAULT_NUMBER);
        // NaN compares unequal to itself, so the NaN case needs the second half of the condition
        // to pass.
        EXPECT_TRUE(asDouble == c.asDouble || (std::isnan(asDouble) && std::isnan(c.asDouble))) << asDouble;
        // -5.5 is exact in float as well as in double, so the fallback can be compared without
        // rounding.
        float asFloat = store()->getFloatForKey("k", static_cast<float>(DEFAULT_NUMBER));
        bool bothNan = std::isnan(asFloat) && std::isnan(c.asDouble);
        EXPECT_TRUE(asFloat == static_cast<float>(c.asDouble) || bothNan) << asFloat;
        // Reading with both defaults tells the three outcomes apart: YES gives true twice, NO
        // gives false twice, and DEFAULT gives back false and then true.
        EXPECT_EQ(store()->getBoolForKey("k", false), c.asBool == YES);
        EXPECT_EQ(store()->getBoolForKey("k", true), c.asBool != NO);
        EXPECT_EQ(store()->getStringForKey("k", "?"), c.asString);
    }
}

TEST_F(SettingsStoreTest, AllSetsOfOneFrameBecomeOneWrite) {
    eng::Director::reset();
    eng::Director* director = eng::Director::getInstance();
    watchWrites();
    // The values run through 0 to 3. Level 7 gets 7 % 4 = 3 and level 59 gets 59 % 4 = 3, which
    // the unchanged set and the final read below rely on.
    for (int level = 1; level <= 60; ++level) {
        store()->setIntegerForKey("star_" + std::to_string(level), level % 4);
    }
    store()->setBoolForKey("guide_skill", true);
    // Setters change memory alone; the write comes with the director's next frame, which gathers
    // the 61 sets into one. The folder has no earlier save to keep, so that one save is a single
    // rename.
    EXPECT_EQ(writes, 0);
    director->mainLoop(1.0f / 60);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(store()->isDirty());

    store()->setIntegerForKey("star_7", 3);  // unchanged: nothing to write
    director->mainLoop(1.0f / 60);
    // With nothing pending flush() reports success without touching the disk, so true means that
    // the file is up to date and not that a write took place.
    EXPECT_TRUE(store()->flush());
    EXPECT_EQ(writes, 1);

    reload();
    EXPECT_EQ(store()->getIntegerForKey("star_59"), 3);
    EXPECT_TRUE(store()->getBoolForKey("guide_skill"));
}

TEST_F(SettingsStoreTest, FailedWriteKeepsTheOldFileAndTheChanges) {
    store()->setIntegerForKey("cur_max_level", 1);
    ASSERT_TRUE(store()->flush());
    const std::string before = dir.read(SettingsStore::FILE_NAME);
    for (AtomicFile::Step step : {AtomicFile::Step::CREATE, AtomicFile::Step::WRITE, AtomicFile::Step::SYNC,
                                  AtomicFile::Step::RENAME}) {
        SCOPED_TRACE(static_cast<int>(step));
        watchWrites(step);
        store()->setIntegerForKey("cur_max_level", 2 + static_cast<int>(step));
        sftest::LogCapture log;
        EXPECT_FALSE(store()->flush());
        // A repeated failure still returns false, so callers can tell, but the log keeps one line
        // for the whole run of failures.
        EXPECT_FALSE(store()->flush());  // still failing: no second line
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(store()->getFilePath()), std::string::npos) << log.lines[0];
        EXPECT_EQ(dir.read(SettingsStore::FILE_NAME), before);
        // Whichever step fails, the temporary file written beside the real one has to be gone
        // again.
        for (const std::string& name : dir.names()) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
        EXPECT_TRUE(store()->isDirty());
        EXPECT_EQ(store()->getIntegerForKey("cur_max_level"), 2 + static_cast<int>(step));

        // The failed change is still pending, so removing the fault and flushing is enough to save
        // it; no value is set again.
        store()->setWriteHook({});
        EXPECT_TRUE(store()->flush());
        reload();
        EXPECT_EQ(store()->getIntegerForKey("cur_max_level"), 2 + static_cast<int>(step));
        // Puts the level back to 1 so that the file again equals `before` for the next step. This
        // works because equal entries are written as equal text.
        store()->setIntegerForKey("cur_max_level", 1);
        ASSERT_TRUE(store()->flush());
    }
}

// The saved hook hears of every write that replaced the file, and only of those.
TEST_F(SettingsStoreTest, SavedHookRunsAfterEachWriteThatReplacedTheFile) {
    std::vector<std::string> saved;
    store()->setSavedHook([&saved](const std::string& path) { saved.push_back(path); });
    store()->setIntegerForKey("cur_max_level", 1);
    ASSERT_TRUE(store()->flush());
    EXPECT_TRUE(store()->flush());  // nothing changed: no write, no call
    ASSERT_EQ(saved, std::vector<std::string>{store()->getFilePath()});

    watchWrites(AtomicFile::Step::RENAME);
    store()->setIntegerForKey("cur_max_level", 2);
    sftest::LogCapture log;
    EXPECT_FALSE(store()->flush());
    EXPECT_EQ(saved.size(), 1u);  // the old file stands: nothing new to copy on
    store()->setWriteHook({});
    EXPECT_TRUE(store()->flush());
    // This save also renames the replaced file's copy into place as the previous generation, yet
    // the hook adds one call and not two: it reports saves, not single file writes.
    EXPECT_EQ(saved.size(), 2u);
}

// The save of a player at `level`, as the store writes it.
std::string saveAt(int level) {
    // item_100 is derived from the level, 323 at level 23 and 322 at level 22, so a test can tell
    // which generation was read even when the level itself has been altered.
    eng::SettingsFormat::Entries entries = {{"cur_max_level", level}, {"item_100", 300 + level}, {"guide_skill", true}};
    return eng::SettingsFormat::write(entries);
}

// Replaces the first occurrence alone, and `from` must be present: otherwise find() returns npos
// and replace() throws std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// The file as the store wrote it before there was a checksum.
std::string unsealed(const std::string& text) { return replaced(text, text.substr(text.find(" crc32="), 17), ""); }

// Each save keeps the one it replaced beside it, both sealed; readers from before the seal
// read the new file whole.
TEST_F(SettingsStoreTest, EachSaveKeepsTheOneItReplacedAsThePreviousGeneration) {
    using eng::SettingsChecksum;
    for (int level = 1; level <= 3; ++level) {
        store()->setIntegerForKey("cur_max_level", level);
        ASSERT_TRUE(store()->flush());
    }
    // After saves of levels 1, 2 and 3 the files hold 3 and 2. Level 1 is gone, as a save keeps
    // one generation back.
    std::string newest = dir.read(SettingsStore::FILE_NAME), previous = dir.read(SettingsStore::PREVIOUS_FILE_NAME);
    EXPECT_NE(newest.find("\"cur_max_level\" value=\"3\""), std::string::npos) << newest;
    EXPECT_NE(previous.find("\"cur_max_level\" value=\"2\""), std::string::npos) << previous;
    EXPECT_EQ(SettingsChecksum::check(newest), SettingsChecksum::Check::GOOD);
    EXPECT_EQ(SettingsChecksum::check(previous), SettingsChecksum::Check::GOOD);
    eng::SettingsFormat::Entries entries;
    std::vector<std::string> damage;
    std::string problem;
    ASSERT_TRUE(eng::SettingsFormat::read(newest, entries, damage, problem));
    EXPECT_TRUE(damage.empty());

    // A save that fails touches neither file; one whose previous copy fails keeps the older one.
    sftest::LogCapture log;
    // The settings file is renamed into place before the previous generation is, so failing the
    // first rename must leave both files as they were.
    watchWrites(AtomicFile::Step::RENAME);
    store()->setIntegerForKey("cur_max_level", 4);
    EXPECT_FALSE(store()->flush());
    EXPECT_EQ(dir.read(SettingsStore::FILE_NAME), newest);
    EXPECT_EQ(dir.read(SettingsStore::PREVIOUS_FILE_NAME), previous);
    // Lets the first rename through, that of the settings file, and fails the second, that of the
    // previous generation.
    store()->setWriteHook([this](AtomicFile::Step step) { return step == AtomicFile::Step::RENAME && ++writes > 1; });
    // The failed save above already raised the count to 1. Without this reset the first rename
    // would count as the second and the settings file itself would fail.
    writes = 0;
    // Still a success: the player's newest values are on disk, and losing the chance to refresh
    // the previous copy is reported by a log line alone.
    EXPECT_TRUE(store()->flush());
    EXPECT_NE(dir.read(SettingsStore::FILE_NAME).find("\"cur_max_level\" value=\"4\""), std::string::npos);
    EXPECT_EQ(dir.read(SettingsStore::PREVIOUS_FILE_NAME), previous);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[1].find("cannot keep the previous save"), std::string::npos) << log.lines[1];
}

// What the store starts from, given the newest file and the previous one beside it.
TEST_F(SettingsStoreTest, AFileThatFailsItsChecksumGivesWayToThePreviousGenerationWhole) {
    const std::string good = saveAt(23), previous = saveAt(22);
    // Since the result still parses, nothing but the checksum can reveal the change. item_100
    // holds "323", which the quoted pattern does not match, so it keeps its value.
    const std::string flipped = replaced(good, "value=\"23\"", "value=\"13\"");  // still well-formed XML
    // The seal is 17 characters long: 8 for the blank, the name, the equals sign and the opening
    // quote, 8 for the checksum and 1 for the closing quote.
    const std::string legacy = unsealed(good);
    // Also indexes `levels` below, so the order of the two must agree. SALVAGED means the entries
    // of the failing newest file are used after all, for want of a good previous one.
    enum From { NEWEST, PREVIOUS, SALVAGED, EMPTY };
    struct Case {
        const char* name;
        std::optional<std::string> newest, previous;
        From from;
        const char* line;  // in the first log line; nullptr: no line at all
    };
    const Case cases[] = {
        {"both good", good, previous, NEWEST, nullptr},
        {"no checksum: read as ever", legacy, previous, NEWEST, nullptr},
        {"a changed digit", flipped, previous, PREVIOUS, "fails its checksum; the previous save"},
        {"cut short", good.substr(0, good.size() / 2), previous, PREVIOUS, "fails its checksum; the previous save"},
        {"something appended", good + "<int key=\"x\" value=\"1\"/>", previous, PREVIOUS, "fails its checksum"},
        {"cut to nothing", std::string(), previous, PREVIOUS, "cannot be parsed"},
        {"missing", std::nullopt, previous, PREVIOUS, "is missing; the previous save"},
        {"no previous", flipped, std::nullopt, SALVAGED, "fails its checksum and the previous save"},
        {"a damaged previous", flipped, replaced(previous, "value=\"22\"", "value=\"12\""), SALVAGED,
         "is missing or damaged"},
        {"a previous from before the checksum", flipped, unsealed(previous), PREVIOUS,
         "fails its checksum; the previous save"},
        {"nothing good at all", std::string("junk"), std::nullopt, EMPTY, "starting from defaults"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sftest::TempDir folder;
        if (c.newest) folder.write(SettingsStore::FILE_NAME, *c.newest);
        if (c.previous) folder.write(SettingsStore::PREVIOUS_FILE_NAME, *c.previous);
        sftest::LogCapture log;
        SettingsStore::reset();
        store()->setDirectory(folder.path());
        // In the order of From. A salvaged file yields 13, the altered digit, which shows that its
        // own entries were read; the damaged previous file would have given 12.
        const int levels[] = {23, 22, 13, 0};
        EXPECT_EQ(store()->getIntegerForKey("cur_max_level"), levels[c.from]);
        // The altered digit lies in another entry, so a salvaged file still gives 323 here.
        EXPECT_EQ(store()->getIntegerForKey("item_100"), c.from == EMPTY ? 0 : c.from == PREVIOUS ? 322 : 323);
        ASSERT_EQ(log.lines.empty(), c.line == nullptr);
        if (c.line) {
            EXPECT_NE(log.lines[0].find(c.line), std::string::npos) << log.lines[0];
            // A damaged newest file is kept aside, and named.
            EXPECT_EQ(log.lines[0].find(folder / "settings.xml.corrupt-") != std::string::npos, c.newest.has_value());
        }
        // An implication written as an or: whenever the previous generation is taken, one line
        // tells the whole story, with no list of damaged parts as in a salvage.
        EXPECT_TRUE(c.from != PREVIOUS || log.lines.size() == 1u) << log.lines.size();
        // The next save holds what was read and keeps a good previous generation.
        store()->setBoolForKey("seen", true);
        // The extra key gives every case something to write, even those that loaded without
        // damage, where a flush would otherwise do nothing.
        ASSERT_TRUE(store()->flush());
        SettingsStore::reset();
        store()->setDirectory(folder.path());
        EXPECT_EQ(store()->getIntegerForKey("cur_max_level"), levels[c.from]);
    }
}

// The game hears when saving starts to fail and when it works again, once each.
TEST_F(SettingsStoreTest, FailingHookHearsARunOfFailuresOnceAndItsEnd) {
    std::vector<bool> heard;
    store()->setFailingHook([&heard](bool failing) { heard.push_back(failing); });
    sftest::LogCapture log;
    for (int save = 1; save <= 6; ++save) {
        // Installed anew for each save: 2, 3 and 5 fail, while 1, 4 and 6 go through.
        watchWrites(save == 2 || save == 3 || save == 5 ? std::optional(AtomicFile::Step::WRITE) : std::nullopt);
        store()->setIntegerForKey("cur_max_level", save);
        store()->flush();
    }
    // Save 1 succeeds with no failure before it and is not reported. Save 2 gives true, 3 is
    // silent, 4 gives false, 5 gives true and 6 gives false.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
}

TEST_F(SettingsStoreTest, FrameHookPausesBeforeRetryingAFailedWrite) {
    eng::Director::reset();
    eng::Director* director = eng::Director::getInstance();
    // Failing at the rename rather than earlier lets `writes` count the failed attempts too, so
    // the pause can be measured.
    watchWrites(AtomicFile::Step::RENAME);
    store()->setIntegerForKey("lastday", 100);
    sftest::LogCapture log;
    director->mainLoop(1.0f / 60);
    EXPECT_EQ(writes, 1);
    // A failing disk is left alone for RETRY_FRAMES frames: the count stays at 1 although the
    // change is still pending.
    for (int frame = 0; frame < SettingsStore::RETRY_FRAMES; ++frame) director->mainLoop(1.0f / 60);
    EXPECT_EQ(writes, 1);
    watchWrites();
    // The first frame after the pause tries again by itself, with no new set to prompt it.
    director->mainLoop(1.0f / 60);
    EXPECT_EQ(writes, 2);
    EXPECT_FALSE(store()->isDirty());
    EXPECT_EQ(log.lines.size(), 1u);
}

// Text in which nothing reads as settings: the file is moved aside whole.
TEST_F(SettingsStoreTest, FileThatIsNoSettingsFileIsSetAsideAndTheStoreStartsEmpty) {
    // The last text has the right root, but its one entry is malformed and the root is not closed,
    // so not a single entry can be salvaged.
    const std::string texts[] = {
        "",
        "not xml at all",
        "<prefs version=\"1\"><int key=\"a\" value=\"1\"/></prefs>",
        "<settings version=\"1\"><int key=\"a\" value=\"1.5\"/>",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        sftest::TempDir folder;
        folder.write(SettingsStore::FILE_NAME, text);
        sftest::LogCapture log;
        SettingsStore::reset();
        store()->setDirectory(folder.path());
        EXPECT_FALSE(store()->hasKey("a"));
        ASSERT_EQ(log.lines.size(), 1u);
        std::vector<std::string> names = folder.names();
        // One name in the folder means the file was moved and not copied: no settings file is left
        // until the next save.
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind("settings.xml.corrupt-", 0), 0u) << names[0];
        EXPECT_EQ(folder.read(names[0]), text);
        EXPECT_NE(log.lines[0].find(folder / SettingsStore::FILE_NAME), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(folder / names[0]), std::string::npos) << log.lines[0];
    }
}

// One damaged part costs only itself: every other entry is kept, a copy of the file as it
// was stays aside, and each damaged part gets a line of its own.
TEST_F(SettingsStoreTest, DamagedFileKeepsEveryEntryThatReads) {
    // A sound entry put beside each kind of damage. It must survive, and its text is searched for
    // again in the file written afterwards.
    const std::string good = "<int key=\"good\" value=\"7\"/>";
    struct Case {
        std::string text;
        const char* damage;  // in the second line
    };
    const Case cases[] = {
        {"<settings version=\"2\">" + good + "</settings>", "the version \"2\" is unknown"},
        {"<settings version=\"1\">" + good, "bad XML"},
        {"<settings version=\"1\">" + good + "<colour key=\"a\" value=\"red\"/></settings>",
         "(key \"a\") has the unknown type \"colour\""},
        {"<settings version=\"1\">" + good + "<int key=\"a\" value=\"1.5\"/></settings>",
         "(key \"a\") has a malformed int value"},
        {"<settings version=\"1\">" + good + "<int key=\"a\" value=\"99999999999\"/></settings>", "malformed int"},
        {"<settings version=\"1\">" + good + "<bool key=\"a\" value=\"yes\"/></settings>", "malformed bool"},
        {"<settings version=\"1\">" + good + "<int key=\"a\"/></settings>", "lacks a key or a value"},
        {"<settings version=\"1\">" + good + "<string key=\"a\" value=\"bad \\q\"/></settings>", "malformed string"},
        {"<settings version=\"1\">\n<int key=\"a\" value=\"1\"/?\n" + good + "\n</settings>",
         "bad XML (XML_ERROR_PARSING_ELEMENT on line 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        sftest::TempDir folder;
        folder.write(SettingsStore::FILE_NAME, c.text);
        sftest::LogCapture log;
        SettingsStore::reset();
        store()->setDirectory(folder.path());
        // In the last case the bad element comes before the good one, so reading has to go on past
        // a parse error and not merely keep what came before it.
        EXPECT_EQ(store()->getIntegerForKey("good"), 7);
        // A malformed entry counts as absent instead of being read in part: "1.5" stored as an int
        // does not become 1.
        EXPECT_EQ(store()->getIntegerForKey("a", -1), -1);
        ASSERT_GE(log.lines.size(), 2u);
        EXPECT_NE(log.lines[0].find("is damaged; the entries that read are kept"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[1].find(c.damage), std::string::npos) << log.lines[1];
        std::vector<std::string> names = folder.names();
        std::sort(names.begin(), names.end());
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(folder.read(names[1]), c.text);  // "settings.xml.corrupt-..." sorts after
        // A salvage leaves the store dirty, so the next flush replaces the damaged file even if
        // the game sets nothing.
        EXPECT_TRUE(store()->isDirty());
        ASSERT_TRUE(store()->flush());
        EXPECT_NE(folder.read(SettingsStore::FILE_NAME).find(good), std::string::npos);
    }
}

// A cut file keeps all it holds up to the cut.
TEST_F(SettingsStoreTest, TruncatedFileKeepsTheEntriesBeforeTheCut) {
    for (int i = 0; i < 20; ++i) store()->setIntegerForKey("item_" + std::to_string(100 + i), i);
    // The first save in this folder, so there is no previous generation. With one, the failed
    // checksum would bring that back and the salvage tested here would not run.
    ASSERT_TRUE(store()->flush());
    const std::string good = dir.read(SettingsStore::FILE_NAME);
    // Falls inside the key attribute of the eleventh entry. Entries are written in key order, so
    // item_100 to item_109 lie before the cut and i < 10 marks the survivors.
    const size_t cut = good.find("item_110");
    dir.write(SettingsStore::FILE_NAME, good.substr(0, cut));
    sftest::LogCapture log;
    reload();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(store()->hasKey("item_" + std::to_string(100 + i)), i < 10) << i;
    EXPECT_EQ(log.lines.size(), 3u);  // damaged; bad XML; the cut entry
}

// Every single flipped bit of a real file, in two places of each byte: at most the entry
// the byte lies in is lost or changed, and the one whose key a changed key now names.
TEST_F(SettingsStoreTest, AFlippedByteCostsAtMostTheEntryItLiesIn) {
    for (int level = 1; level <= 12; ++level) store()->setIntegerForKey("star_" + std::to_string(level), level % 4);
    store()->setBoolForKey("sound_effect_on", true);
    store()->setStringForKey("last_login_date", "2024-05-01 09:30:00");
    store()->setDoubleForKey("volume", 0.25);
    ASSERT_TRUE(store()->flush());
    const std::string good = dir.read(SettingsStore::FILE_NAME);
    std::map<std::string, std::string> original;
    for (int level = 1; level <= 12; ++level) original["star_" + std::to_string(level)] = "";
    for (const char* key : {"sound_effect_on", "last_login_date", "volume"}) original[key] = "";
    // The values are taken as text while the undamaged store is still loaded, because the loop
    // below resets it for every damaged copy.
    for (auto& [key, value] : original) value = store()->getStringForKey(key);
    int worst = 0;
    for (size_t at = 0; at < good.size(); ++at) {
        // The first mask turns a digit into its neighbour, such as '2' into '3'; the second swaps
        // the case of a letter and turns quotes and angle brackets into control bytes.
        for (char mask : {'\x01', '\x20'}) {
            std::string damaged = good;
            damaged[at] = static_cast<char>(damaged[at] ^ mask);
            // A new folder each time, since a load may set a copy aside and a later one must not
            // find files from an earlier byte.
            sftest::TempDir folder;
            folder.write(SettingsStore::FILE_NAME, damaged);
            sftest::LogCapture log;
            SettingsStore::reset();
            store()->setDirectory(folder.path());
            int lost = 0;
            for (const auto& [key, value] : original) lost += store()->getStringForKey(key, "?") != value;
            worst = std::max(worst, lost);
            // Two, because a changed key can cost two entries: star_2 turned into star_3 leaves
            // star_2 missing and may also displace the real star_3.
            EXPECT_LE(lost, 2) << "byte " << at << " ^ " << int(mask) << ":\n" << damaged;
        }
    }
    // Guards the test itself: if no flip had changed a value, the limit above would hold without
    // proving anything.
    EXPECT_GE(worst, 1);
}

TEST_F(SettingsStoreTest, SetAsideNeverOverwritesAnEarlierCopy) {
    for (const char* text : {"first bad", "second bad"}) {
        dir.write(SettingsStore::FILE_NAME, text);
        sftest::LogCapture log;
        reload();
    }
    store()->setIntegerForKey("cur_role", 2);
    ASSERT_TRUE(store()->flush());
    std::vector<std::string> contents;
    for (const std::string& name : dir.names()) contents.push_back(dir.read(name));
    // Sorting by content avoids relying on the names of the copies. The settings file begins with
    // '<', which sorts before letters, so it comes first.
    std::sort(contents.begin(), contents.end());
    // The two copies and the new settings file. No previous generation appears, because the bad
    // file had been moved away and the save replaced nothing.
    ASSERT_EQ(contents.size(), 3u);
    EXPECT_EQ(contents[1], "first bad");
    EXPECT_EQ(contents[2], "second bad");
    reload();
    EXPECT_EQ(store()->getIntegerForKey("cur_role"), 2);
}

TEST_F(SettingsStoreTest, SetDirectoryWritesPendingChangesFirst) {
    sftest::TempDir other;
    const std::string created = other / "new/folder";
    store()->setIntegerForKey("in_first", 1);
    // The folder does not exist yet and has to be created on the way. in_first goes to the old
    // folder before the switch, and the entries in memory are then replaced by those of the new
    // one.
    store()->setDirectory(created);
    EXPECT_EQ(store()->getFilePath(), created + "/" + SettingsStore::FILE_NAME);
    EXPECT_FALSE(store()->hasKey("in_first"));
    store()->setIntegerForKey("in_second", 2);
    store()->setDirectory(dir.path());
    // No flush() was called in this test, so the value can be here only because changing the
    // directory wrote it.
    EXPECT_EQ(store()->getIntegerForKey("in_first"), 1);
    EXPECT_FALSE(store()->hasKey("in_second"));
    store()->setDirectory(created);
    EXPECT_EQ(store()->getIntegerForKey("in_second"), 2);
}

TEST_F(SettingsStoreTest, LeftoverTemporaryFilesAreRemovedOnLoad) {
    // Placed after SetUp has already loaded the folder, so it is the reload below that has to find
    // them. Both generations leave temporary files under their own names.
    dir.write("settings.xml.tmp-Ab12Cd", "half a write");
    dir.write("settings.xml.previous.tmp-Ef34Gh", "half a write of the previous save");
    dir.write("notes.txt", "mine");
    reload();
    // An exact match: both leftovers are gone, the unrelated file stays, and loading a folder
    // without a save does not create one.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"notes.txt"});
}

}  // namespace
