#pragma once
// Puts a decoration on the dummy's head, one of a few sprites.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace game {

class CharracterManager : public engine::Component {
 public:
  std::vector<engine::SpriteRef> sprS;  // the head decorations
  engine::Template headpref;                // the decoration object, with a sprite renderer
  engine::Ref<engine::GameObject> head;     // the root's child "head"

  CharracterManager();
  void Awake() override;
  // Adds one more decoration to the head; earlier ones stay.
  void createCharractor(int index);
};

}  // namespace game
