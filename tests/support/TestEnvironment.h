#pragma once

#include <gtest/gtest.h>

namespace sftest {

// Process-wide set-up for every suite: the engine's assert handler turns a tripped
// assertion into a test failure instead of an abort.
class TestEnvironment : public testing::Environment {
public:
    void SetUp() override;
};

}  // namespace sftest
