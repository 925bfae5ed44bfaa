/*
 * Runs a replay again and says where it first strays. StartReplayRun reads the inputs, puts the
 * recorded settings in place, has the game make an engine on the replay clock, restores the
 * header's state and opens the scene. VerifyReplay runs the frames on that engine, while its
 * recorder takes checkpoints anew, and compares these with the file's.
 */
#include "platform/replay/ReplayVerifier.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/replay/ReplayClock.h"
#include "platform/replay/ReplayRecorder.h"
#include "platform/replay/WorldHash.h"

namespace engine {

std::string ReplayVerdict::ToJson() const {
  std::string o = "{\"match\": ";
  o += match ? "true" : "false";
  o += ", \"total\": " + std::to_string(total);
  o += ", \"recordedTotal\": " + std::to_string(recordedTotal);
  o += ", \"firstDivergenceSeconds\": ";
  if (firstDivergenceSeconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", *firstDivergenceSeconds);
    o += buf;
  } else {
    o += "null";
  }
  return o + "}";
}

std::unique_ptr<Engine> StartReplayRun(const ReplayFile& file, const ReplayRunHooks& hooks, std::string& why) {
  const ReplayHeader& h = file.header;
  std::vector<RecordedFrame> frames;
  if (!ReadInputTrack(file.inputs, h.frames, frames)) {
    why = "its inputs are damaged";
    return nullptr;
  }
  frames.resize(static_cast<size_t>(h.frames));
  const bool resized = std::any_of(frames.begin(), frames.end(), [](const RecordedFrame& f) { return f.resizedWidth > 0; });
  auto clock = std::make_unique<ReplayClock>(std::move(frames));
  // makeEngine takes the clock over; this pointer stays behind to attach the input and the resize
  // hook.
  ReplayClock* replayClock = clock.get();
  // Filled before the engine is made, so that whatever reads settings during its start finds the
  // recorded ones.
  PreferenceStore& store = Prefs::OpenInMemory();
  for (const ReplaySetting& s : h.settings) {
    if (s.isInt)
      store.SetInt64(s.key, s.integer);  // as recorded: a value past an int reads back clamped alike
    else
      store.SetString(s.key, s.text);
  }
  std::unique_ptr<Engine> eng = hooks.makeEngine(std::move(clock));
  if (!eng) {
    why = "the game could not be started";
    return nullptr;
  }
  replayClock->Attach(eng->input());
  // A run without a renderer has the default screen: a game recorded at another size, or
  // resized, gets a null one, so it lays its buttons out and reads its taps as it did.
  const bool sized = h.screenWidth > 0 && h.screenHeight > 0;
  const bool otherSize = sized && (h.screenWidth != Screen::kDefaultWidth || h.screenHeight != Screen::kDefaultHeight);
  RenderSystem* r = eng->GetSystem<RenderSystem>();
  if (!r && (otherSize || resized)) r = eng->AddSystem<RenderSystem>(RenderSettings{});
  if (r) {
    if (sized) r->SetScreenSize(h.screenWidth, h.screenHeight);
    replayClock->onResize = [r](int width, int height) { r->SetScreenSize(width, height); };
  }
  eng->input().RestorePointer(h.pointer, h.pointerHeld);
  eng->time() = h.time;
  // Restored last before the scene opens: random numbers drawn while making the engine would
  // otherwise shift the ones the scene gets.
  Random::SetState(h.random);
  hooks.openScene(*eng, h);
  return eng;
}

bool VerifyReplay(const ReplayFile& file, const ReplayRunHooks& hooks, ReplayVerdict& verdict, std::string& why) {
  const ReplayHeader& h = file.header;
  verdict = ReplayVerdict{};
  verdict.recordedTotal = h.result;
  std::unique_ptr<Engine> eng = StartReplayRun(file, hooks, why);
  if (!eng) return false;
  ReplayRecorder* rec = eng->GetSystem<ReplayRecorder>();
  if (rec) rec->recordStates = false;
  eng->RunFrames(h.frames);
  verdict.total = hooks.readResult(*eng);
  const std::vector<ReplayCheckpoint> none;
  const std::vector<ReplayCheckpoint>& got = rec ? rec->checkpoints() : none;
  const double start = h.time.time;
  size_t i = 0;
  for (; i < h.checkpoints.size(); ++i) {
    const ReplayCheckpoint& want = h.checkpoints[i];
    // The recorder's own list has no closing entry, so of 31 checkpoints 30 are compared with it
    // and the last with the world as it stands.
    const bool last = i + 1 == h.checkpoints.size();
    if (last) {
      // The end of the game: the world as it stands after the last frame.
      if (HashWorld(*eng) != want.hash) break;
    } else if (i >= got.size() || got[i].frame != want.frame || got[i].hash != want.hash) {
      break;
    }
  }
  if (i < h.checkpoints.size()) {
    const bool last = i + 1 == h.checkpoints.size();
    // A mismatch at second 12 reports 12, though the runs may have parted at any point after the
    // checkpoint before it.
    verdict.firstDivergenceSeconds = last ? eng->time().time - start : static_cast<double>(h.checkpoints[i].second);
  } else if (verdict.total != verdict.recordedTotal) {
    // The hashes agree but the totals differ: the end of the run is given as the place.
    verdict.firstDivergenceSeconds = eng->time().time - start;
  }
  verdict.match = !verdict.firstDivergenceSeconds && verdict.total == verdict.recordedTotal;
  // True says the run took place; whether it agreed is in verdict.match.
  return true;
}

}  // namespace engine
