// The end-of-game firework: five seconds of sparks that keep time running at normal speed.
#include <gtest/gtest.h>

#include "hazards/FireworkScript.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/ParticleUpdateSystem.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {
// The picture hangs under the firework, but the sparks are a separate object that starts inactive
// and does not play by itself, so anything seen of them comes from the firework's own calls.
struct FireworkTest : ::testing::Test {
  Engine e;
  game::FireworkScript* firework = nullptr;
  ParticleSystem* sparks = nullptr;
  SpriteRenderer* picture = nullptr;
  GameObject* display = nullptr;

  void SetUp() override {
    e.AddSystem<ParticleUpdateSystem>();
    GameObject* root = GameObject::Create("Firework");
    root->transform().setPosition(Vec3(4, 6, 0));
    display = GameObject::Create("Display", root);
    picture = display->AddComponent<SpriteRenderer>();
    picture->setEnabled(false);
    sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->playOnAwake = false;
    // At 200 a second a single frame brings about 3 sparks, enough for a test to see them after
    // one frame.
    sparks->rateOverTime = 200;
    sparks->looping = true;
    sparks->gameObject().SetActive(false);
    firework = root->AddComponent<game::FireworkScript>();
    firework->fireWork = sparks;
    firework->spr = picture;
    firework->FireworkObj = display;
    e.RunFrame();
  }
};
}  // namespace

TEST_F(FireworkTest, StartedWhileTimeIsFrozenItPlaysByRealTimeAndReleasesTime) {
  // With the scale at 0 no game time passes, so sparks or a timer driven by it would stand still
  // for good.
  Time::setTimeScale(0);
  firework->_Play();
  EXPECT_TRUE(sparks->gameObject().activeSelf());
  // The sparks are not a child of the firework, so starting it has to move them to its place.
  EXPECT_EQ(sparks->transform().position(), Vec3(4, 6, 0));
  EXPECT_TRUE(picture->enabled());
  e.RunFrame();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_GT(sparks->particleCount(), 0) << "moved on by the frame's real time";
  EXPECT_GT(firework->timer, 0.0f);
}

TEST_F(FireworkTest, EndsAfterFiveSecondsAndSwitchesItsDisplayOff) {
  firework->_Play();
  // 299 frames are just short of five seconds and the two after them reach 5.02, so the end is
  // pinned to within two frames.
  e.RunFrames(299);  // 4.98 s
  EXPECT_TRUE(firework->play);
  EXPECT_TRUE(display->activeSelf());
  e.RunFrames(2);
  EXPECT_FALSE(firework->play);
  EXPECT_FALSE(display->activeSelf());
  EXPECT_EQ(firework->timer, 0.0f);
}

TEST_F(FireworkTest, ResetStopsItAtOnceAndHidesThePicture) {
  firework->_Play();
  e.RunFrames(30);
  // Any value other than 1 will do: a firework still running would set it back to 1 in the next
  // frame.
  Time::setTimeScale(0.3f);
  firework->resetGO();
  EXPECT_FALSE(firework->play);
  EXPECT_FALSE(sparks->gameObject().activeSelf());
  EXPECT_FALSE(picture->enabled());
  e.RunFrame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f) << "a stopped firework leaves the time scale alone";
}
