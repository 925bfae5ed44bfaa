/*
 * Turns RGB pictures into a looping GIF through giflib, each frame with its own palette. Open
 * creates the file and writes the screen header and the loop block, AddFrame then reduces one
 * picture and writes its delay, its descriptor and its rows, and Close ends the file. They share
 * the giflib handle in file_, null before Open and after Close, and the size Open stored. A
 * failure returns false with the reason in `why`.
 */
#include "platform/replay/GifWriter.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {
GifFileType* File(void* p) { return static_cast<GifFileType*>(p); }
std::string Why(int code) { return GifErrorString(code) ? GifErrorString(code) : "unknown GIF error"; }
}  // namespace

GifWriter::~GifWriter() {
  std::string unused;
  Close(unused);
}

bool GifWriter::Open(const std::string& path, int width, int height, std::string& why) {
  int error = 0;
  // Opened here so the picture gets the usual permissions (giflib would make it private).
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  GifFileType* f = fd < 0 ? nullptr : EGifOpenFileHandle(fd, &error);
  if (!f) {
    why = "cannot write " + path + " (" + (fd < 0 ? std::string(std::strerror(errno)) : Why(error)) + ")";
    if (fd >= 0) ::close(fd);
    return false;
  }
  // Stored before the header is written, so when a later step here fails, Close or the destructor
  // still releases the handle.
  file_ = f;
  width_ = width, height_ = height;
  // Selects GIF89a, whose extension blocks carry the loop and the delays; the version goes out
  // with the screen descriptor, so this must come first.
  EGifSetGifVersion(f, true);
  if (EGifPutScreenDesc(f, width, height, 8, 0, nullptr) == GIF_ERROR) {
    why = "cannot write " + path + " (" + Why(f->Error) + ")";
    return false;
  }
  // Loop for ever (the NETSCAPE2.0 application block).
  const unsigned char loop[3] = {1, 0, 0};
  // The three data bytes are the sub-block id 1 and a 16-bit repeat count, where 0 means without
  // end.
  if (EGifPutExtensionLeader(f, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(f, 11, "NETSCAPE2.0") == GIF_ERROR || EGifPutExtensionBlock(f, 3, loop) == GIF_ERROR ||
      EGifPutExtensionTrailer(f) == GIF_ERROR) {
    why = "cannot write " + path + " (" + Why(f->Error) + ")";
    return false;
  }
  return true;
}

bool GifWriter::AddFrame(const std::vector<uint8_t>& rgb, int delayCentiseconds, std::string& why) {
  GifFileType* f = File(file_);
  const size_t n = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  // A longer buffer passes and its tail is ignored: a 2 by 2 picture needs 12 bytes.
  if (!f || rgb.size() < n * 3) {
    why = "a frame of the wrong size";
    return false;
  }
  std::vector<GifByteType> r(n), g(n), b(n), indices(n);
  for (size_t i = 0; i < n; ++i) r[i] = rgb[3 * i], g[i] = rgb[3 * i + 1], b[i] = rgb[3 * i + 2];
  int colours = 256;
  GifColorType palette[256];
  if (GifQuantizeBuffer(static_cast<unsigned>(width_), static_cast<unsigned>(height_), &colours, r.data(), g.data(),
                        b.data(), indices.data(), palette) == GIF_ERROR) {
    why = "the frame could not be reduced to 256 colours";
    return false;
  }
  ColorMapObject* map = GifMakeMapObject(256, palette);
  GraphicsControlBlock gcb{};
  // Each frame covers the whole picture, so the one below need not be cleared.
  gcb.DisposalMode = DISPOSE_DO_NOT;
  gcb.DelayTime = delayCentiseconds;
  gcb.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType ext[4];
  const size_t extLen = EGifGCBToExtension(&gcb, ext);
  bool ok = map && EGifPutExtension(f, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extLen), ext) != GIF_ERROR &&
            EGifPutImageDesc(f, 0, 0, width_, height_, false, map) != GIF_ERROR;
  for (int y = 0; ok && y < height_; ++y)
    ok = EGifPutLine(f, indices.data() + static_cast<size_t>(y) * static_cast<size_t>(width_), width_) != GIF_ERROR;
  // The image descriptor took its own copy of the map, so this one is freed whether or not the
  // writes worked.
  GifFreeMapObject(map);
  if (!ok) {
    why = "cannot write the frame (" + Why(f->Error) + ")";
    return false;
  }
  ++frames_;
  return true;
}

bool GifWriter::Close(std::string& why) {
  GifFileType* f = File(file_);
  if (!f) return true;
  // Cleared first, so a second Close, such as the destructor's, returns true and does not close
  // the handle twice.
  file_ = nullptr;
  int error = 0;
  if (EGifCloseFile(f, &error) == GIF_ERROR) {
    why = "cannot finish the GIF (" + Why(error) + ")";
    return false;
  }
  return true;
}

}  // namespace engine
