/*
 * Looks up the head once in Awake, then creates decorations on demand as its children, logging and
 * ignoring an index outside sprS.
 */
#include "launch/CharracterManager.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

CharracterManager::CharracterManager() = default;

void CharracterManager::Awake() { head = gameObject().FindChild("head"); }

void CharracterManager::createCharractor(int index) {
  if (index < 0 || index >= static_cast<int>(sprS.size())) {
    engine::Debug::Log("CharracterManager: no head decoration " + std::to_string(index));
    return;
  }
  engine::GameObject* decoration = engine::Instantiate(headpref);
  if (!decoration) return;
  // Parenting comes before the local position is zeroed, so the decoration lands on the head's
  // origin.
  if (head) decoration->SetParent(head.get(), true);
  decoration->transform().setLocalPosition({0, 0, 0});
  if (auto* sprite = decoration->GetComponent<engine::SpriteRenderer>()) sprite->setSprite(sprS[index]);
}

}  // namespace game
