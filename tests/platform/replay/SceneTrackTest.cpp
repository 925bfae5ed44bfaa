// A live scene recorded through the scene track plays back as the renderer drew it, frame by
// frame and by jumps both ways: nested moving, turning and scaled transforms, a camera that moves
// its backdrop, tints, flips, order and sprite swaps, renderers hidden and shown, reparented,
// destroyed and made mid-way, and particles drawn among the sprites in the renderer's order.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/ParticleUpdateSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/replay/DrawTrack.h"

using namespace engine;

namespace {

// Takes each frame's world items as drawn, and the state stream, after the renderer.
struct Taker : EngineSystem {
  RenderSystem* render = nullptr;
  DrawTrackWriter writer;
  SceneTrackWriter scene;
  DrawFrame frame;
  std::vector<std::vector<SpriteDraw>> drawn;
  int order() const override { return 2000; }
  void EndFrame() override {
    std::vector<SpriteDraw> world;
    for (const auto& item : render->drawList().items())
      if (item.kind == DrawList::Item::Kind::Sprite && item.space == DrawSpace::World)
        world.push_back(render->drawList().sprite(item));
    drawn.push_back(std::move(world));
    scene.Prepare(frame);
    writer.Frame(frame, &scene);
  }
};

SpriteRenderer* Make(const char* name, int order, GameObject* parent = nullptr) {
  auto sprite = Sprite::Create(SpriteRecipe::Box({1, 0.5f}, Color::Hex(0x336699)).Named(name));
  return GameObject::Create(name, parent)->AddComponent<SpriteRenderer>(sprite, order);
}

void ExpectSame(const std::vector<SpriteDraw>& want, const DrawFrame& got, size_t n) {
  SCOPED_TRACE("frame " + std::to_string(n));
  ASSERT_EQ(want.size(), got.items.size());
  for (size_t i = 0; i < want.size(); ++i) {
    const SpriteDraw& a = want[i];
    const SpriteDraw& b = got.items[i];
    const bool particle = a.sortingOrder == 4;
    const float tol = particle ? 0.04f : 0.02f;
    EXPECT_EQ(a.sprite, b.sprite) << i;
    EXPECT_EQ(a.sortingOrder, b.sortingOrder) << i;
    EXPECT_NEAR(a.position.x, b.position.x, tol) << i;
    EXPECT_NEAR(a.position.y, b.position.y, tol) << i;
    EXPECT_NEAR(a.size.x, b.size.x, tol) << i;
    EXPECT_NEAR(a.size.y, b.size.y, tol) << i;
    EXPECT_NEAR(std::remainder(a.rotation - b.rotation, 360.0f), 0, particle ? 0.6f : 0.2f) << i;
    EXPECT_NEAR(a.color.r, b.color.r, particle ? 0.07f : 0.003f) << i;  // particles: 16 shades
    EXPECT_NEAR(a.color.a, b.color.a, particle ? 0.07f : 0.003f) << i;
    EXPECT_EQ(a.flipX, b.flipX) << i;
    EXPECT_EQ(a.flipY, b.flipY) << i;
  }
}

TEST(SceneTrack, PlaysBackTheSceneAsDrawnThroughEveryKindOfChange) {
  Engine e;
  auto* taker = e.AddSystem<Taker>();
  taker->render = e.AddSystem<RenderSystem>();
  e.AddSystem<ParticleUpdateSystem>();
  GameObject* camera = GameObject::Create("Main Camera");
  camera->AddComponent<Camera>();
  SpriteRenderer* tile = Make("tile", 0, camera);  // moves with the camera only
  tile->transform().setLocalPosition({-3, 2, 0});
  GameObject* body = GameObject::Create("Body");
  SpriteRenderer* arm = Make("arm", 5, body);
  arm->transform().setLocalPosition({1, 0, 0});
  arm->transform().setLocalScale({2, -1, 1});
  SpriteRenderer* hand = Make("hand", 5, &arm->gameObject());  // under a turned, mirrored parent
  SpriteRenderer* lamp = Make("lamp", 3);
  SpriteRenderer* loose = Make("loose", 2);
  SpriteRenderer* doomed = Make("doomed", 1);
  auto* puffs = GameObject::Create("Puffs")->AddComponent<ParticleSystem>();
  puffs->rateOverTime = 30;
  puffs->looping = true;
  puffs->startLifetime = {0.3f, 0.6f};
  puffs->sizeOverLifetime = FloatCurve::Between(0.5f, 1.5f);
  puffs->colorOverLifetime = ColorGradient::Between(Color::White(), Color::White().WithAlpha(0));
  puffs->setSortingOrder(4);
  SpriteRenderer* late = nullptr;
  const SpriteRef other = Sprite::Create(SpriteRecipe::Circle(0.4f, Color::White()).Named("other"));

  const int kFrames = 300;  // past two keyframes
  for (int n = 0; n < kFrames; ++n) {
    camera->transform().setPosition({n * 0.07f, 1, 0});
    if (n % 6 != 5) {  // five physics steps in six frames
      body->transform().SetWorldPose({n * 0.05f, std::sin(n * 0.1f)}, n * 3.0f);
      arm->transform().setLocalRotation(n * -1.5f);
      hand->transform().setLocalPosition({0.5f + n * 0.01f, 0, 0});
    }
    lamp->setColor(Color(1, 0.5f, 0.25f, 0.5f + 0.5f * std::sin(n * 0.05f)));
    lamp->setFlipX((n / 40) % 2 == 1);
    if (n == 60) lamp->setSprite(other);
    if (n == 80) lamp->setSortingOrder(6);
    if (n == 30) loose->gameObject().SetActive(false);
    if (n == 45) loose->gameObject().SetActive(true);
    if (n == 50) loose->gameObject().SetParent(body, false);
    if (n == 100) doomed->setEnabled(false);
    if (n == 110) doomed->setEnabled(true);
    if (n == 140) Object::Destroy(&doomed->gameObject());
    if (n == 150) late = Make("late", 2, body);
    if (late) late->transform().setLocalScale({1 + n * 0.002f, 1, 1});
    e.RunFrame();
  }
  DrawTrackReader reader;
  ASSERT_TRUE(reader.Open(taker->writer.bytes()));
  ASSERT_EQ(reader.frames(), kFrames);
  for (size_t n = 0; n < kFrames; ++n) ExpectSame(taker->drawn[n], reader.Get(static_cast<int64_t>(n)), n);
  for (int n = kFrames - 1; n >= 0; n -= 7) ExpectSame(taker->drawn[n], reader.Get(n), n);
  for (int n : {250, 3, 121, 120, 119, 299, 0, 141, 139}) ExpectSame(taker->drawn[n], reader.Get(n), n);

  // Cut short, it is refused; with a byte changed anywhere, it is refused or read, never past its end.
  const std::vector<uint8_t>& bytes = taker->writer.bytes();
  DrawTrackReader damaged;
  EXPECT_FALSE(damaged.Open(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2))));
  for (size_t at = 0; at < bytes.size(); at += bytes.size() / 40 + 1) {
    std::vector<uint8_t> changed = bytes;
    changed[at] ^= 0x5A;
    if (damaged.Open(changed))
      for (int64_t n = 0; n < damaged.frames(); n += 13) damaged.Get(n);
  }
}

// Effects move by their rule in the reader: what they draw matches the live effect through
// gravity, drag, spin, an emitter in its object's space under a turning, scaled parent, slow
// motion, unscaled time, a clear, a jump ahead, hiding and showing, a look changed and a
// renderer destroyed; and a burst costs its birth, not every frame after it.
TEST(SceneTrack, ParticleEffectsPlayBackByTheirRule) {
  Engine e;
  auto* taker = e.AddSystem<Taker>();
  taker->render = e.AddSystem<RenderSystem>();
  e.AddSystem<ParticleUpdateSystem>();
  auto* dust = GameObject::Create("Dust")->AddComponent<ParticleSystem>();
  dust->rateOverTime = 40;
  dust->looping = true;
  dust->simulationSpace = SimulationSpace::World;
  dust->startLifetime = {0.4f, 0.9f};
  dust->startSpeed = {1, 3};
  dust->startRotation = {0, 90};
  dust->angularVelocity = {-200, 200};
  dust->gravity = {0, -9.81f};
  dust->drag = 2.5f;
  dust->startColorChoices = {Color::Hex(0x8A7A66), Color::Hex(0xCBBBA5)};
  dust->colorOverLifetime = ColorGradient::Between(Color::White(), Color::White().WithAlpha(0));
  dust->setSortingOrder(4);
  GameObject* limb = GameObject::Create("Limb");
  limb->transform().setLocalScale({1.5f, 1.5f, 1});
  auto* blood = GameObject::Create("Blood", limb)->AddComponent<ParticleSystem>();
  blood->transform().setLocalPosition({0.5f, 0.2f, 0});
  blood->rateOverTime = 25;
  blood->looping = true;
  blood->useUnscaledTime = true;
  blood->startSpeed = {2, 4};
  blood->gravity = {0, -9.81f};
  blood->sizeOverLifetime = FloatCurve::Between(1.0f, 0.2f);
  blood->setSortingOrder(4);

  const int kFrames = 300;
  for (int n = 0; n < kFrames; ++n) {
    dust->transform().setPosition({n * 0.03f, 0, 0});
    limb->transform().SetWorldPose({2 - n * 0.02f, std::sin(n * 0.07f)}, n * 4.0f);
    if (n == 60) Time::setTimeScale(0.2f);  // slow motion: the dust slows, the blood does not
    if (n == 100) Time::setTimeScale(1);
    if (n == 70) dust->Clear();
    if (n == 90) blood->Simulate(0.5f, true, false);
    if (n == 130) blood->gameObject().SetActive(false);
    if (n == 160) blood->gameObject().SetActive(true);
    if (n == 200) dust->sizeOverLifetime = FloatCurve::Between(0.5f, 2.0f);
    if (n == 240) Object::Destroy(&blood->gameObject());
    e.RunFrame();
  }
  DrawTrackReader reader;
  ASSERT_TRUE(reader.Open(taker->writer.bytes()));
  for (size_t n = 0; n < kFrames; ++n) ExpectSame(taker->drawn[n], reader.Get(static_cast<int64_t>(n)), n);
  for (int n : {250, 3, 121, 95, 119, 299, 0, 135, 161}) ExpectSame(taker->drawn[n], reader.Get(n), n);
}

TEST(SceneTrack, ABurstCostsItsBirthNotEveryFrameAfter) {
  Engine e;
  auto* taker = e.AddSystem<Taker>();
  taker->render = e.AddSystem<RenderSystem>();
  e.AddSystem<ParticleUpdateSystem>();
  auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
  sparks->rateOverTime = 0;
  sparks->bursts = {{.time = 0, .count = 60}};
  sparks->startLifetime = {1.5f, 2.0f};
  sparks->startSpeed = {2, 6};
  sparks->spreadAngle = 360;
  sparks->gravity = {0, -9.81f};
  sparks->drag = 1.2f;
  e.RunFrames(3);
  const size_t afterBurst = taker->writer.size();
  e.RunFrames(80);
  ASSERT_EQ(sparks->particleCount(), 60);
  EXPECT_LE(taker->writer.size() - afterBurst, 80u * 6u);  // flags, counts, no particle
}

TEST(SceneTrack, AStillSceneCostsAFewBytesAFrameHoweverBigAfterItsKeyframe) {
  Engine e;
  auto* taker = e.AddSystem<Taker>();
  taker->render = e.AddSystem<RenderSystem>();
  for (int i = 0; i < 50; ++i) Make("block", 1)->transform().setPosition({i * 1.0f, 0, 0});
  e.RunFrames(2);
  const size_t afterKey = taker->writer.size();
  e.RunFrames(100);
  EXPECT_LE(taker->writer.size() - afterKey, 100u * 5u);  // flags, counts of items, nodes and slots
}

// A frame in which nothing was made, shown, hidden, restyled or reparented looks only at the
// transforms touched in it. Its records are those of the walk over every renderer, which a
// renderer restyled every frame (without a sprite: never drawn) forces on each frame instead.
std::vector<uint8_t> RecordMovingScene(bool restyleEveryFrame) {
  Engine e;
  auto* taker = e.AddSystem<Taker>();
  taker->render = e.AddSystem<RenderSystem>();
  GameObject* camera = GameObject::Create("Main Camera");
  camera->AddComponent<Camera>();
  SpriteRenderer* tiles[3];
  for (int i = 0; i < 3; ++i) {
    tiles[i] = Make("tile", 0, camera);
    tiles[i]->transform().setLocalPosition({i * 2.0f - 2, 1, 0});
  }
  GameObject* body = GameObject::Create("Body");
  SpriteRenderer* parts[4];
  for (int i = 0; i < 4; ++i) parts[i] = Make("part", 5, body);
  SpriteRenderer* hidden = Make("hidden", 1);  // hidden a while: it and its child move unseen
  SpriteRenderer* under = Make("under hidden", 1, &hidden->gameObject());
  SpriteRenderer* loose = Make("loose", 3);
  auto* restyled = GameObject::Create("Restyled")->AddComponent<SpriteRenderer>();
  SpriteRenderer* late = nullptr;
  for (int n = 0; n < 150; ++n) {
    // Bodies written back last made first, as physics does; the camera after them.
    const uint64_t pass = Transform::NewPass();
    if (n % 6 != 5) {
      for (int i = n > 100 ? 2 : 3; i >= 0; --i)
        parts[i]->transform().SetWorldPose({i + n * 0.05f, std::sin(n * 0.1f + i)}, n * 2.0f + i, pass);
      body->transform().setLocalPosition({0, n % 20 == 0 ? 0.5f : 0, 0});
    }
    if (n <= 120) {
      hidden->transform().setLocalPosition({n * 0.1f, 0, 0});
      under->transform().setLocalRotation(n * 4.0f);
    }
    camera->transform().setPosition({n * 0.07f, 1, 0});
    tiles[n % 3]->transform().setLocalScale({1, 1 + (n % 7) * 0.01f, 1});
    loose->transform().setLocalRotation(n * 1.0f);
    if (n == 20) hidden->gameObject().SetActive(false);
    if (n == 40) parts[2]->gameObject().SetParent(&tiles[0]->gameObject(), true);
    if (n == 50) loose->gameObject().SetParent(body, false);  // from the scene's root
    if (n == 70) hidden->gameObject().SetActive(true);
    if (n == 90) late = Make("late", 2, body);
    if (late) late->transform().setLocalPosition({0, n * 0.02f, 0});
    if (n == 100) Object::Destroy(&parts[3]->gameObject());  // moved in this frame, gone at its end
    if (n == 120) Object::Destroy(&hidden->gameObject());
    if (restyleEveryFrame) restyled->setSortingOrder(n);
    e.RunFrame();
  }
  return taker->writer.bytes();
}

TEST(SceneTrack, AFrameThatOnlyMovesThingsWritesWhatTheWalkOverEveryRendererWrites) {
  const std::vector<uint8_t> quiet = RecordMovingScene(false), walked = RecordMovingScene(true);
  EXPECT_EQ(quiet.size(), walked.size());
  EXPECT_TRUE(quiet == walked);
}

}  // namespace
