/*
 * Runs particle emitters on the simulated clock and checks how many particles live, when an
 * emitter counts as stopped, and what it draws. The fixture registers the update system, so
 * running a frame moves the emitters on by 1/60 s, while Simulate moves one on by hand. Expected
 * counts follow from rate, burst times and lifetimes turned into frames. Positions, sizes and
 * colours are read from the sprites that Draw puts into a DrawList.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/ParticleUpdateSystem.h"
#include "platform/render/DrawList.h"

using namespace engine;

namespace {

class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override { e.AddSystem<ParticleUpdateSystem>(); }

  // A steady smoke trail: 60 a second, each living 1 s.
  ParticleSystem* Smoke() {
    auto* p = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
    p->looping = true;
    p->rateOverTime = 60;
    p->startLifetime = 1;
    return p;
  }

  Engine e;
};

TEST_F(ParticleTest, StopLetsLiveParticlesFinishWhileClearRemovesThem) {
  ParticleSystem* p = Smoke();
  e.RunFrames(30);
  ASSERT_TRUE(p->IsPlaying());
  int live = p->particleCount();
  ASSERT_GT(live, 20);

  p->Stop();
  EXPECT_FALSE(p->IsPlaying());
  // An emitter has three states: emitting, fading out after Stop with neither flag true, and
  // stopped once its last particle is gone.
  EXPECT_FALSE(p->IsStopped()) << "its particles still live";
  for (int i = 0; i < 30; ++i) {
    e.RunFrame();
    EXPECT_LE(p->particleCount(), live) << "no new particles after Stop";
    live = p->particleCount();
  }
  EXPECT_GT(live, 0) << "the youngest are half-way through their second";
  // A particle born just before Stop has lived 30 frames in the loop; 31 more take it past its 60.
  e.RunFrames(31);
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_TRUE(p->IsStopped());

  p->Play();
  e.RunFrames(30);
  ASSERT_GT(p->particleCount(), 0);
  p->Clear();
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_TRUE(p->IsPlaying()) << "Clear leaves emission running";
  e.RunFrames(5);
  EXPECT_GT(p->particleCount(), 0);

  p->Stop();
  // Stop alone would leave the emitter unstopped until its particles die; with Clear after it,
  // nothing is left to wait for.
  p->Clear();
  EXPECT_TRUE(p->IsStopped());
}

TEST_F(ParticleTest, OneShotBurstPlaysOnActivationAndReportsStoppedWhenDone) {
  GameObject* g = GameObject::Create("Dust");
  // The object is switched off before the component is added, so the burst cannot go off before it
  // is set up. The second round shows that each activation plays it again from the start.
  g->SetActive(false);  // a pooled copy waits inactive
  auto* p = g->AddComponent<ParticleSystem>();
  p->rateOverTime = 0;
  p->bursts = {{.time = 0, .count = 12}};
  p->duration = 0.2f;
  p->startLifetime = {0.4f, 0.6f};

  for (int round = 0; round < 2; ++round) {
    g->SetActive(true);
    const int64_t start = e.frameCount();
    e.RunFrame();
    EXPECT_EQ(p->particleCount(), 12) << "round " << round;
    EXPECT_TRUE(p->IsPlaying());
    bool stopped = e.RunUntil([&] { return p->IsStopped(); }, 60);
    EXPECT_TRUE(stopped);
    // The shortest life is 0.4 s, or 24 frames. The longest, 0.6 s or 36 frames, fits well within
    // the limit of 60.
    EXPECT_GE(e.frameCount() - start, 24) << "not before its particles are gone";
    g->SetActive(false);
  }
}

TEST_F(ParticleTest, SimulateAdvancesWhileTimeIsFrozenWithoutRestarting) {
  GameObject* g = GameObject::Create("Firework");
  auto* p = g->AddComponent<ParticleSystem>();
  p->rateOverTime = 0;
  p->bursts = {{.time = 0, .count = 5}, {.time = 0.5f, .count = 7}};
  p->startLifetime = 2;
  auto* sparks = GameObject::Create("Sparks", g)->AddComponent<ParticleSystem>();
  sparks->rateOverTime = 20;
  sparks->startLifetime = 2;

  Time::setTimeScale(0);
  e.RunFrames(10);
  EXPECT_EQ(p->particleCount(), 0) << "frozen time moves nothing";
  for (int i = 0; i < 36; ++i) {  // 0.6 s in frame-sized pieces, as a script does each frame
    // The arguments are the time step, whether children advance too, and whether to restart first.
    // With a restart on each call the clock would never reach the second burst at 0.5 s. Over 0.6
    // s both bursts fire, 5 + 7 = 12, and the child makes 20 * 0.6 = 12. The frame run after each
    // step adds nothing, as time is frozen.
    p->Simulate(1.0f / 60, true, false);
    e.RunFrame();
  }
  EXPECT_EQ(p->particleCount(), 12);
  EXPECT_NEAR(p->time(), 0.6f, 1e-3f);
  EXPECT_NEAR(sparks->particleCount(), 12, 1) << "children advance too";

  // From the beginning, 0.1 s reaches the burst of 5 but not the one at 0.5 s.
  p->Simulate(0.1f, false, true);
  EXPECT_EQ(p->particleCount(), 5) << "restart clears and plays from the beginning";
}

TEST_F(ParticleTest, LocalParticlesMoveWithTheEmitterWorldOnesStayBehind) {
  for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
    GameObject* g = GameObject::Create("Exhaust");
    auto* p = g->AddComponent<ParticleSystem>();
    p->rateOverTime = 0;
    p->bursts = {{.time = 0, .count = 1}};
    p->startSpeed = 0;
    p->startLifetime = 5;
    p->simulationSpace = space;
    e.RunFrame();
    // The particle was born at the origin with no speed, so any shift in x comes from the
    // emitter's move alone.
    g->transform().setPosition({10, 0, 0});
    e.RunFrame();
    DrawList list;
    p->Draw(list);
    ASSERT_EQ(list.sprites().size(), 1u);
    EXPECT_FLOAT_EQ(list.sprites()[0].position.x, space == SimulationSpace::Local ? 10.0f : 0.0f);
    Object::Destroy(g);
  }
}

TEST_F(ParticleTest, DrawsEachParticleWithGravitySizeAndColourOverLifeRepeatably) {
  auto run = [&](uint64_t seed) {
    Random::InitState(seed);
    GameObject* g = GameObject::Create("Blood");
    g->transform().setPosition({0, 5, 0});
    auto* p = g->AddComponent<ParticleSystem>();
    p->rateOverTime = 0;
    p->bursts = {{.time = 0, .count = 8}};
    p->startSpeed = {1, 3};
    p->spreadAngle = 90;
    p->startLifetime = 1;
    p->startSize = 0.1f;
    p->gravity = {0, -9.8f};
    p->sizeOverLifetime = FloatCurve::Between(1, 2);
    p->colorOverLifetime = ColorGradient::Between(Color(1, 0, 0, 1), Color(1, 0, 0, 0));
    p->setSortingOrder(200);
    e.RunFrames(31);  // half a second of life
    DrawList list;
    p->Draw(list);
    Object::Destroy(g);
    // Destruction waits for the end of a frame; this one clears the emitter away before the next
    // run starts.
    e.RunFrame();
    return list.sprites();
  };
  auto a = run(7);
  ASSERT_EQ(a.size(), 8u);
  for (const SpriteDraw& s : a) {
    // Half-way through life the size factor is 1.5, so 0.1 becomes 0.15, and alpha has fallen from
    // 1 to 0.5. The tolerances leave room for the odd frame.
    EXPECT_NEAR(s.size.x, 0.15f, 0.01f);
    EXPECT_NEAR(s.color.a, 0.5f, 0.02f);
    EXPECT_EQ(s.sortingOrder, 200);
    // The bound is the highest a particle could get: 5, plus 0.5 s at the top speed of 3, less the
    // fall of 0.5 * 9.8 * 0.25 = 1.225, plus some slack, which makes 5.325.
    EXPECT_LT(s.position.y, 5.0f + 0.5f * 3 - 0.5f * 9.8f * 0.25f + 0.05f) << "gravity pulls them down";
  }
  auto b = run(7);
  auto c = run(8);
  ASSERT_EQ(b.size(), a.size());
  EXPECT_EQ(a[3].position, b[3].position) << "same seed, same particles";
  EXPECT_NE(a[3].position, c[3].position);
}

}  // namespace
