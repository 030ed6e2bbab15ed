#include "tests/support/TestEnvironment.h"

#include "engine/base/Assert.h"

namespace sftest {

void TestEnvironment::SetUp() {
    eng::setAssertHandler([](const char* file, int line, const std::string& message) {
        ADD_FAILURE_AT(file, line) << "engine assertion: " << message;
    });
}

}  // namespace sftest
