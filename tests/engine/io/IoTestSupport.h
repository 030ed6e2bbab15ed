#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace sftest {

// A fresh folder under /tmp, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/sugarfall-io-XXXXXX";
        const char* made = mkdtemp(pattern);
        _path = made ? std::string(made) + "/" : std::string();
    }
    ~TempDir() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // With a trailing slash.
    const std::string& path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + name; }

    // Writes `data` to `name` below the folder, making the folders on the way.
    void write(const std::string& name, const std::string& data) const {
        std::filesystem::path file(_path + name);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << data;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(_path + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            found.push_back(entry.path().filename().string());
        }
        return found;
    }

private:
    std::string _path;
};

// Collects the engine's log lines while it lives.
class LogCapture {
public:
    LogCapture() : _previous(eng::setLogSink([this](const std::string& line) { lines.push_back(line); })) {}
    ~LogCapture() { eng::setLogSink(_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    eng::LogSink _previous;
};

}  // namespace sftest
