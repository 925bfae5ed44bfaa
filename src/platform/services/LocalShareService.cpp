#include "platform/services/LocalShareService.h"

#include <SDL.h>

namespace engine {

void LocalShareService::ShowShareDialog(const ShareRequest& request, ServiceCallback done) {
  shared_.push_back(request);
  clipboard_ = request.TextAndLink();
  ServiceResult result = ServiceResult::Ok();
  if (useClipboard_ && SDL_SetClipboardText(clipboard_.c_str()) != 0)
    result = ServiceResult::Failed(std::string("the clipboard refused the text: ") + SDL_GetError());
  calls_.After(0, [done, result] { if (done) done(result); });
}

}  // namespace engine
