#pragma once
// The share button: opens the system share dialog with the game's message, its store page and
// the frame on screen as its picture, and reports how the share went in a message dialog.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/ServiceResult.h"
#include "platform/services/ShareRequest.h"
#include "platform/ui/Button.h"

namespace game {

class SharingController : public engine::Component {
 public:
  static constexpr const char* kText = "WOBBLIX- BEST BREAK ALL PHYSIC RULES";

  engine::Ref<engine::Button> m_SystemSharingDialog;
  std::string storeLink;  // the game's store page; the builder takes it from the settings
  // What else a share that went through gives (the builder's: the last game's GIF), as a line
  // for its result ("" for nothing).
  std::function<std::string()> alsoShare;

  void Start() override;

  engine::ShareRequest MakeSharingBuilder() const;
  void PrintSharingResult(const engine::ServiceResult& result);

 private:
  void Share();
  static void Report(const engine::ServiceResult& result);
};

}  // namespace game
