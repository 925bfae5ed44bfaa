#pragma once
// The notification toast drawn with widgets: a small panel at the top of the screen with the
// title and the body. It takes no pointer hits, so play goes on under it.
#include "platform/core/Ref.h"
#include "platform/services/ToastView.h"

namespace engine {

class GameObject;

class WidgetToastView final : public ToastView {
 public:
  static constexpr const char* kRootName = "NotificationToast";
  static constexpr int kSortingOrder = 31500;

  ~WidgetToastView() override;
  void Show(const std::string& title, const std::string& body) override;
  void Hide() override;
  GameObject* toast() const { return root_.get(); }

 private:
  Ref<GameObject> root_;
};

}  // namespace engine
