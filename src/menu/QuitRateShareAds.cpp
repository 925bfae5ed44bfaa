/*
 * Offers quitting and opening the rating page as named operations, each passed straight to the
 * platform's app service.
 */
#include "menu/QuitRateShareAds.h"

#include "platform/services/Services.h"

namespace game {

QuitRateShareAds::QuitRateShareAds() {
  RegisterOperation("QuitGame", [this] { QuitGame(); });
  RegisterOperation("RateGame", [this] { RateGame(); });
}

void QuitRateShareAds::QuitGame() { engine::Services::app().Quit(); }
void QuitRateShareAds::RateGame() { engine::Services::app().OpenURL(URLRate); }

}  // namespace game
