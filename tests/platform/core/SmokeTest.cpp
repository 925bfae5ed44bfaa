/*
 * Runs an engine with nothing added to it for three frames and checks the frame count.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

TEST(EngineSmoke, RunsFrames) {
  engine::Engine e;
  e.RunFrames(3);
  EXPECT_EQ(e.frameCount(), 3);
}
