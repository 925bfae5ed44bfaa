// Replays in the start menu as a player meets them, with the progress saved in a folder of its
// own (so games are kept): after a game, the map list shows a small replay button on that map
// only; it opens the viewer on the map's best game, and Back returns to the list; a damaged best
// file is told in one line and opens nothing. The share button saves the last game's crash as a
// GIF beside the share's picture. Set WOBBLIX_SCREENSHOT_DIR to keep pictures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "content/AppShutdown.h"
#include "content/GameApp.h"
#include "content/KeptReplays.h"
#include "content/LastGameGif.h"
#include "content/ReplayViewer.h"
#include "content/ReplayViewerBuilder.h"
#include "launch/BadLogic.h"
#include "launch/CoinManager.h"
#include "launch/PlayerControlManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/replay/ReplayFile.h"
#include "platform/replay/ReplayPlayback.h"
#include "platform/replay/ReplayView.h"
#include "platform/services/LocalMessageDialog.h"
#include "platform/services/Services.h"
#include "platform/services/WidgetMessageView.h"
#include "platform/ui/WidgetPointer.h"
#include "rewards/DailyEvent.h"
#include "services/LeaderboardController.h"
#include "support/ScenePath.h"
#include "support/GameWideValues.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

struct Menu {
  fs::path dir = fs::temp_directory_path() / ("wobblix-menu-replays-" + std::to_string(::getpid()));
  std::unique_ptr<Engine> e;

  Menu() {
    Debug::SetQuiet(true);
    fs::remove_all(dir);
    fs::create_directories(dir);
    Prefs::Open((dir / "prefs.db").string());
    support::ResetGameWideValues();
    game::AppConfig config;
    config.display = std::getenv("WOBBLIX_SCREENSHOT_DIR") ? game::AppConfig::Display::Offscreen
                                                           : game::AppConfig::Display::Headless;
    config.renderer = "software";
    e = game::GameApp::CreateEngine(config);
  }
  ~Menu() {
    e.reset();
    Prefs::OpenInMemory();
    fs::remove_all(dir);
    Debug::SetQuiet(false);
  }

  std::string Scene() const { return SceneManager::GetActiveScene().name(); }
  GameObject* Find(const std::string& path) const { return scenepath::Find(path); }
  bool Shown(const std::string& path) const { return scenepath::Shown(path); }
  bool Tap(const std::string& path) { return scenepath::Tap(*e, path); }
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    return e->RunUntil(done, static_cast<int64_t>(seconds * 60));
  }
  void Picture(const std::string& name) {
    const char* keep = std::getenv("WOBBLIX_SCREENSHOT_DIR");
    if (!keep) return;
    fs::create_directories(keep);
    e->GetSystem<RenderSystem>()->RequestScreenshot((fs::path(keep) / (name + ".png")).string());
    e->RunFrame();
  }
  static std::string Entry(int map, const std::string& child = "") {
    return "Canvas/PanelMap/Card/Content/Maps/Map" + std::to_string(map) + (child.empty() ? "" : "/" + child);
  }
  // The start menu, its intro played, and Play: the map list.
  bool OpenMapList() {
    if (Scene() != "Home") e->LoadSceneNow("Home");
    e->RunFrame();
    Animator* panel = Find("Canvas/MenuPanel")->GetComponent<Animator>();
    if (!RunUntil([panel] { return panel->IsInState("Shown"); }, 8)) return false;
    if (!Tap("Canvas/MenuPanel/Card/Play")) return false;
    e->RunFrames(40);
    return Shown("Canvas/PanelMap");
  }
  // The first map from the list, one held launch, the results, and Menu.
  bool PlayFirstMap() {
    if (!Tap(Entry(0))) return false;
    if (!RunUntil([this] { return Scene() == "Main"; }, 5)) return false;
    if (!RunUntil([this] { return Shown("HUD/btnPlay") && !game::BadLogic::pause; }, 10)) return false;
    e->RunFrames(30);  // the launch screen's fade
    if (!HoldWidget(*e, *Find("HUD/btnPlay"), game::PlayerControlManager::Instance->durationClick * 0.5f)) return false;
    if (!RunUntil([this] { return Shown("HUD/Results/Card/Menu"); }, 60)) return false;
    e->RunFrames(60);
    return Tap("HUD/Results/Card/Menu") && RunUntil([this] { return Scene() == "Home"; }, 5);
  }
  // The share's pictures go to a folder of the test's own, its GIF made by the game's executable
  // built beside these tests.
  fs::path SharesGifsIntoItsFolder() const {
    const fs::path pictures = dir / "Pictures";
    ::setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    std::error_code ec;
    game::LastGameGif::program = (fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "wobblix").string();
    return pictures;
  }
  // The gain the sound output last had for a source, by the source's object name (1: never set).
  float GainOf(const std::string& source) const {
    float gain = 1;
    for (const AudioCall& c : e->GetSystem<AudioSystem>()->recorder()->CallsOf(AudioOp::SetGain))
      if (c.source == source) gain = c.value;
    return gain;
  }
  game::ReplayViewer* Viewer() const {
    GameObject* root = GameObject::Find(game::ReplayViewerBuilder::kRootName);
    return root ? root->GetComponent<game::ReplayViewer>() : nullptr;
  }
};

TEST(MenuReplays, TheMapListOpensAMapsBestGameAndBackReturnsToTheList) {
  Menu m;
  ASSERT_TRUE(m.OpenMapList());
  EXPECT_FALSE(m.Find(Menu::Entry(0, "Replay"))) << "no game played, no replay";

  ASSERT_TRUE(m.PlayFirstMap());
  ASSERT_TRUE(game::KeptReplays::HasBest(0));
  ASSERT_TRUE(m.OpenMapList());
  ASSERT_TRUE(m.Shown(Menu::Entry(0, "Replay")));
  EXPECT_FALSE(m.Find(Menu::Entry(1, "Replay")));
  m.Picture("menu-1-map-list-with-replay");

  const float musicGain = m.GainOf("Music");
  ASSERT_GT(musicGain, 0.0f) << "the menu's music plays";
  ASSERT_TRUE(m.Tap(Menu::Entry(0, "Replay")));
  m.e->RunFrame();
  game::ReplayViewer* viewer = m.Viewer();
  ASSERT_TRUE(viewer);
  engine::ReplayPlayback& p = *viewer->playback;
  EXPECT_GT(p.duration(), 3.0);
  // It plays, and draws the game's own sprites, not plain rectangles; the game's sounds are
  // heard, not the menu's music.
  const double before = p.position();
  m.e->RunFrames(60);
  EXPECT_NEAR(p.position() - before, 1.0, 0.1);
  EXPECT_EQ(m.GainOf("Music"), 0.0f);
  m.e->RunFrames(240);
  int replaySounds = 0;
  for (const AudioCall& c : m.e->GetSystem<AudioSystem>()->recorder()->CallsOf(AudioOp::PlayOneShot))
    replaySounds += c.source == game::ReplayViewerBuilder::kRootName;
  EXPECT_GT(replaySounds, 0);
  p.Seek(1.0);
  int withSprite = 0;
  for (const SpriteDraw& d : p.current().items) withSprite += d.sprite != nullptr;
  EXPECT_GT(withSprite, 20);
  m.Picture("menu-2-best-replay");
  // The wheel zooms the picture; the list under the viewer does not scroll.
  GameObject* content = m.Find("Canvas/PanelMap/Card/Content");
  const float listX = content->transform().localPosition().x;
  const float zoom = viewer->view->zoom;
  Input::state().QueueWheel({0, -2});
  m.e->RunFrames(10);
  EXPECT_LT(viewer->view->zoom, zoom);
  EXPECT_EQ(content->transform().localPosition().x, listX);

  // Back: the viewer goes, the list is there as it was, and no map was chosen under it.
  ASSERT_TRUE(m.Tap("ReplayViewer/Controls/Back"));
  m.e->RunFrames(60);
  EXPECT_FALSE(m.Viewer());
  EXPECT_EQ(m.Scene(), "Home");
  EXPECT_TRUE(m.Shown("Canvas/PanelMap/Card"));
  EXPECT_TRUE(m.Shown(Menu::Entry(0, "Replay")));
  EXPECT_EQ(m.GainOf("Music"), musicGain) << "the music is back";

  // A best kept by an earlier build of the game shows all the same: the picture is what is shown.
  {
    engine::ReplayFile kept;
    engine::ReplayFile::LoadError error;
    std::string why;
    ASSERT_TRUE(engine::ReplayFile::Load(game::KeptReplays::BestPath(0), kept, error, why)) << why;
    kept.header.build = "wobblix 0.0.1 (an earlier build)";
    ASSERT_TRUE(kept.Save(game::KeptReplays::BestPath(0), why)) << why;
  }
  ASSERT_TRUE(m.Tap(Menu::Entry(0, "Replay")));
  m.e->RunFrame();
  ASSERT_TRUE(m.Viewer());
  ASSERT_TRUE(m.Tap("ReplayViewer/Controls/Back"));
  m.e->RunFrames(2);
  EXPECT_FALSE(m.Viewer());

  // A best file that cannot be read: one line to the player, no viewer, the list stays.
  std::ofstream(game::KeptReplays::BestPath(0), std::ios::binary | std::ios::trunc) << "WBXR but not really";
  auto* dialogs = dynamic_cast<LocalMessageDialog*>(&Services::dialog());
  ASSERT_TRUE(dialogs);
  const size_t shown = dialogs->shown().size();
  ASSERT_TRUE(m.Tap(Menu::Entry(0, "Replay")));
  m.e->RunFrames(5);
  EXPECT_FALSE(m.Viewer());
  ASSERT_EQ(dialogs->shown().size(), shown + 1);
  const std::string line = dialogs->shown().back().message;
  EXPECT_NE(line.find("cannot be used"), std::string::npos) << line;
  EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  EXPECT_TRUE(m.Shown("Canvas/PanelMap/Card"));
}

TEST(MenuReplays, TheShareSavesTheLastGamesCrashAsAGifAndSaysWhere) {
  Menu m;
  const fs::path pictures = m.SharesGifsIntoItsFolder();
  ASSERT_TRUE(fs::is_regular_file(game::LastGameGif::program)) << game::LastGameGif::program;
  std::error_code ec;
  auto* dialogs = dynamic_cast<LocalMessageDialog*>(&Services::dialog());
  ASSERT_TRUE(dialogs);
  auto shareAndRead = [&] {
    const size_t before = dialogs->shown().size();
    EXPECT_TRUE(m.Tap("Canvas/MenuPanel/Card/Share"));
    m.e->RunFrames(3);
    return dialogs->shown().size() > before ? dialogs->shown()[before].message : std::string("<no dialog>");
  };

  // No game kept yet: the share says nothing of a GIF.
  ASSERT_TRUE(m.OpenMapList());
  ASSERT_TRUE(m.Tap("Canvas/PanelMap/Card/Back"));
  m.e->RunFrames(30);
  EXPECT_EQ(shareAndRead(), "Sharing Completed.");
  EXPECT_FALSE(game::LastGameGif::making());

  ASSERT_TRUE(m.OpenMapList());
  ASSERT_TRUE(m.PlayFirstMap());
  Animator* panel = m.Find("Canvas/MenuPanel")->GetComponent<Animator>();
  ASSERT_TRUE(m.RunUntil([panel] { return panel->IsInState("Shown"); }, 8));
  const std::string said = shareAndRead();
  const std::string lead = "The last game's crash is being saved as a GIF: ";
  const size_t at = said.find(lead);
  ASSERT_NE(at, std::string::npos) << said;
  const std::string path = said.substr(at + lead.size(), said.size() - at - lead.size() - 1);
  EXPECT_EQ(fs::path(path).parent_path(), pictures);
  EXPECT_FALSE(fs::exists(path)) << "not there before it is whole";
  // The menu plays on while the GIF is made; the GIF is there as soon as it is made, and a dialog
  // says so once the share's result drawn in the game (a stand-in here) is closed.
  const size_t before = dialogs->shown().size();
  ASSERT_TRUE(game::LastGameGif::making());
  GameObject* shareResult = GameObject::Create(WidgetMessageView::kRootName);
  const auto start = std::chrono::steady_clock::now();
  while (game::LastGameGif::making() && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
    m.e->RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  m.e->RunFrames(3);
  EXPECT_TRUE(fs::is_regular_file(path));
  EXPECT_EQ(dialogs->shown().size(), before);
  Object::Destroy(shareResult);
  m.e->RunFrames(2);
  ASSERT_EQ(dialogs->shown().size(), before + 1);
  EXPECT_EQ(dialogs->shown().back().message, "The GIF of the last game is saved as " + path + ".");
  std::ifstream gif(path, std::ios::binary);
  std::string head(6, '\0');
  gif.read(head.data(), 6);
  EXPECT_EQ(head, "GIF89a");
  EXPECT_GT(fs::file_size(path), 10000u);
  EXPECT_FALSE(fs::exists(path + ".part"));
  if (const char* keep = std::getenv("WOBBLIX_SCREENSHOT_DIR"))
    fs::copy_file(path, fs::path(keep) / "menu-3-shared-crash.gif", fs::copy_options::overwrite_existing, ec);

  // An export that fails says so, and leaves nothing half made.
  const std::string program = game::LastGameGif::program;
  game::LastGameGif::program = "/bin/false";
  const std::string again = shareAndRead();
  EXPECT_NE(again.find("is being saved as a GIF"), std::string::npos) << again;
  ASSERT_TRUE(m.RunUntil([] { return !game::LastGameGif::making(); }, 60));
  m.e->RunFrame();
  EXPECT_EQ(dialogs->shown().back().message, "Failed to save the last game's GIF: the export stopped");
  for (const auto& f : fs::directory_iterator(pictures)) EXPECT_EQ(f.path().extension(), ".gif") << f.path();
  game::LastGameGif::program = program;
  ::unsetenv("XDG_PICTURES_DIR");
}

TEST(MenuReplays, AGifStillBeingMadeWhenTheGameQuitsIsThereAfterTheQuit) {
  Menu m;
  const fs::path pictures = m.SharesGifsIntoItsFolder();
  ASSERT_TRUE(m.OpenMapList());
  ASSERT_TRUE(m.PlayFirstMap());
  Animator* panel = m.Find("Canvas/MenuPanel")->GetComponent<Animator>();
  ASSERT_TRUE(m.RunUntil([panel] { return panel->IsInState("Shown"); }, 8));
  ASSERT_TRUE(m.Tap("Canvas/MenuPanel/Card/Share"));
  m.e->RunFrames(2);
  ASSERT_TRUE(game::LastGameGif::making());
  game::AppShutdown::Close(m.e);  // the window is closed at once: the player was told of a GIF
  int gifs = 0;
  for (const auto& f : fs::directory_iterator(pictures)) {
    EXPECT_NE(f.path().extension(), ".part") << f.path();
    if (f.path().extension() != ".gif") continue;
    ++gifs;
    std::ifstream gif(f.path(), std::ios::binary);
    std::string head(6, '\0');
    gif.read(head.data(), 6);
    EXPECT_EQ(head, "GIF89a");
  }
  EXPECT_EQ(gifs, 1);
  ::unsetenv("XDG_PICTURES_DIR");
}

}  // namespace
