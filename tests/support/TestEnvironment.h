#pragma once

#include <gtest/gtest.h>

#include <string>

namespace sftest {

// Process-wide set-up for every suite: the engine's assert handler turns a tripped
// assertion into a test failure instead of an abort, and the user's data folder points at
// a temporary folder so that no test ever touches a real save.
class TestEnvironment : public testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

private:
    std::string _dataHome;
};

}  // namespace sftest
