#pragma once
// The map's loose pieces (boxes, barrels: any free body the map was built with, crates aside,
// which put themselves back): where each one stood when the map was made, so a reset puts them
// all back and the next game finds the map as the first one did.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class LoosePieces : public engine::Component {
 public:
  static engine::Ref<LoosePieces> Instance;  // the map of this scene

  // Records every free body under this object (the map just built).
  void Awake() override;
  // Every piece back where it stood, at rest.
  void PutBack();

 private:
  struct Piece {
    engine::Ref<engine::Rigidbody2D> body;
    engine::Vec3 position;
    float rotation = 0;
  };
  std::vector<Piece> pieces_;
};

}  // namespace game
