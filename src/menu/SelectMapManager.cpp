/*
 * Fills the map entries in Awake from parallel lists that share the child index, then rewrites the
 * coin text on each update from the shared balance.
 */
#include "menu/SelectMapManager.h"

#include <algorithm>

#include "launch/CoinManager.h"
#include "menu/ButtonChooseMap.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "scoring/NumberText.h"

namespace game {

engine::Ref<SelectMapManager> SelectMapManager::Instance;

void SelectMapManager::Awake() {
  Instance = this;
  btnsChooseMap.clear();
  count = btnMaps ? static_cast<int>(btnMaps->children().size()) : 0;
  // Sized by the number of children before count may shrink, so slots past the shortest list stay
  // null.
  btnsChooseMap.resize(static_cast<size_t>(count));
  if (imgMaps.size() < size_t(count) || nameMaps.size() < size_t(count) || prices.size() < size_t(count)) {
    engine::Debug::Log("SelectMapManager: fewer pictures, names or prices than map entries");
    // With 10 children but only 8 prices, the first 8 entries are set up and the last 2 are left
    // alone.
    count = static_cast<int>(std::min({imgMaps.size(), nameMaps.size(), prices.size(), size_t(count)}));
  }
  for (int i = 0; i < count; ++i) {
    auto* entry = btnMaps->children()[size_t(i)]->GetComponent<ButtonChooseMap>();
    btnsChooseMap[size_t(i)] = entry;
    // A child without the component keeps a null slot, so list positions still match map indices.
    if (!entry) continue;
    entry->SetImageMap(imgMaps[size_t(i)]);
    entry->key = nameMaps[size_t(i)];
    entry->price = prices[size_t(i)];
    entry->indexMap = i;
    // Called last, once the entry has its picture, key, price and index.
    entry->_Start();
  }
}

void SelectMapManager::Start() { SetTextCoin(); }
void SelectMapManager::Update() { SetTextCoin(); }

void SelectMapManager::SetTextCoin() {
  if (txtCoin) txtCoin->setText(NumberText::Integer(CoinManager::coin));
}

}  // namespace game
