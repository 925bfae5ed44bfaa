// Pictures of the hazards as the player sees them, drawn offscreen by the real renderer: a crate
// group going off, and arrows stuck in a platform. The files stay in $WOBBLIX_PICTURES (or the
// temporary folder) for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/HazardTemplates.h"
#include "hazards/ArrowManager.h"
#include "hazards/TNTScript.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleUpdateSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

// An unset variable and an empty one both lead to the temporary folder. Creating a folder that is
// already there does nothing.
std::string PicturePath(const char* name) {
  const char* dir = std::getenv("WOBBLIX_PICTURES");
  const std::filesystem::path folder = dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

// A scene with a real renderer, so each test first asks whether the renderer works and skips
// itself if it does not. The camera shows 8 units in height around y 1.5, from -2.5 to 5.5, and
// about 14.2 in width.
struct HazardPicture : ::testing::Test {
  Engine e;
  RenderSystem* render = nullptr;

  void SetUp() override {
    render = e.AddSystem<RenderSystem>(
        RenderSettings{.backend = RenderSettings::Backend::Offscreen, .width = 960, .height = 540});
    e.AddSystem<ParticleUpdateSystem>();
    e.AddSystem<AudioSystem>();
    Physics2D::setGravity({0, -9.81f});
    // The crates and launchers placed by the tests are made from these templates, so they are
    // registered before anything is placed.
    game::HazardTemplates::Register(e);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 1.5f, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 4;
    camera->backgroundColor = Color::Hex(0x9ED8F0);
  }
  // A solid block whose collider and picture share one size, so what the pictures show is where
  // things really land. The tag marks it as ground for the hazards.
  GameObject* Platform(Vec2 at, Vec2 size) {
    GameObject* p = GameObject::Create("platform");
    p->setTag("PLATFORM");
    p->transform().setPosition(Vec3(at));
    p->AddComponent<BoxCollider2D>()->setSize(size);
    p->AddComponent<SpriteRenderer>(
        Sprite::Create(SpriteRecipe::Box(size, Color::Hex(0x9A948C)).Gradient(Color::Hex(0xA8A39B), Color::Hex(0x7E7870))),
        -10);  // the maps' blocks
    return p;
  }
  void Save(const std::string& path) {
    // A picture left by an earlier run would satisfy the checks below even if nothing were written
    // now.
    std::filesystem::remove(path);
    // The request is only noted here; the picture is taken by the frame that follows, so the
    // result can be checked only after it.
    render->RequestScreenshot(path);
    e.RunFrame();
    ASSERT_TRUE(render->lastScreenshotSaved()) << path;
    // A rough floor for the file size, to notice a picture that is blank or cut short; whether it
    // looks right is for a person to judge.
    EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
    std::printf("picture: %s\n", path.c_str());
  }
};

}  // namespace

TEST_F(HazardPicture, ACrateGroupGoingOff) {
  if (!render->ok()) GTEST_SKIP() << "no offscreen renderer";
  Platform({0, -1}, {16, 2});
  GameObject* map = GameObject::Create("Map");
  game::HazardTemplates::PlaceCrates(*map, {{-2.5f, 0}, 3});
  game::HazardTemplates::PlaceCrates(*map, {{3.5f, 0}, 1});
  e.RunFrames(30);
  auto crates = map->GetComponentsInChildren<game::TNTScript>();
  // The first group makes six crates and the second adds one.
  ASSERT_EQ(crates.size(), 7u);
  for (auto* crate : crates) EXPECT_TRUE(crate->gameObject().activeSelf()) << "standing still sets nothing off";
  // Crates are listed in the order they were placed, so the last one belongs to the second group.
  crates.back()->playEffect();  // the single crate on the right
  e.RunFrames(9);
  Save(PicturePath("hazard_explosion.png"));
}

TEST_F(HazardPicture, ArrowsStuckInAPlatform) {
  if (!render->ok()) GTEST_SKIP() << "no offscreen renderer";
  Platform({0, -1}, {16, 2});
  // The wall's left face is at x 2.4 and it reaches from y -0.5 to 4.5, so each of the heights
  // below meets it.
  GameObject* wall = Platform({3, 2}, {1.2f, 5});
  GameObject* map = GameObject::Create("Map");
  auto* launcher = game::HazardTemplates::PlaceArrowLauncher(*map, {.x = -6, .facingLeft = false, .y = 1.5f});
  e.RunFrame();
  // Heights chosen for the picture (the launcher's own draw spans the whole map).
  for (float y : {0.3f, 1.1f, 1.9f, 2.7f, 3.5f, 4.2f}) {
    launcher->ShotArrow();
    // A shot raises the count, so the arrow just fired is the one at count minus one. Moving it at
    // once, before a frame runs, puts it at its new height before it has flown.
    launcher->arrows[static_cast<size_t>(launcher->count - 1)]->transform().setPosition({-5.2f, y, 0});
  }
  // One second for the arrows to cross the roughly 7.6 units from x -5.2 to the wall.
  e.RunFrames(60);
  int stuck = 0;
  // An arrow that sticks becomes a child of what it hit, so its parent tells a stuck arrow from
  // one that flew past or fell.
  for (int i = 0; i < launcher->count; ++i) stuck += launcher->arrows[static_cast<size_t>(i)]->parent() == wall;
  EXPECT_EQ(stuck, 6);
  Save(PicturePath("hazard_arrows.png"));
}
