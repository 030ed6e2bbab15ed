#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/io/SettingsFormat.h"

namespace eng {

// The player's saved settings and progress: typed values by key, kept in one file
// (settings.xml, format in SettingsFormat.h) in the user's data folder.
//
// Reads return the default when the key is absent. A value read as another type converts:
// numbers and bools into one another (a float read as int truncates; out of range or nan
// gives the default), anything into text, and text that is wholly a number (or "true" /
// "false") into a number or bool; other text reads as the default.
//
// Setters only change memory and mark the store dirty; flush() writes the whole file
// atomically. The store flushes itself at the end of every frame (a Director frame-end
// hook added on first use), so all changes of one frame cost one write; the platform
// also flushes when the app goes to the background or ends. A failed write leaves the old
// file intact, logs one line (once per run of failures) and keeps the changes dirty; the
// frame hook retries after a pause, an explicit flush() retries at once.
//
// Two generations: once a new file is in place, the good one it replaced is written to
// "settings.xml.previous" (atomically too), which retires the one before. A crash between
// the two leaves the new file and a previous one that is one save older still.
//
// The file is read on first use. A missing file is an empty store (or, when only the
// previous generation is there, that one). A file whose checksum fails is not merged: the
// previous generation is read whole instead, one log line names both, and a copy of the
// damaged file is kept aside ("settings.xml.corrupt-<unix time>"); so damage costs at most
// the last save's changes. Without a good previous generation, and for a file with no
// checksum (written before there was one), a damaged file keeps every entry that reads
// (SettingsFormat::read): a copy of it is kept aside, one log line says so and one more
// names each damaged part, whose key then reads as its default; the next flush writes what
// was kept. A file that cannot be read, or is no settings file at all, is renamed aside and
// the store starts from the previous generation, or empty, with one log line. NOTE: main
// thread only.
class SettingsStore {
public:
    static constexpr const char* FILE_NAME = "settings.xml";
    static constexpr const char* PREVIOUS_FILE_NAME = "settings.xml.previous";
    // Frames the end-of-frame hook waits after a failed write before it tries again.
    static constexpr int RETRY_FRAMES = 60;

    static SettingsStore* getInstance();
    // Forgets everything in memory without writing; the next use reads the default folder.
    static void reset();

    // The value as an int or bool, or nothing when the key is absent or its value does not
    // read as one (the getters then give their default).
    std::optional<int> findInteger(const std::string& key);
    std::optional<bool> findBool(const std::string& key);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    float getFloatForKey(const std::string& key, float defaultValue = 0);
    double getDoubleForKey(const std::string& key, double defaultValue = 0);

    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setStringForKey(const std::string& key, const std::string& value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);

    bool hasKey(const std::string& key);
    // Every key with its value, in key order (what the file holds once flushed).
    const SettingsFormat::Entries& getEntries();
    void deleteValueForKey(const std::string& key);

    // Writes the file if anything changed since the last write; true when the file is
    // up to date afterwards.
    bool flush();
    bool isDirty() const { return _dirty; }

    // Flushes pending changes to the current file, then uses `dir` (created if missing;
    // "" is the default data folder) and loads the file there.
    void setDirectory(const std::string& dir);
    std::string getFilePath() const;
    std::string getPreviousPath() const;

    // Test seam: sees (and may fail) each step of every file write. Cleared by reset().
    void setWriteHook(AtomicFile::FaultHook hook) { _writeHook = std::move(hook); }
    // Called after each write that replaced the file (and kept the one it replaced as the
    // previous generation), with its path: a browser keeps the folder only once it is copied
    // on into the page's storage. Cleared by reset().
    using SavedHook = std::function<void(const std::string& path)>;
    void setSavedHook(SavedHook hook) { _savedHook = std::move(hook); }
    // Called with true when a write fails after writes worked (the first failure of a run of
    // them), and with false when a write works again. Cleared by reset().
    using FailingHook = std::function<void(bool failing)>;
    void setFailingHook(FailingHook hook) { _failingHook = std::move(hook); }

private:
    SettingsStore();
    const SettingsFormat::Value* find(const std::string& key);
    void set(const std::string& key, SettingsFormat::Value value);
    void ensureLoaded();
    void load();
    void loadSealFailed(const std::string& path, const std::string& text);
    bool readPrevious();
    void setAside(const std::string& path, const std::string& problem);
    void keepDamagedCopy(const std::string& path, const std::vector<std::string>& damage,
                         const std::string& reason = "is damaged");
    void retire(std::string written);
    void setFailing(bool failing);
    void onFrameEnd();

    std::string _directory;  // with a trailing slash; empty until first use
    SettingsFormat::Entries _entries;
    AtomicFile::FaultHook _writeHook;
    SavedHook _savedHook;
    FailingHook _failingHook;
    // The bytes of the good generation the file holds now, which the next write retires to
    // the previous one; empty when the file holds none (missing, damaged, set aside).
    std::string _savedText;
    bool _loaded = false;
    bool _dirty = false;
    bool _failing = false;
    bool _retireFailing = false;
    int _retryWait = 0;
};

}  // namespace eng
