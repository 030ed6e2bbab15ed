/*
 * Keeps the settings in memory as a typed map, loads them on first use and saves them at the end
 * of a frame when something has changed. Lookups and changes go through ensureLoaded; a change
 * sets _dirty, and the frame-end hook then calls flush, waiting some frames after a failed try.
 * After a save, the text it replaced goes to a second file, the previous generation, which loading
 * falls back on when the main file is missing, unusable or fails its checksum. Before a bad file
 * can be overwritten, the store tries to move or copy it to a new name. _entries, _savedText and
 * _dirty tie loading and saving together.
 */
#include "engine/io/SettingsStore.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/io/DecimalText.h"
#include "engine/io/FileReader.h"
#include "engine/io/SettingsChecksum.h"

namespace eng {

namespace {
using Value = SettingsFormat::Value;

// A local static is made on first use, so the store does not depend on the order in which globals
// are initialised.
std::unique_ptr<SettingsStore>& instance() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

// The value as a number, or nothing when it has none (text that is not wholly a number).
std::optional<double> numberOf(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Lets values kept as text answer number and bool lookups: "true" gives 1, "12" gives 12,
        // and "12px" gives nothing because the read must reach the end.
        if (*text == "true" || *text == "false") return *text == "true" ? 1.0 : 0.0;
        double number = 0;
        const char* end = text->data() + text->size();
        auto [ptr, error] = DecimalText::read(text->data(), end, number);
        if (error != std::errc() || ptr != end) return std::nullopt;
        return number;
    }
    // The string case has returned above, but visit must compile for every alternative, and a
    // string has no cast to double.
    return std::visit([](const auto& v) -> std::optional<double> {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return std::nullopt;
        else return static_cast<double>(v);
    }, value);
}

// Casting a double outside int's range is undefined, so callers test here first. The cast drops
// the fraction, which is why the limits are widened by one: 2147483647.5 fits and becomes
// 2147483647, while 2147483648 does not.
bool fitsInt(double number) {
    return std::isfinite(number) && number > std::numeric_limits<int>::min() - 1.0 &&
           number < std::numeric_limits<int>::max() + 1.0;
}

// lstat does not follow links, so a symbolic link with a missing target still counts as a taken
// name.
bool exists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// "settings.xml.corrupt-<time>", with "-2", "-3", ... when that name is taken already.
std::string asideName(const std::string& path) {
    // The time is in whole seconds, so two files put aside within the same second need the
    // counter.
    std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string name = base;
    for (int n = 2; exists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Copies the file as it is next to it; says where, or why there is no copy.
std::string keepCopy(const std::string& path) {
    std::string aside = asideName(path);
    std::error_code error;
    // Without an overwrite option, copy_file fails on an existing target instead of replacing it.
    // The error_code form reports a failure rather than throwing; the result is a clause for the
    // caller's log line.
    std::filesystem::copy_file(path, aside, error);
    return error ? "no copy of it could be made: " + error.message() : "a copy of it is \"" + aside + "\"";
}

// Absolute, with a trailing slash; "" is the user's data folder.
std::string asFolder(const std::string& dir) {
    if (dir.empty()) return FileReader::getInstance()->getWritablePath();
    std::error_code error;
    std::string folder = std::filesystem::absolute(dir, error).string();
    // A failed absolute() gives an empty path, and back() below needs at least one character;
    // `dir` is known to have one here.
    if (error) folder = dir;
    return folder.back() == '/' ? folder : folder + '/';
}
}  // namespace

SettingsStore* SettingsStore::getInstance() {
    if (!instance()) instance().reset(new SettingsStore());
    return instance().get();
}

void SettingsStore::reset() { instance().reset(); }

SettingsStore::SettingsStore() {
    // Once per process: the hook outlives any one store, which reset() may replace.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    // The hook looks the store up at each call; a captured `this` would dangle once reset() had
    // destroyed that store.
    Director::getInstance()->addFrameEndHook([] { SettingsStore::getInstance()->onFrameEnd(); });
}

void SettingsStore::onFrameEnd() {
    // The retry countdown moves only when this method runs, so ticking is asked for while a change
    // is unsaved, before the early return below.
    if (_dirty) Director::getInstance()->keepTicking();
    // Only the frame-end save waits; a direct call to flush() tries at once.
    if (_retryWait > 0) {
        --_retryWait;
        return;
    }
    flush();
}

// The pointer leads into _entries: it survives other keys being added, but not the erasing of its
// own key or a change of folder.
const Value* SettingsStore::find(const std::string& key) {
    ensureLoaded();
    auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
}

std::optional<int> SettingsStore::findInteger(const std::string& key) {
    const Value* value = find(key);
    if (!value) return std::nullopt;
    // Other kinds go through double and lose their fraction: a float 3.9 reads as 3, the string
    // "12" as 12. What does not fit an int counts as not found.
    if (const int* exact = std::get_if<int>(value)) return *exact;
    std::optional<double> number = numberOf(*value);
    if (!number || !fitsInt(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<bool> SettingsStore::findBool(const std::string& key) {
    const Value* value = find(key);
    std::optional<double> number = value ? numberOf(*value) : std::nullopt;
    // NaN compares unequal to 0 and would read as true without this test.
    if (!number || std::isnan(*number)) return std::nullopt;
    return *number != 0;
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) {
    return findInteger(key).value_or(defaultValue);
}

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) {
    return findBool(key).value_or(defaultValue);
}

// Any kind has a text form, so the default is given only for an absent key.
std::string SettingsStore::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const Value* value = find(key);
    return value ? SettingsFormat::toText(*value) : defaultValue;
}

float SettingsStore::getFloatForKey(const std::string& key, float defaultValue) {
    const Value* value = find(key);
    if (!value) return defaultValue;
    // A stored float is returned as it is; other kinds are narrowed from double.
    if (const float* exact = std::get_if<float>(value)) return *exact;
    std::optional<double> number = numberOf(*value);
    return number ? static_cast<float>(*number) : defaultValue;
}

// A stored float is widened without rounding back to its short decimal form, so 0.1f reads as
// about 0.10000000149.
double SettingsStore::getDoubleForKey(const std::string& key, double defaultValue) {
    const Value* value = find(key);
    std::optional<double> number = value ? numberOf(*value) : std::nullopt;
    return number ? *number : defaultValue;
}

void SettingsStore::set(const std::string& key, Value value) {
    ensureLoaded();
    // `value` is passed as an lvalue and thus copied, so it is still intact for the comparison and
    // the move below.
    auto [slot, added] = _entries.try_emplace(key, value);
    // Equality takes in the kind as well: int 1 over bool true is a change and gets saved, since
    // the file names the type. Setting the same value again costs no write.
    if (!added && slot->second == value) return;
    slot->second = std::move(value);
    _dirty = true;
}

// In these five setters the argument's type picks the variant's alternative, and with it the
// element name in the file.
void SettingsStore::setIntegerForKey(const std::string& key, int value) { set(key, value); }
void SettingsStore::setBoolForKey(const std::string& key, bool value) { set(key, value); }
void SettingsStore::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }
void SettingsStore::setFloatForKey(const std::string& key, float value) { set(key, value); }
void SettingsStore::setDoubleForKey(const std::string& key, double value) { set(key, value); }

// This is the live map, not a copy, so later changes show through the reference.
const SettingsFormat::Entries& SettingsStore::getEntries() {
    ensureLoaded();
    return _entries;
}

bool SettingsStore::hasKey(const std::string& key) { return find(key) != nullptr; }

void SettingsStore::deleteValueForKey(const std::string& key) {
    ensureLoaded();
    // Deleting an absent key leaves the file alone.
    if (_entries.erase(key) > 0) _dirty = true;
}

bool SettingsStore::flush() {
    if (!_dirty) return true;
    std::string path = getFilePath();
    std::string text = SettingsFormat::write(_entries);
    std::string problem;
    if (!AtomicFile::write(path, text, problem, _writeHook)) {
        // A lasting failure is logged once, at its first failed try; _failing stays set until a
        // save succeeds or the folder changes.
        if (!_failing) {
            log("settings: cannot save \"%s\": %s; the changes stay in memory and will be tried again",
                path.c_str(), problem.c_str());
        }
        setFailing(true);
        // _dirty is still set, so the frame-end hook tries again when this count has run down.
        _retryWait = RETRY_FRAMES;
        return false;
    }
    _dirty = false;
    // The previous generation is touched only after the main file has been written. Should this
    // second write fail, the save still counts as done.
    retire(std::move(text));
    setFailing(false);
    if (_savedHook) _savedHook(path);
    return true;
}

void SettingsStore::setFailing(bool failing) {
    if (_failing == failing) return;
    // Set before the hook is called, so a hook that comes back into the store with the same state
    // returns at once.
    _failing = failing;
    if (_failingHook) _failingHook(failing);
}

// The new file is in place: the good one it replaced becomes the previous generation. If
// that write fails, the previous generation stays one save older; nothing is lost by it.
void SettingsStore::retire(std::string written) {
    // _savedText mirrors the main file. After saving A, B and C in turn, the main file holds C and
    // the previous one B.
    std::string replaced = std::exchange(_savedText, std::move(written));
    // Empty when no whole file was loaded, so a damaged text never replaces the previous
    // generation.
    if (replaced.empty()) return;
    std::string problem;
    if (AtomicFile::write(getPreviousPath(), replaced, problem, _writeHook)) {
        _retireFailing = false;
        return;
    }
    if (!_retireFailing) {
        log("settings: cannot keep the previous save as \"%s\": %s; the one before it stays",
            getPreviousPath().c_str(), problem.c_str());
    }
    _retireFailing = true;
}

// Before anything is loaded _directory is empty, and the path then falls in the user's data
// folder.
std::string SettingsStore::getFilePath() const {
    return (_directory.empty() ? asFolder("") : _directory) + FILE_NAME;
}

std::string SettingsStore::getPreviousPath() const {
    return (_directory.empty() ? asFolder("") : _directory) + PREVIOUS_FILE_NAME;
}

void SettingsStore::setDirectory(const std::string& dir) {
    // Must come before _directory changes, as flush() writes to the old folder; what cannot be
    // saved there is cleared below.
    if (!flush()) log("settings: unsaved changes to \"%s\" are dropped", getFilePath().c_str());
    _entries.clear();
    _savedText.clear();
    _dirty = _failing = _retireFailing = false;
    _retryWait = 0;
    _directory = asFolder(dir);
    std::error_code error;
    std::filesystem::create_directories(_directory, error);
    if (error) {
        log("settings: cannot create the folder \"%s\": %s", _directory.c_str(), error.message().c_str());
    }
    // Without this, the first lookup would run ensureLoaded() and go back to the user's data
    // folder.
    _loaded = true;
    load();
}

void SettingsStore::ensureLoaded() {
    if (_loaded) return;
    // The file is read once, whatever load() finds; after that only setDirectory() loads again.
    _loaded = true;
    _directory = asFolder("");
    load();
}

void SettingsStore::load() {
    std::string path = getFilePath();
    AtomicFile::removeLeftovers(path);
    AtomicFile::removeLeftovers(getPreviousPath());
    std::string text;
    int error = FileReader::readPath(path, text);
    // A missing file is no damage: on a first start neither file exists, and the store begins
    // empty without a log line.
    if (error == ENOENT) {
        if (readPrevious()) {
            log("settings: \"%s\" is missing; the previous save \"%s\" is read", path.c_str(),
                getPreviousPath().c_str());
        }
        return;
    }
    std::string problem;
    std::vector<std::string> damage;
    if (error != 0) {
        setAside(path, std::string("cannot be read: ") + std::strerror(error));
    } else if (SettingsChecksum::check(text) == SettingsChecksum::Check::BAD) {
        loadSealFailed(path, text);
    } else if (!SettingsFormat::read(text, _entries, damage, problem)) {
        setAside(path, "cannot be parsed: " + problem);
    } else if (!damage.empty()) {
        keepDamagedCopy(path, damage);
    } else {
        // Only a file that read without damage is remembered, and so only such a text can become
        // the previous generation.
        _savedText = std::move(text);
    }
}

// A file whose checksum fails is not merged: what reads of it may be changed values. The
// previous generation is read whole instead; only without a good one is the damaged file
// read entry by entry.
void SettingsStore::loadSealFailed(const std::string& path, const std::string& text) {
    std::string previous = getPreviousPath();
    if (!readPrevious()) {
        std::vector<std::string> damage;
        std::string problem;
        if (!SettingsFormat::read(text, _entries, damage, problem)) {
            return setAside(path, "cannot be parsed: " + problem);
        }
        return keepDamagedCopy(path, damage,
                               "fails its checksum and the previous save \"" + previous + "\" is missing or damaged");
    }
    // The file stays at its path, where the next flush overwrites it, so this copy is what remains
    // of it.
    std::string copy = keepCopy(path);
    log("settings: \"%s\" fails its checksum; the previous save \"%s\" is read instead (the last save's changes are "
        "lost), %s",
        path.c_str(), previous.c_str(), copy.c_str());
    _dirty = true;
}

// The previous generation, whole, in place of what memory holds; false (and nothing
// changed) when it is missing or does not read whole.
bool SettingsStore::readPrevious() {
    std::string text;
    if (FileReader::readPath(getPreviousPath(), text) != 0) return false;
    if (SettingsChecksum::check(text) == SettingsChecksum::Check::BAD) return false;
    SettingsFormat::Entries entries;
    std::vector<std::string> damage;
    std::string problem;
    // Stricter than load(): a single damaged entry refuses the whole file, because this is the
    // fallback and is not salvaged.
    if (!SettingsFormat::read(text, entries, damage, problem) || !damage.empty()) return false;
    _entries = std::move(entries);
    // The next save thus writes this same text back as the previous generation, so the known good
    // state outlasts that save.
    _savedText = std::move(text);
    // The main file is missing or bad at this point and has to be written again even if no setting
    // changes.
    _dirty = true;
    return true;
}

// The entries that read are kept and written back at the next flush; the file as it was
// stays next to it, for whoever wants to look at what was lost.
void SettingsStore::keepDamagedCopy(const std::string& path, const std::vector<std::string>& damage,
                                    const std::string& reason) {
    std::string copy = keepCopy(path);
    log("settings: \"%s\" %s; the entries that read are kept, %s", path.c_str(), reason.c_str(), copy.c_str());
    for (const std::string& part : damage) {
        log("settings: \"%s\": %s; what it held reads as its default", path.c_str(), part.c_str());
    }
    // Makes the next flush replace the damaged file even when no setting changes. _savedText stays
    // empty here, so that flush leaves the previous generation alone.
    _dirty = true;
}

// A file that holds nothing usable goes aside whole; the previous generation, when good,
// takes its place.
void SettingsStore::setAside(const std::string& path, const std::string& problem) {
    _entries.clear();
    std::string aside = asideName(path);
    // Moving the file frees its path, so the next start does not meet the same bad file again.
    bool moved = std::rename(path.c_str(), aside.c_str()) == 0;
    std::string where = moved ? "moved to \"" + aside + "\"" : std::string("could not move it aside (") +
                                                                    std::strerror(errno) + ")";
    std::string previous = getPreviousPath();
    std::string next =
        readPrevious() ? "the previous save \"" + previous + "\" is read instead" : std::string("starting from defaults");
    log("settings: \"%s\" %s; %s, %s", path.c_str(), problem.c_str(), where.c_str(), next.c_str());
}

}  // namespace eng
