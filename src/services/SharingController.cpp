#include "services/SharingController.h"

#include "platform/core/Debug.h"
#include "platform/services/Services.h"

namespace game {

void SharingController::Start() {
  if (!m_SystemSharingDialog) return;
  engine::Ref<SharingController> self(this);
  m_SystemSharingDialog->onClick.AddListener([self] {
    if (self) self->Share();
  });
}

void SharingController::Share() {
  engine::Ref<SharingController> self(this);
  engine::Services::share().ShowShareDialog(MakeSharingBuilder(), [self](const engine::ServiceResult& r) {
    // The answer may come after the menu is gone; the player is told all the same.
    if (self) {
      self->PrintSharingResult(r);
    } else {
      Report(r);
    }
  });
}

engine::ShareRequest SharingController::MakeSharingBuilder() const {
  engine::ShareRequest request;
  request.SetText(kText).SetLink(storeLink).AddPicture(
      engine::SharePicture::Solid(kPictureSize, kPictureSize, engine::Color(1, 0, 0, 1)));
  return request;
}

void SharingController::PrintSharingResult(const engine::ServiceResult& result) { Report(result); }

void SharingController::Report(const engine::ServiceResult& result) {
  const std::string message = result.success ? "Sharing Completed." : "Failed to share: " + result.message;
  engine::Services::dialog().Show("Result", message);
  engine::Debug::Log(message);
}

}  // namespace game
