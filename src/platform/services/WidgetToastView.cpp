/*
 * Builds a new widget tree for each Show and destroys it on Hide, so a second Show replaces the
 * first toast and one view never keeps two.
 */
#include "platform/services/WidgetToastView.h"

#include "platform/core/GameObject.h"
#include "platform/services/ServiceWidgets.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {

WidgetToastView::~WidgetToastView() { Hide(); }

void WidgetToastView::Show(const std::string& title, const std::string& body) {
  Hide();
  GameObject* root = ServiceWidgets::Overlay(kRootName, kSortingOrder);
  GameObject* panel = ServiceWidgets::Panel("Panel", root, {0.5f, 1}, {0, -30}, {1000, 190},
                                            Color::Hex(0x3B3F4A), Color::Hex(0x23262E));
  // Graphics take hits by default. The labels need no such line because Text switches its own off.
  panel->GetComponent<Image>()->raycastTarget = false;
  ServiceWidgets::Label(panel, "Title", title, 52, {0.5f, 1}, {0, -25}, {940, 70});
  Text* text = ServiceWidgets::Label(panel, "Body", body, 40, {0.5f, 0}, {0, 28}, {940, 60});
  text->color = Color::Hex(0xFFD21F);
  root_ = root;
}

void WidgetToastView::Hide() {
  if (GameObject* root = root_.get()) Object::Destroy(root);
  root_.reset();
}

}  // namespace engine
