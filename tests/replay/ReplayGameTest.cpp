// A game recorded as it is played comes out the same when its inputs are run again, on the
// simulated clock or on an uneven clock like a window's; a changed input shows where the runs
// part; what the recording drew is what the screen showed; kept replays keep the best.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "content/AutoPlayer.h"
#include "content/VehiclePicker.h"
#include "content/GameApp.h"
#include "content/KeptReplays.h"
#include "content/ReplaySupport.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/replay/DrawTrack.h"
#include "platform/replay/InputTrack.h"
#include "platform/replay/ReplayRecorder.h"
#include "platform/replay/ReplayVerifier.h"

namespace {

namespace fs = std::filesystem;

// Steps like a window's: around 60 a second, uneven, with an occasional stall.
class UnevenClock final : public engine::Clock {
 public:
  double NextFrameDelta() override {
    ++n_;
    if (n_ % 97 == 0) return 0.07;
    return 1.0 / 60.0 + 0.004 * std::sin(n_ * 1.7);
  }
  bool simulated() const override { return false; }

 private:
  int n_ = 0;
};

struct Recorded {
  engine::ReplayFile file;
  game::AutoplayResult result;
};

// Plays one game on map 0 the way autoplay does and returns its replay.
Recorded PlayAndRecord(std::unique_ptr<engine::Clock> clock, bool drawing, int map = 0, bool persistentStore = false) {
  engine::Debug::SetQuiet(true);
  if (!persistentStore) engine::Prefs::OpenInMemory();
  engine::Random::InitState(0x5EED);
  game::AppConfig config;
  config.drawing = drawing;
  auto eng = game::GameApp::CreateEngine(config, std::move(clock));
  game::GameApp::OpenMain(*eng, map);
  game::AutoPlayer player(*eng, 0, 1.0f, 7);
  Recorded out;
  auto* rec = eng->GetSystem<engine::ReplayRecorder>();
  EXPECT_TRUE(player.PlayGame(out.result));
  EXPECT_TRUE(out.result.scored);
  if (rec && rec->lastGame()) out.file = *rec->lastGame();
  return out;
}

engine::ReplayVerdict Verify(const engine::ReplayFile& file) {
  engine::ReplayVerdict verdict;
  std::string why;
  EXPECT_TRUE(engine::VerifyReplay(file, game::ReplaySupport::RunHooks(), verdict, why)) << why;
  return verdict;
}

TEST(ReplayGame, AHeadlessGameVerifies) {
  Recorded r = PlayAndRecord(nullptr, false);
  ASSERT_GT(r.file.header.frames, 100);
  EXPECT_EQ(r.file.header.result, r.result.total);
  EXPECT_EQ(r.file.header.info.at("map"), "0");
  EXPECT_FALSE(r.file.header.realClock);
  EXPECT_GT(r.file.header.checkpoints.size(), 3u);
  const engine::ReplayVerdict v = Verify(r.file);
  EXPECT_TRUE(v.match) << v.ToJson();
  EXPECT_EQ(v.total, r.result.total);
  EXPECT_FALSE(v.firstDivergenceSeconds);
}

TEST(ReplayGame, AGamePlayedAfterTheStartMenuVerifies) {
  // The menu's intro crash has used the physics world and the random source before the game
  // scene is built: the replay must not depend on any of it.
  engine::Debug::SetQuiet(true);
  engine::Prefs::OpenInMemory();
  engine::Random::InitState(0x5EED);
  game::AppConfig config;
  config.drawing = false;
  auto eng = game::GameApp::CreateEngine(config);
  eng->LoadSceneNow("Home");
  eng->RunFrames(120);
  game::GameApp::OpenMain(*eng, 0);
  game::AutoPlayer player(*eng, 0, 1.0f, 7);
  game::AutoplayResult result;
  ASSERT_TRUE(player.PlayGame(result));
  auto* rec = eng->GetSystem<engine::ReplayRecorder>();
  ASSERT_TRUE(rec && rec->lastGame());
  const engine::ReplayFile file = *rec->lastGame();
  eng.reset();
  const engine::ReplayVerdict v = Verify(file);
  EXPECT_TRUE(v.match) << v.ToJson();
  EXPECT_EQ(v.total, result.total);
}

TEST(ReplayGame, AReplayFromAnotherBuildSaysSo) {
  const fs::path path = fs::temp_directory_path() / ("wobblix-other-" + std::to_string(::getpid()) + ".wbx");
  engine::ReplayFile other;
  other.header.build = "wobblix 0.0.1 (elsewhere)";
  std::string why;
  ASSERT_TRUE(other.Save(path.string(), why));
  engine::ReplayFile back;
  EXPECT_FALSE(game::ReplaySupport::LoadRunnable(path.string(), back, why));
  EXPECT_NE(why.find("another build (wobblix 0.0.1 (elsewhere))"), std::string::npos) << why;
  fs::remove(path);
}

TEST(ReplayGame, AGameOnAnUnevenClockVerifiesAndAChangedStepDiverges) {
  Recorded r = PlayAndRecord(std::make_unique<UnevenClock>(), false);
  EXPECT_TRUE(r.file.header.realClock);
  const engine::ReplayVerdict v = Verify(r.file);
  EXPECT_TRUE(v.match) << v.ToJson();

  // One byte of one clock step in the middle of the flight: the runs part there, and say when.
  std::vector<engine::RecordedFrame> frames;
  ASSERT_TRUE(engine::ReadInputTrack(r.file.inputs, r.file.header.frames, frames));
  const size_t k = static_cast<size_t>(r.file.header.frames) - 120;
  engine::InputTrackWriter prefix;
  for (size_t i = 0; i < k; ++i) prefix.Frame(frames[i].delta, frames[i].events);
  ASSERT_NE(frames[k].delta, frames[k - 1].delta);  // the step is written out in full
  ASSERT_TRUE(frames[k].events.empty());
  engine::ReplayFile changed = r.file;
  changed.inputs[prefix.size() + 1 + 5] ^= 0x10;
  const engine::ReplayVerdict d = Verify(changed);
  EXPECT_FALSE(d.match);
  ASSERT_TRUE(d.firstDivergenceSeconds);
  const double end = r.file.header.checkpoints.back().second + 1.0;
  EXPECT_LE(*d.firstDivergenceSeconds, end);
  EXPECT_GE(*d.firstDivergenceSeconds, end - 4.0);  // not at the start: at the change, or at the next second
}

// On foot on the first map, and on the warehouse map on the MOTOR BIKE (exhaust, fire, smoke
// and dust from the crates' bombs): every 25th frame of the state stream shows what the screen did.
class StateStream : public testing::TestWithParam<std::pair<int, const char*>> {};

TEST_P(StateStream, HoldsWhatTheScreenShowed) {
  const auto [map, vehicle] = GetParam();
  engine::Debug::SetQuiet(true);
  engine::Prefs::OpenInMemory();
  engine::Prefs::SetInt("COIN", 6000);
  engine::Random::InitState(0x5EED);
  game::AppConfig config;
  auto eng = game::GameApp::CreateEngine(config);
  game::GameApp::OpenMain(*eng, map);
  std::string why;
  if (*vehicle) {
    ASSERT_TRUE(game::VehiclePicker::Pick(*eng, vehicle, why)) << why;
  }
  auto* rec = eng->GetSystem<engine::ReplayRecorder>();
  auto* render = eng->GetSystem<engine::RenderSystem>();
  ASSERT_TRUE(rec && render);
  game::AutoPlayer player(*eng, 0, 1.0f, 7);
  player.vehicle = vehicle;
  // Every 25th frame: the frame number and the world as drawn.
  std::vector<std::pair<int64_t, std::vector<engine::SpriteDraw>>> shown;
  game::AutoplayResult result;
  struct Sampler : engine::EngineSystem {
    engine::ReplayRecorder* rec;
    engine::RenderSystem* render;
    std::vector<std::pair<int64_t, std::vector<engine::SpriteDraw>>>* out;
    int order() const override { return 3000; }
    void EndFrame() override {
      if (rec->framesRecorded() % 25 != 0) return;
      std::vector<engine::SpriteDraw> world;
      for (const auto& item : render->drawList().items())
        if (item.kind == engine::DrawList::Item::Kind::Sprite && item.space == engine::DrawSpace::World)
          world.push_back(render->drawList().sprite(item));
      out->push_back({rec->framesRecorded(), std::move(world)});
    }
  };
  auto* sampler = eng->AddSystem<Sampler>();
  sampler->rec = rec, sampler->render = render, sampler->out = &shown;
  ASSERT_TRUE(player.PlayGame(result));
  ASSERT_TRUE(rec->lastGame());
  const engine::ReplayFile& file = *rec->lastGame();
  engine::DrawTrackReader reader;
  ASSERT_TRUE(reader.Open(file.states));
  EXPECT_EQ(reader.frames(), file.header.frames - file.header.gameStartFrame + 1);
  int compared = 0;
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {  // backwards: the reader seeks back
    const int64_t frame = it->first - file.header.gameStartFrame;
    if (frame < 0 || frame >= reader.frames()) continue;
    const engine::DrawFrame& f = reader.Get(frame);
    ASSERT_EQ(f.items.size(), it->second.size()) << "frame " << it->first;
    for (size_t i = 0; i < f.items.size(); ++i) {
      const engine::SpriteDraw &got = f.items[i], &want = it->second[i];
      EXPECT_EQ(got.sprite, want.sprite);
      EXPECT_NEAR(got.position.x, want.position.x, 0.04f);
      EXPECT_NEAR(got.position.y, want.position.y, 0.04f);
      EXPECT_NEAR(got.size.x, want.size.x, 0.02f + 0.001f * want.size.x);  // backdrops: 1/1024 of a scale
      EXPECT_NEAR(got.color.a, want.color.a, 0.01f);
    }
    ++compared;
  }
  EXPECT_GE(compared, 8);
}

INSTANTIATE_TEST_SUITE_P(ReplayGame, StateStream,
                         testing::Values(std::pair{0, ""}, std::pair{2, "MOTOR BIKE"}));

TEST(ReplayGame, KeptReplaysKeepTheLatestAndOnlyABetterBest) {
  const fs::path dir = fs::temp_directory_path() / ("wobblix-kept-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  engine::Prefs::Open((dir / "prefs.db").string());
  ASSERT_EQ(game::KeptReplays::Folder(), (dir / "replays").string());
  Recorded r = PlayAndRecord(nullptr, false, 1, true);
  ASSERT_TRUE(game::KeptReplays::HasBest(1));  // the played game was kept at its end
  EXPECT_TRUE(fs::is_regular_file(game::KeptReplays::LatestPath()));
  auto bestResult = [] {
    engine::ReplayFile f;
    engine::ReplayFile::LoadError e;
    std::string why;
    EXPECT_TRUE(engine::ReplayFile::Load(game::KeptReplays::BestPath(1), f, e, why)) << why;
    return f.header.result;
  };
  EXPECT_EQ(bestResult(), r.result.total);

  engine::ReplayFile worse = r.file, better = r.file;
  worse.header.result = r.result.total - 1;
  better.header.result = r.result.total + 1;
  EXPECT_TRUE(game::KeptReplays::Keep(worse, 1));
  EXPECT_EQ(bestResult(), r.result.total);
  // A write that cannot finish leaves the best as it was.
  fs::create_directories(game::KeptReplays::BestPath(1) + ".part" + std::to_string(::getpid()));
  EXPECT_FALSE(game::KeptReplays::Keep(better, 1));
  EXPECT_EQ(bestResult(), r.result.total);
  fs::remove_all(game::KeptReplays::BestPath(1) + ".part" + std::to_string(::getpid()));
  EXPECT_TRUE(game::KeptReplays::Keep(better, 1));
  EXPECT_EQ(bestResult(), r.result.total + 1);
  engine::Prefs::OpenInMemory();
  fs::remove_all(dir);
}

}  // namespace
