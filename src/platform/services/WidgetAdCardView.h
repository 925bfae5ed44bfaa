#pragma once
// The advertisement card drawn with widgets: a full-screen card over the game reading
// "ADVERTISEMENT", with the countdown, a SKIP button (while the countdown runs) and a CLOSE
// button (usable once it has run out). Autoplay and tests press them as a player would:
// GameObject::Find("AdvertisementCard/Card/CloseButton") or "…/SkipButton".
#include "platform/core/Ref.h"
#include "platform/services/AdCardView.h"

namespace engine {

class Button;
class GameObject;
class Text;

class WidgetAdCardView final : public AdCardView {
 public:
  static constexpr const char* kRootName = "AdvertisementCard";
  static constexpr int kSortingOrder = 32000;

  ~WidgetAdCardView() override;
  void Open(AdKind kind, const std::string& unitId, Handlers handlers) override;
  void SetCountdown(int secondsLeft) override;
  void Close() override;

  GameObject* card() const { return root_.get(); }
  Button* skipButton() const { return skip_.get(); }
  Button* closeButton() const { return close_.get(); }
  Text* countdownText() const { return countdown_.get(); }

 private:
  AdKind kind_ = AdKind::Interstitial;
  Ref<GameObject> root_;
  Ref<Text> countdown_;
  Ref<Button> skip_, close_;
};

}  // namespace engine
