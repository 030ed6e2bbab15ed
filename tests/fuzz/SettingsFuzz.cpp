// The settings file: whatever reads is written, and reading that again changes nothing.
#include <cstdlib>
#include <vector>

#include "engine/io/SettingsFormat.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::SettingsFormat::Entries entries;
    std::vector<std::string> damage;
    std::string problem;
    if (!eng::SettingsFormat::read(fuzz::text(data, size), entries, damage, problem)) return 0;
    const std::string written = eng::SettingsFormat::write(entries);
    eng::SettingsFormat::Entries again;
    std::vector<std::string> damageAgain;
    // A file the game wrote reads whole, and writes the same bytes.
    if (!eng::SettingsFormat::read(written, again, damageAgain, problem) || !damageAgain.empty()) std::abort();
    if (eng::SettingsFormat::write(again) != written || again.size() != entries.size()) std::abort();
    return 0;
}
