#pragma once
// What the player shares: a text, a link and pictures, set one after the other.
//   ShareRequest().SetText("...").SetLink(settings.Link("storePage")).AddScreenPicture()
#include <string>
#include <vector>

#include "platform/services/SharePicture.h"

namespace engine {

class ShareRequest {
 public:
  ShareRequest& SetText(std::string text);
  ShareRequest& SetLink(std::string link);
  ShareRequest& AddPicture(SharePicture picture);
  // The frame on screen when the dialog opens goes with the share as its picture.
  ShareRequest& AddScreenPicture();

  const std::string& text() const { return text_; }
  const std::string& link() const { return link_; }
  const std::vector<SharePicture>& pictures() const { return pictures_; }
  bool screenPicture() const { return screenPicture_; }
  // The text and the link on separate lines, as they go to the clipboard.
  std::string TextAndLink() const;

 private:
  std::string text_, link_;
  std::vector<SharePicture> pictures_;
  bool screenPicture_ = false;
};

}  // namespace engine
