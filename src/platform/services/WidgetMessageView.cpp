#include "platform/services/WidgetMessageView.h"

#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/services/ServiceWidgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace engine {

WidgetMessageView::~WidgetMessageView() { Hide(); }

std::string WidgetMessageView::Wrap(const std::string& message, size_t length) {
  std::string out, line, paragraph;
  auto flush = [&] {
    if (!out.empty()) out += '\n';
    out += line;
    line.clear();
  };
  std::istringstream paragraphs(message);
  while (std::getline(paragraphs, paragraph)) {
    std::istringstream words(paragraph);
    std::string word;
    while (words >> word) {
      if (!line.empty() && line.size() + 1 + word.size() > length) flush();
      while (word.size() > length) {  // a long path: cut where it must
        if (!line.empty()) flush();
        line = word.substr(0, length);
        word.erase(0, length);
        flush();
      }
      line += (line.empty() ? "" : " ") + word;
    }
    flush();
  }
  return out;
}

void WidgetMessageView::Show(const std::string& title, const std::string& message, const std::string& button) {
  Hide();
  GameObject* root = ServiceWidgets::Overlay(kRootName, kSortingOrder);
  ServiceWidgets::Backdrop(root, Color(0, 0, 0, 0.55f));
  GameObject* panel = ServiceWidgets::Panel("Panel", root, {0.5f, 0.5f}, {0, 0}, {1400, 640},
                                            Color::Hex(0x3B3F4A), Color::Hex(0x23262E));
  ServiceWidgets::Label(panel, "Title", title, 64, {0.5f, 1}, {0, -40}, {1300, 90});
  const std::string text = Wrap(message, kLineLength);
  Text* body = ServiceWidgets::Label(panel, "Message", text, 40, {0.5f, 0.5f}, {0, 20}, {1320, 330});
  body->color = Color::Hex(0xFFD21F);
  Button* ok = ServiceWidgets::LabelledButton("Button", panel, button, {0.5f, 0}, {0, 50}, {340, 120},
                                              Color::Hex(0x3CB371));
  ok->onClick.AddListener([this] { Hide(); });
  root_ = root;
}

void WidgetMessageView::Hide() {
  if (GameObject* root = root_.get()) Object::Destroy(root);
  root_.reset();
}

}  // namespace engine
