/*
 * Pulls the content's y back into range on each update, leaving x and z as they were.
 */
#include "menu/ScrollViewScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace game {

void ScrollViewScript::Update() {
  if (!rectContent) return;
  engine::Vec3 p = rectContent->transform().localPosition();
  p.y = engine::Mathf::Clamp(p.y, min, max);
  rectContent->transform().setLocalPosition(p);
}

}  // namespace game
