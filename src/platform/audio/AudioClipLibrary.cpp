/*
 * Keeps clips in a map by name and fills it from a folder of recipes. LoadDirectory parses each
 * file and hands good recipes to Add, which stores an on-demand clip, so loading checks the
 * recipes without making sound. Get then serves lookups from the same map.
 */
#include "platform/audio/AudioClipLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/audio/SoundSynthesizer.h"
#include "platform/core/Debug.h"

namespace engine {

bool AudioClipLibrary::LoadDirectory(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  // The error-code overloads report a missing or unreadable folder through ec instead of throwing.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json") files.push_back(it->path());
  if (ec) {
    Debug::Log("audio: cannot read the recipe folder " + folder + ": " + ec.message());
    return false;
  }
  // Directory order is unspecified. Sorting makes loading repeatable, and when two files give the
  // same recipe name the later path wins.
  std::sort(files.begin(), files.end());
  bool allGood = true;
  for (const auto& file : files) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto recipe = SoundRecipe::Parse(text.str(), file.string(), &error);
    if (!recipe) {
      Debug::Log("audio: " + error);
      allGood = false;
      continue;
    }
    Add(*recipe);
  }
  return allGood;
}

AudioClipPtr AudioClipLibrary::Add(const SoundRecipe& recipe) {
  AudioClipPtr clip = SoundSynthesizer::OnDemand(recipe);  // a silent run synthesises nothing
  clips_[recipe.name] = clip;
  return clip;
}

void AudioClipLibrary::Add(AudioClipPtr clip) {
  // The key is read before the pointer is moved from, since std::move itself moves nothing.
  if (clip) clips_[clip->name()] = std::move(clip);
}

AudioClipPtr AudioClipLibrary::Get(const std::string& name) const {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  // Static, so one library's report also silences the same name in every other library.
  static std::set<std::string> reported;
  if (reported.insert(name).second) Debug::Log("audio: no clip named \"" + name + "\"");
  return nullptr;
}

std::vector<std::string> AudioClipLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, clip] : clips_) out.push_back(name);
  return out;
}

std::string AudioClipLibrary::DefaultFolder() { return std::string(WOBBLIX_SOURCE_DIR) + "/content/audio"; }

}  // namespace engine
