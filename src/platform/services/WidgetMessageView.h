#pragma once
// The message dialog drawn with widgets, for a window whose system has no message box to
// offer (SDL's needs X fonts that a bare X server lacks): a dimmed screen, a panel with the
// title, the message (broken into lines that fit) and one button that closes it.
#include <string>

#include "platform/core/Ref.h"

namespace engine {

class GameObject;

class WidgetMessageView {
 public:
  static constexpr const char* kRootName = "MessageDialog";
  static constexpr int kSortingOrder = 31800;
  static constexpr size_t kLineLength = 52;  // characters of a line of the message
  static constexpr float kFontSize = 40;     // of the message, while its lines fit the box
  static constexpr size_t kMaxLines = 7;     // lines of the message the box holds at that size

  ~WidgetMessageView();
  void Show(const std::string& title, const std::string& message, const std::string& button);
  void Hide();
  GameObject* dialog() const { return root_.get(); }

  // The message in lines of at most `length` characters, broken at spaces where it can
  // be, a longer word (a path) after one of its slashes.
  static std::string Wrap(const std::string& message, size_t length);

 private:
  Ref<GameObject> root_;
};

}  // namespace engine
