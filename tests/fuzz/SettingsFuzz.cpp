// The settings file: whatever reads is written, and reading that again changes nothing; the
// checksum never fails on what the game wrote, and any input can be checked.
#include <cstdlib>
#include <vector>

#include "engine/io/SettingsChecksum.h"
#include "engine/io/SettingsFormat.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::SettingsFormat::Entries entries;
    std::vector<std::string> damage;
    std::string problem;
    const std::string input = fuzz::text(data, size);
    eng::SettingsChecksum::check(input);
    if (!eng::SettingsFormat::read(input, entries, damage, problem)) return 0;
    const std::string written = eng::SettingsFormat::write(entries);
    if (eng::SettingsChecksum::check(written) != eng::SettingsChecksum::Check::GOOD) std::abort();
    eng::SettingsFormat::Entries again;
    std::vector<std::string> damageAgain;
    // A file the game wrote reads whole, and writes the same bytes.
    if (!eng::SettingsFormat::read(written, again, damageAgain, problem) || !damageAgain.empty()) std::abort();
    if (eng::SettingsFormat::write(again) != written || again.size() != entries.size()) std::abort();
    return 0;
}
