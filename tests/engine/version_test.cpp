/*
 * Checks that the engine reports a version string with text in it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/version.h"

TEST(EngineVersion, IsSet) { EXPECT_FALSE(std::string(engine::version()).empty()); }
