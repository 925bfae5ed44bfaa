/*
 * Looks up angles by name on one component that keeps its last result in temp, so the order of the
 * calls decides what a miss returns.
 */
#include <gtest/gtest.h>

#include "launch/InfoStart.h"
#include "platform/core/Engine.h"

namespace {

TEST(InfoStart, FirstExactMatchWinsAndMissesKeepTheLastAngle) {
  engine::Engine e;
  auto* info = engine::GameObject::Create("Info")->AddComponent<game::InfoStart>();
  info->infoStarts = {{"sit", 30}, {"lie", -90}, {"sit", 45}};
  EXPECT_FLOAT_EQ(info->_getInfo("nothing"), 0.0f);  // before any hit
  // The later "sit" with 45 is not reached.
  EXPECT_FLOAT_EQ(info->_getInfo("sit"), 30.0f);
  EXPECT_FLOAT_EQ(info->_getInfo("Sit"), 30.0f);  // case-sensitive miss: last angle
  EXPECT_FLOAT_EQ(info->_getInfo("lie"), -90.0f);
  EXPECT_FLOAT_EQ(info->_getInfo(""), -90.0f);
  EXPECT_FLOAT_EQ(info->temp, -90.0f);
}

}  // namespace
