#pragma once
// The game's clips by name, made from the recipes in a folder (content/audio/); each clip is
// synthesised the first time its samples are wanted, so a silent run synthesises nothing.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundRecipe.h"

namespace engine {

class AudioClipLibrary {
 public:
  // Reads every *.json recipe in the folder, in name order. A faulty recipe is
  // logged with its file and field and left out; returns whether every recipe was good.
  bool LoadDirectory(const std::string& folder);
  // Adds one recipe's clip (replacing one of the same name).
  AudioClipPtr Add(const SoundRecipe& recipe);
  void Add(AudioClipPtr clip);

  // The clip of this name, or null (logged once per name) when there is none.
  AudioClipPtr Get(const std::string& name) const;
  bool Has(const std::string& name) const { return clips_.count(name) > 0; }
  std::vector<std::string> names() const;
  size_t size() const { return clips_.size(); }

  // The folder of the game's own recipes (content/audio in the source tree).
  static std::string DefaultFolder();

 private:
  std::map<std::string, AudioClipPtr> clips_;
};

}  // namespace engine
