/*
 * Ties a replay to the build and content that recorded it, and supplies what is needed to rerun or
 * show it. The build identity includes a digest of the content folder, and LoadRunnable compares
 * it with the one in the replay's header. RunHooks gives the verifier its engine, scene and score,
 * while MakeSprites and RegisterViewerScene serve the viewing of a replay.
 */
#include "content/ReplaySupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "content/GameApp.h"
#include "content/ReplayViewerBuilder.h"
#include "launch/BadLogic.h"
#include "platform/core/Engine.h"
#include "platform/data/DataNode.h"
#include "platform/render/Camera.h"
#include "platform/replay/ReplaySprites.h"
#include "scoring/ScoreManager.h"

namespace game {
namespace {
// Hashes the relative path and the bytes of each regular file under the content root, so a renamed
// file changes the digest as well as an edited one.
std::string ContentDigest() {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  const fs::path root = engine::DataFile::ContentPath("");
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file()) files.push_back(it->path());
  // Directory iteration has no fixed order, and the hash depends on order, so the paths are sorted
  // first.
  std::sort(files.begin(), files.end());
  uint64_t h = 0xcbf29ce484222325ull;
  auto mix = [&h](const char* p, size_t n) {
    for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<uint8_t>(p[i])) * 0x100000001b3ull;
  };
  for (const fs::path& f : files) {
    // The path is taken relative to the root with forward slashes, so moving the whole content
    // folder leaves the digest as it was.
    const std::string rel = fs::relative(f, root, ec).generic_string();
    mix(rel.data(), rel.size());
    std::ifstream in(f, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    mix(bytes.data(), bytes.size());
  }
  // Sixteen hex digits and the terminator take 17 of the 20 bytes.
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}
}  // namespace

const std::string& ReplaySupport::BuildIdentity() {
  // Computed on the first call and kept, so the content folder is read once per run. Content
  // edited later in the run does not alter it.
  static const std::string identity = std::string("wobblix ") + WOBBLIX_VERSION + " (" +
#if defined(__clang__)
                                      "clang " __clang_version__
#elif defined(__GNUC__)
                                      "gcc " __VERSION__
#else
                                      "c++"
#endif
                                      + ", content " + ContentDigest() + ")";
  return identity;
}

engine::ReplayRunHooks ReplaySupport::RunHooks(bool drawing) {
  engine::ReplayRunHooks hooks;
  hooks.makeEngine = [drawing](std::unique_ptr<engine::Clock> clock) {
    AppConfig config;
    config.drawing = drawing;
    return GameApp::CreateEngine(config, std::move(clock));
  };
  hooks.openScene = [](engine::Engine& e, const engine::ReplayHeader& h) {
    auto it = h.info.find("map");
    // The map is chosen before the scene loads. A header without "map" selects map 0.
    BadLogic::nameMap = it == h.info.end() ? 0 : std::atoi(it->second.c_str());
    e.LoadSceneNow(h.scene);
  };
  hooks.readResult = [](engine::Engine&) -> int64_t {
    ScoreManager* s = ScoreManager::Instance.get();
    // A scene without a score manager reports 0.
    return s ? s->totalScore : 0;
  };
  return hooks;
}

bool ReplaySupport::LoadRunnable(const std::string& path, engine::ReplayFile& file, std::string& why) {
  engine::ReplayFile::LoadError error;
  if (!engine::ReplayFile::Load(path, file, error, why)) return false;
  // The whole identity string must match: a different version, compiler or content digest refuses
  // the replay. By then `file` has already been filled.
  if (file.header.build != BuildIdentity()) {
    why = "the replay " + path + " was recorded by another build (" + file.header.build + "); this is " +
          BuildIdentity() + ", which cannot rerun it";
    return false;
  }
  return true;
}

bool ReplaySupport::MakeSprites(const engine::ReplayFile& file, std::string& why) {
  if (engine::MakeReplaySprites(file.states) >= 0) return true;
  why = "its picture is damaged";
  return false;
}

void ReplaySupport::RegisterViewerScene(engine::Engine& engine, const engine::ReplayFile& file) {
  // The scene callback can run after the caller's file is gone, so it shares ownership of a copy.
  // The engine is held by reference and must outlive the callback.
  auto shared = std::make_shared<engine::ReplayFile>(file);
  engine.RegisterScene(kViewerScene, [shared, &engine](engine::Scene&) {
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    ReplayViewerBuilder::Build(*shared, [&engine] { engine.Quit(); });
  });
}

}  // namespace game
