/*
 * Keeps one text in step with the launch controller by checking its state on each update. A change
 * of seat or pose therefore needs no notification.
 */
#include "content/PoseLabel.h"

#include <string>

#include "launch/PlayerControlManager.h"
#include "platform/ui/Text.h"
#include "vehicles/VehiclesMovement.h"

namespace game {

void PoseLabel::Update() {
  if (!control || !text) return;
  // Riding, the arrows choose the rider's seat instead.
  if (control->isVehicles) {
    VehiclesMovement* v = control->vehiclesMovement.get();
    // Indexes count from zero, so index 0 with a maximum of 3 reads "SEAT 1 OF 3". Without a
    // vehicle the label is emptied.
    const std::string seat =
        v ? "SEAT " + std::to_string(v->currentIndexPose + 1) + " OF " + std::to_string(v->maxIndexPose) : "";
    if (text->text() != seat) text->setText(seat);
    return;
  }
  const int i = control->currentIndexPose;
  // An index outside the list leaves the last text standing.
  if (i >= 0 && i < static_cast<int>(labels.size()) && text->text() != labels[i]) text->setText(labels[i]);
}

}  // namespace game
