// A long run without a sound device or without drawing keeps its memory: the silent output keeps
// only recent calls, and destroyed renderers leave no slots behind when nothing draws.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

TEST(LongRunMemory, TheSilentOutputKeepsOnlyRecentCalls) {
  Engine e;
  NullAudioBackend& rec = *e.AddSystem<AudioSystem>()->recorder();
  AudioSource* source = GameObject::Create("Thuds")->AddComponent<AudioSource>();
  auto clip = AudioClip::FromFloats("thud", std::vector<float>(100, 0.5f));
  e.RunFrames(1);
  for (int game = 0; game < 1000; ++game) {
    for (int hit = 0; hit < 40; ++hit) source->PlayOneShot(clip, 1.0f);
    e.RunFrames(1);
  }
  EXPECT_LE(rec.calls().size(), 2 * NullAudioBackend::kKeptCalls);
  EXPECT_GE(rec.calls().size(), NullAudioBackend::kKeptCalls);
  EXPECT_GE(rec.droppedCalls() + static_cast<int64_t>(rec.calls().size()), 40000) << "every call was counted";
  EXPECT_EQ(rec.calls().back().op, AudioOp::PlayOneShot) << "the newest call is kept";
}

TEST(LongRunMemory, DestroyedRenderersLeaveNoSlotsWhenNothingDraws) {
  Engine e;  // no render system: headless play
  const size_t before = Renderer::RegisteredSlots();
  for (int game = 0; game < 2000; ++game) {
    GameObject* dummy = GameObject::Create("Dummy");
    for (int part = 0; part < 11; ++part) GameObject::Create("Part", dummy)->AddComponent<SpriteRenderer>();
    Object::Destroy(dummy);
    e.RunFrames(1);
  }
  EXPECT_LT(Renderer::RegisteredSlots(), before + 200);
}
