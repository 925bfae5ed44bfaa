/*
 * Draws the leaderboards overlay from the content passed to Open. The values are written into the
 * texts at that moment, so later changes show only after opening again. A press on CLOSE just runs
 * the caller's function, and it is Close that destroys the overlay.
 */
#include "platform/services/WidgetLeaderboardsView.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/services/ServiceWidgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace engine {

WidgetLeaderboardsView::~WidgetLeaderboardsView() { Close(); }

void WidgetLeaderboardsView::Open(const Content& content, std::function<void()> closePressed) {
  // Removes an overlay that is still open, so a second Open replaces it instead of stacking
  // another on top.
  Close();
  // The panel grows by this much per leaderboard: five rows give 190 + 390 + 300 = 880. With no
  // leaderboards the list is empty and the panel is 490 high.
  const float rowHeight = 78;
  const int rows = static_cast<int>(content.leaderboards.size());
  // Title band, the rows, then the achievements line and the button at the bottom.
  const float height = 190 + rowHeight * static_cast<float>(rows) + 300;
  GameObject* root = ServiceWidgets::Overlay(kRootName, kSortingOrder);
  ServiceWidgets::Backdrop(root, Color(0.05f, 0.06f, 0.09f, 0.72f));
  GameObject* panel = ServiceWidgets::Panel("Panel", root, {0.5f, 0.5f}, {0, 0}, {1100, height},
                                            Color::Hex(0x4A5BA8), Color::Hex(0x28326A));
  ServiceWidgets::Label(panel, "Title", "LEADERBOARDS", 96, {0.5f, 1}, {0, -50}, {1000, 120});

  // The offset of 190 matches the title band counted in the panel's height; change both together,
  // or the rows shift against the title and the bottom part.
  GameObject* list = ServiceWidgets::Box("Rows", panel, {0.5f, 1}, {0, -190},
                                         {960, rowHeight * static_cast<float>(rows)});
  for (int i = 0; i < rows; ++i) {
    const Line& line = content.leaderboards[static_cast<size_t>(i)];
    // Offsets run downward from the list's top edge: row 0 sits at 0, row 2 at -156.
    const float y = -rowHeight * static_cast<float>(i);
    GameObject* row = ServiceWidgets::Box(("Row " + std::to_string(i)).c_str(), list, {0.5f, 1},
                                          {0, y}, {960, rowHeight});
    Text* title = ServiceWidgets::Label(row, "Board", line.title, 46, {0, 0.5f}, {10, 0}, {640, rowHeight});
    title->alignment = TextAlign::MiddleLeft;
    // A board without a score shows "-", which keeps it apart from a real best of 0.
    Text* best = ServiceWidgets::Label(row, "Best", line.best ? std::to_string(*line.best) : "-",
                                       50, {1, 0.5f}, {-10, 0}, {320, rowHeight});
    best->alignment = TextAlign::MiddleRight;
    best->color = Color::Hex(0xFFD21F);
  }
  ServiceWidgets::Label(panel, "Achievements",
                        "Achievements unlocked: " + std::to_string(content.achievementsUnlocked) +
                            " / " + std::to_string(content.achievementsTotal),
                        44, {0.5f, 0}, {0, 205}, {1000, 70});
  close_ = ServiceWidgets::LabelledButton("CloseButton", panel, "CLOSE", {0.5f, 0}, {0, 50},
                                          {340, 120}, Color::Hex(0x3CB371));
  close_->onClick.AddListener([h = std::move(closePressed)] { if (h) h(); });
  root_ = root;
}

void WidgetLeaderboardsView::Close() {
  if (GameObject* root = root_.get()) Object::Destroy(root);
  // Clearing both references lets Close run again harmlessly, as it does from the destructor after
  // an explicit Close.
  root_.reset();
  close_.reset();
}

}  // namespace engine
