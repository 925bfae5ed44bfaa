#include "platform/services/WidgetMessageView.h"

#include <algorithm>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/services/ServiceWidgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

// Where a word longer than a line is cut: after its last '/' that fits, so a path breaks between
// its folders, else at the line's end; never so that only the word's closing punctuation (the
// full stop after a path) is left over for a line of its own.
size_t CutOf(const std::string& word, size_t length) {
  const size_t slash = word.rfind('/', length - 1);
  if (slash != std::string::npos && slash > 0) return slash + 1;
  size_t cut = length;
  if (word.find_first_not_of(".,;:!?)", cut) == std::string::npos) cut -= std::min(cut - 1, word.size() - cut);
  return cut;
}

size_t LineCount(const std::string& text) { return 1 + static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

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
        const size_t cut = CutOf(word, length);
        line = word.substr(0, cut);
        word.erase(0, cut);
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
  // A message of more lines than the box holds (long paths) is set smaller, in longer lines, so
  // it never runs onto the button.
  float size = kFontSize;
  std::string text = Wrap(message, kLineLength);
  while (LineCount(text) > kMaxLines && size > kFontSize / 2) {
    size *= 0.9f;
    text = Wrap(message, static_cast<size_t>(static_cast<float>(kLineLength) * kFontSize / size));
  }
  Text* body = ServiceWidgets::Label(panel, "Message", text, size, {0.5f, 0.5f}, {0, 20}, {1320, 330});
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
