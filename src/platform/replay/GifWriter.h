#pragma once
// Writes an animated GIF (looping) with giflib: each frame is reduced to its own 256-colour
// palette and given a delay in hundredths of a second.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GifWriter {
 public:
  ~GifWriter();
  // False (with why) when the file cannot be made.
  bool Open(const std::string& path, int width, int height, std::string& why);
  // RGB bytes, rows from the top, width * height * 3 of them.
  bool AddFrame(const std::vector<uint8_t>& rgb, int delayCentiseconds, std::string& why);
  bool Close(std::string& why);
  int frames() const { return frames_; }

 private:
  void* file_ = nullptr;  // GifFileType
  int width_ = 0, height_ = 0, frames_ = 0;
};

}  // namespace engine
