/*
 * Starts the test program, registering the process-wide environment before the run; GoogleTest
 * takes ownership of it.
 */
#include <gtest/gtest.h>

#include "tests/support/TestEnvironment.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new sftest::TestEnvironment());
    return RUN_ALL_TESTS();
}
