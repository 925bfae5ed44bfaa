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
  engine::Services::share().ShowShareDialog(MakeSharingBuilder(), [self](engine::ServiceResult r) {
    if (r.success && self && self->alsoShare)
      if (const std::string more = self->alsoShare(); !more.empty()) r.message += (r.message.empty() ? "" : "\n") + more;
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
  // The picture is the frame the player is looking at when sharing.
  request.SetText(kText).SetLink(storeLink).AddScreenPicture();
  return request;
}

void SharingController::PrintSharingResult(const engine::ServiceResult& result) { Report(result); }

void SharingController::Report(const engine::ServiceResult& result) {
  // On success the service may say what it did and where (the desktop's clipboard and picture).
  const std::string message = result.success ? (result.message.empty() ? "Sharing Completed." : "Sharing Completed.\n" + result.message)
                                             : "Failed to share: " + result.message;
  engine::Services::dialog().Show("Result", message);
  engine::Debug::Log(message);
}

}  // namespace game
