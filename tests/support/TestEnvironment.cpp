#include "tests/support/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Assert.h"

namespace sftest {

void TestEnvironment::SetUp() {
    eng::setAssertHandler([](const char* file, int line, const std::string& message) {
        ADD_FAILURE_AT(file, line) << "engine assertion: " << message;
    });
    // No sound card and no display are needed; a test that wants a real one sets its own.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    char pattern[] = "/tmp/sugarfall-test-data-XXXXXX";
    if (char* dir = mkdtemp(pattern)) {
        _dataHome = dir;
        setenv("XDG_DATA_HOME", dir, 1);
    }
}

void TestEnvironment::TearDown() {
    if (_dataHome.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(_dataHome, ignored);
}

}  // namespace sftest
