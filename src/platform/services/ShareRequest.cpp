/*
 * Gathers what a share carries through setters that return the request itself for chaining, and
 * makes single-colour pictures for it.
 */
#include "platform/services/ShareRequest.h"

#include <algorithm>

namespace engine {

SharePicture SharePicture::Solid(int width, int height, Color color) {
  SharePicture p;
  p.width = std::max(0, width);
  p.height = std::max(0, height);
  // Clamping comes first because a float outside the byte's range has no defined conversion;
  // adding 0.5 rounds to nearest, so 0.5 becomes 128.
  auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  const uint8_t px[4] = {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
  // Widened before multiplying, so large sizes don't overflow int; a negative side became 0 and
  // gives no pixels.
  p.rgba.resize(static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4);
  for (size_t i = 0; i < p.rgba.size(); ++i) p.rgba[i] = px[i % 4];
  return p;
}

ShareRequest& ShareRequest::SetText(std::string text) {
  text_ = std::move(text);
  return *this;
}

ShareRequest& ShareRequest::SetLink(std::string link) {
  link_ = std::move(link);
  return *this;
}

ShareRequest& ShareRequest::AddPicture(SharePicture picture) {
  pictures_.push_back(std::move(picture));
  return *this;
}

ShareRequest& ShareRequest::AddScreenPicture() {
  screenPicture_ = true;
  return *this;
}

std::string ShareRequest::TextAndLink() const {
  if (text_.empty()) return link_;
  if (link_.empty()) return text_;
  return text_ + "\n" + link_;
}

}  // namespace engine
