/*
 * ShowShareDialog records the request, then fills the clipboard and saves the pictures handed
 * over, adding a sentence to the message for each step done. An outcome known by then is queued in
 * calls_, which Tick drives. A share that wants the screen is parked in waiting_ instead, and Tick
 * answers it once the render system no longer has a screenshot pending.
 */
#include "platform/services/LocalShareService.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one both come back as an empty string, so callers test only for
// emptiness.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// XDG_PICTURES_DIR="$HOME/Pictures" in user-dirs.dirs.
std::string FromUserDirs(const std::string& home) {
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty()) config = home + "/.config";
  std::ifstream in(config + "/user-dirs.dirs");
  std::string line;
  const std::string key = "XDG_PICTURES_DIR=\"";
  while (std::getline(in, line)) {
    // back() is evaluated only after the key matched, so the line cannot be empty there.
    if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
    // Takes what stands between the quotes: with home /home/me, a value of $HOME/Bilder becomes
    // /home/me/Bilder. A result that is not an absolute path is passed over and the search goes
    // on.
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    if (!value.empty() && value.front() == '/') return value;
  }
  return {};
}

bool SavePng(const SharePicture& p, const std::string& path) {
  // The buffer must hold exactly four bytes per pixel, so 100 by 50 needs 20,000. The casts to
  // size_t come before multiplying, so the product is not computed in int.
  if (p.width <= 0 || p.height <= 0 || p.rgba.size() != size_t(p.width) * size_t(p.height) * 4) return false;
  // The surface borrows the pixels without copying them, so the picture must outlive it;
  // SDL_FreeSurface leaves the buffer alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.rgba.data()), p.width, p.height, 32,
                                                      p.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace

std::string LocalShareService::PicturesFolder() {
  if (std::string dir = Env("XDG_PICTURES_DIR"); !dir.empty()) return dir;
  const std::string home = Env("HOME").empty() ? "." : Env("HOME");
  if (std::string dir = FromUserDirs(home); !dir.empty()) return dir;
  return home + "/Pictures";
}

std::string LocalShareService::NewPicturePath(int index) const {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  localtime_r(&now, &parts);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
  // The request is already in shared_ when this runs, so the first share has number 1. The number
  // separates shares made within one second and index separates the pictures of one share: its
  // second picture ends in -1-2.png, the screen picture in -1.png.
  std::string name = "wobblix-share-" + std::string(stamp) + "-" + std::to_string(shared_.size());
  if (index > 0) name += "-" + std::to_string(index);
  return (fs::path(PicturesFolder()) / (name + ".png")).string();
}

void LocalShareService::ShowShareDialog(const ShareRequest& request, ServiceCallback done) {
  shared_.push_back(request);
  clipboard_ = request.TextAndLink();
  auto report = [this, done](ServiceResult result) {
    calls_.After(0, [done, result] { if (done) done(result); });
  };
  std::string did;
  if (useClipboard_) {
    if (SDL_SetClipboardText(clipboard_.c_str()) != 0)
      return report(ServiceResult::Failed(std::string("the clipboard refused the text: ") + SDL_GetError()));
    did = request.link().empty() ? "The text is on the clipboard." : "The text and the link are on the clipboard.";
  }
  const bool anyPicture = request.screenPicture() || !request.pictures().empty();
  std::error_code ec;
  // The error_code overload does not throw when the folder cannot be made; the failure shows up
  // when the picture is saved.
  if (anyPicture) fs::create_directories(PicturesFolder(), ec);
  for (size_t i = 0; i < request.pictures().size(); ++i) {
    const std::string path = NewPicturePath(static_cast<int>(i) + 1);
    if (!SavePng(request.pictures()[i], path))
      return report(ServiceResult::Failed("the picture could not be saved as " + path));
    did += (did.empty() ? "" : " ") + std::string("A picture is saved as ") + path + ".";
  }
  if (request.screenPicture()) {
    RenderSystem* render = Engine::Current().GetSystem<RenderSystem>();
    if (!render) return report(ServiceResult::Failed("there is no screen to take the picture from"));
    // Shares waiting for the same frame share its picture.
    const std::string path = waiting_.empty() ? NewPicturePath(0) : waiting_.front().path;
    render->RequestScreenshot(path);
    waiting_.push_back({path, did, std::move(done)});  // answered once the frame is drawn
    return;
  }
  report(ServiceResult::Ok(did));
}

void LocalShareService::Tick() {
  calls_.Tick();
  if (waiting_.empty()) return;
  RenderSystem* render = Engine::Current().GetSystem<RenderSystem>();
  // While the capture is pending the shares stay queued. Without a render system the code goes on
  // instead, so that they get a failure rather than wait forever.
  if (render && render->screenshotPending()) return;
  const bool saved = render && render->lastScreenshotSaved();
  for (WaitingForFrame& w : waiting_) {
    ServiceResult result =
        saved ? ServiceResult::Ok(w.done + (w.done.empty() ? "" : " ") + "The picture of the screen is saved as " + w.path + ".")
              : ServiceResult::Failed("the picture of the screen could not be saved as " + w.path);
    if (w.callback) w.callback(result);
  }
  waiting_.clear();
}

}  // namespace engine
