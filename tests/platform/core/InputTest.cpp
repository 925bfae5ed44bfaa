// Keys and the pointer as a frame sees them.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace {

using engine::Input;
using engine::KeyCode;

TEST(Input, DownAndUpHoldForExactlyOneFrame) {
  engine::Engine e;
  e.input().QueueKey(KeyCode::Space, true);
  e.input().QueuePointer({100, 50}, true);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space)) << "queued events wait for the next frame";
  e.RunFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_EQ(Input::pointerPosition(), (engine::Vec2{100, 50}));
  e.RunFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::pointerDown());
  EXPECT_TRUE(Input::pointerHeld());

  e.input().QueueKey(KeyCode::Space, false);
  e.input().QueuePointerMove({120, 60});
  e.input().QueuePointer({130, 70}, false);
  e.RunFrame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::pointerUp());
  EXPECT_EQ(Input::pointerPosition(), (engine::Vec2{130, 70}));
  e.RunFrame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::pointerUp());

  // A tap inside one frame still counts as down and up in that frame.
  e.input().QueueKey(KeyCode::R, true);
  e.input().QueueKey(KeyCode::R, false);
  e.RunFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::R));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::R));
  EXPECT_FALSE(Input::GetKey(KeyCode::R));

  // A key code outside the table reads as never pressed instead of past the end.
  e.input().QueueKey(KeyCode::Count, true);
  e.RunFrame();
  EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

}  // namespace
