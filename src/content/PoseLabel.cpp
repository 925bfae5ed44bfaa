#include "content/PoseLabel.h"

#include "launch/PlayerControlManager.h"
#include "platform/ui/Text.h"

namespace game {

void PoseLabel::Update() {
  if (!control || !text) return;
  const int i = control->currentIndexPose;
  if (i >= 0 && i < static_cast<int>(labels.size()) && text->text() != labels[i]) text->setText(labels[i]);
}

}  // namespace game
