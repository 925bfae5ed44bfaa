/*
 * Feeds made-up mouse, touch, wheel, key and quit events through SDL's own queue and checks what
 * the engine makes of them. A test pushes events, runs a frame so that they are taken from the
 * queue, then reads Input or the engine's quit flag. Presses, releases and wheel turns belong to
 * the frame that took them in, so they are checked before the next one runs.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

using namespace engine;

namespace {

// Window events as SDL delivers them (pushed into its queue) reach Input and the engine.
class WindowEvents : public ::testing::Test {
 protected:
  Engine e;
  // This initialiser uses the engine, so e has to be declared above it. The 400 by 200 size turns
  // touch shares into pixels: (0.5, 0.25) becomes (200, 50).
  RenderSystem* render = e.AddSystem<RenderSystem>(
      RenderSettings{.backend = RenderSettings::Backend::Offscreen, .width = 400, .height = 200});

  // SDL_PushEvent copies the event and returns 1 when it was queued; 0 means a filter dropped it
  // and a negative value is an error.
  void Push(SDL_Event ev) { ASSERT_EQ(SDL_PushEvent(&ev), 1); }
  void Mouse(Uint32 type, int x, int y) {
    SDL_Event ev{};
    ev.type = type;
    ev.button.button = SDL_BUTTON_LEFT;
    // SDL marks mouse events it makes from touches with SDL_TOUCH_MOUSEID; 0 is a different id, so
    // this counts as a real mouse.
    ev.button.which = 0;
    ev.button.x = x;
    ev.button.y = y;
    Push(ev);
  }
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event ev{};
    ev.type = type;
    ev.tfinger.fingerId = id;
    ev.tfinger.x = x;
    ev.tfinger.y = y;
    Push(ev);
  }
};

TEST_F(WindowEvents, MouseAndTouchBothDriveThePointer) {
  ASSERT_TRUE(render->ok());
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
  e.RunFrame();
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_EQ(Input::pointerPosition(), Vec2(100, 50));
  Mouse(SDL_MOUSEBUTTONUP, 120, 60);
  e.RunFrame();
  EXPECT_TRUE(Input::pointerUp());
  EXPECT_FALSE(Input::pointerHeld());

  // Touch: normalised coordinates become window pixels; a second finger is ignored.
  Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
  Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
  e.RunFrame();
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_EQ(Input::pointerPosition(), Vec2(200, 50));
  Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f);
  Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f);
  e.RunFrame();
  EXPECT_TRUE(Input::pointerHeld());
  EXPECT_EQ(Input::pointerPosition(), Vec2(100, 100));
  // Lifting the second finger must not release the pointer, which belongs to finger 7.
  Finger(SDL_FINGERUP, 8, 0.1f, 0.1f);
  e.RunFrame();
  EXPECT_TRUE(Input::pointerHeld());
  Finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
  e.RunFrame();
  EXPECT_TRUE(Input::pointerUp());
}

// Gestures read every finger; the first one is also the pointer.
TEST_F(WindowEvents, EveryFingerIsATouchInWindowPixels) {
  ASSERT_TRUE(render->ok());
  Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
  Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
  e.RunFrame();
  ASSERT_EQ(Input::state().touches().size(), 2u);
  EXPECT_EQ(Input::state().touches()[0].finger, 7);
  EXPECT_EQ(Input::state().touches()[1].position, Vec2(360, 180));
  Finger(SDL_FINGERMOTION, 8, 0.1f, 0.5f);
  Finger(SDL_FINGERUP, 7, 0.5f, 0.25f);
  e.RunFrame();
  // Finger 7 is gone and finger 8 has moved up to index 0, so a touch is known by its finger id,
  // not its place in the list.
  ASSERT_EQ(Input::state().touches().size(), 1u);
  EXPECT_EQ(Input::state().touches()[0].position, Vec2(40, 100));
  // The pointer went up with finger 7; the finger still down does not take it over.
  EXPECT_FALSE(Input::pointerHeld());
  Finger(SDL_FINGERUP, 8, 0.1f, 0.5f);
  Finger(SDL_FINGERMOTION, 9, 0.2f, 0.2f);  // a finger never seen down is no touch
  e.RunFrame();
  EXPECT_TRUE(Input::state().touches().empty());
}

TEST_F(WindowEvents, WheelTurnsAddUpForOneFrameWhicheverWayTheSystemScrolls) {
  ASSERT_TRUE(render->ok());
  auto wheel = [this](int x, int y, Uint32 direction) {
    SDL_Event ev{};
    ev.type = SDL_MOUSEWHEEL;
    ev.wheel.x = x;
    ev.wheel.y = y;
    ev.wheel.direction = direction;
    Push(ev);
  };
  wheel(0, -1, SDL_MOUSEWHEEL_NORMAL);
  wheel(1, -2, SDL_MOUSEWHEEL_NORMAL);
  e.RunFrame();
  // Both turns arrive in one frame and are summed: (0, -1) + (1, -2) = (1, -3).
  EXPECT_EQ(Input::wheel(), Vec2(1, -3));
  e.RunFrame();
  EXPECT_EQ(Input::wheel(), Vec2(0, 0)) << "a turn counts in its own frame only";
  // A system that scrolls "naturally" reports turns flipped; they are turned back.
  wheel(0, 2, SDL_MOUSEWHEEL_FLIPPED);
  e.RunFrame();
  EXPECT_EQ(Input::wheel(), Vec2(0, -2));
}

TEST_F(WindowEvents, KeysArriveByPositionAndClosingQuits) {
  ASSERT_TRUE(render->ok());
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  // Just the scancode is filled in and the key symbol stays zero, so the key must be recognised by
  // its position.
  key.key.keysym.scancode = SDL_SCANCODE_SPACE;
  Push(key);
  e.RunFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  key.type = SDL_KEYUP;
  Push(key);
  e.RunFrame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(e.quitRequested());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  e.RunFrame();
  EXPECT_TRUE(e.quitRequested());
}

}  // namespace
