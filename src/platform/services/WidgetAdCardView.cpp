/*
 * Builds the advertisement card as a tree of widgets and keeps references to the parts that change
 * while it is open. Open creates the tree, SetCountdown then rewrites the text and switches the
 * buttons, and Close destroys it. The view neither measures time nor closes itself on a press:
 * presses go to the handlers given to Open, and its owner decides what follows.
 */
#include "platform/services/WidgetAdCardView.h"

#include "platform/core/GameObject.h"
#include "platform/services/ServiceWidgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace engine {

WidgetAdCardView::~WidgetAdCardView() { Close(); }

void WidgetAdCardView::Open(AdKind kind, const std::string& unitId, Handlers handlers) {
  // Opening over an open card would lose the reference needed to destroy the old one.
  Close();
  kind_ = kind;
  const bool rewarded = kind == AdKind::Rewarded;
  GameObject* root = ServiceWidgets::Overlay(kRootName, kSortingOrder);
  ServiceWidgets::Backdrop(root, Color::Hex(0x12151C));
  GameObject* card = ServiceWidgets::Panel(
      "Card", root, {0.5f, 0.5f}, {0, 0}, {1320, 780},
      rewarded ? Color::Hex(0x6FD0F5) : Color::Hex(0xFFC36B),
      rewarded ? Color::Hex(0x2E86C1) : Color::Hex(0xF07F1E));
  ServiceWidgets::Label(card, "Title", "ADVERTISEMENT", 120, {0.5f, 1}, {0, -70}, {1200, 150});
  ServiceWidgets::Label(card, "Subtitle",
                        rewarded ? "Watch to the end to earn your reward" : "A word from our sponsors",
                        50, {0.5f, 1}, {0, -220}, {1200, 70});
  countdown_ = ServiceWidgets::Label(card, "Countdown", "", 96, {0.5f, 0.5f}, {0, -20}, {1200, 130});
  Text* unit = ServiceWidgets::Label(card, "Unit", unitId, 28, {0.5f, 0}, {0, 40}, {900, 40});
  unit->outlineWidth = 0;
  unit->color = Color(1, 1, 1, 0.7f);

  skip_ = ServiceWidgets::LabelledButton("SkipButton", card, "SKIP", {0, 0}, {70, 90},
                                         {340, 130}, Color::Hex(0x8A93A6));
  close_ = ServiceWidgets::LabelledButton("CloseButton", card, "CLOSE", {1, 0}, {-70, 90},
                                          {340, 130}, Color::Hex(0x3CB371));
  // CLOSE stays disabled until SetCountdown receives zero or less.
  close_->interactable = false;
  // Each listener keeps its own copy of the handler, since the parameter is gone once Open
  // returns; with an empty handler the press does nothing.
  skip_->onClick.AddListener([h = handlers.skipPressed] { if (h) h(); });
  close_->onClick.AddListener([h = handlers.closePressed] { if (h) h(); });
  root_ = root;
}

void WidgetAdCardView::SetCountdown(int secondsLeft) {
  // A countdown arriving before Open or after Close is ignored.
  if (!root_) return;
  // For a rewarded card, 3 shows "Reward in 3" with SKIP visible; 0 or less shows "Reward
  // earned!", hides SKIP and enables CLOSE.
  const bool over = secondsLeft <= 0;
  const bool rewarded = kind_ == AdKind::Rewarded;
  if (countdown_)
    countdown_->setText(over ? (rewarded ? "Reward earned!" : "You may close this")
                             : (rewarded ? "Reward in " : "Close in ") + std::to_string(secondsLeft));
  if (skip_) skip_->gameObject().SetActive(!over);
  if (close_) close_->interactable = over;
}

void WidgetAdCardView::Close() {
  if (GameObject* root = root_.get()) Object::Destroy(root);
  root_.reset();
  countdown_.reset();
  skip_.reset();
  close_.reset();
}

}  // namespace engine
