/*
 * Stores sprites and texts in separate arrays and keeps one small item per entry that points into
 * them. Sorting moves just the items, so their indices stay valid until Clear empties all three
 * arrays together.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Add(const SpriteDraw& sprite) {
  items_.push_back({Item::Kind::Sprite, sprite.space, sprite.sortingOrder,
                    static_cast<uint32_t>(items_.size()), static_cast<uint32_t>(sprites_.size())});
  sprites_.push_back(sprite);
}

void DrawList::Add(TextDraw text) {
  items_.push_back({Item::Kind::Text, DrawSpace::Screen, text.sortingOrder,
                    static_cast<uint32_t>(items_.size()), static_cast<uint32_t>(texts_.size())});
  texts_.push_back(std::move(text));
}

void DrawList::Clear() {
  items_.clear();
  sprites_.clear();
  texts_.clear();
}

void DrawList::Sort() {
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.space != b.space) return a.space < b.space;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    // std::sort is not stable, so without this tie-break items of equal order could swap places
    // from frame to frame.
    return a.sequence < b.sequence;
  });
}

std::vector<std::string> DrawList::AllTexts() const {
  std::vector<std::string> out;
  // Walks the items rather than texts_, so after Sort the result is in draw order.
  for (const Item& i : items_)
    if (i.kind == Item::Kind::Text) out.push_back(texts_[i.index].text);
  return out;
}

bool DrawList::ShowsText(const std::string& needle) const {
  for (const TextDraw& t : texts_)
    if (t.text.find(needle) != std::string::npos) return true;
  return false;
}

}  // namespace engine
