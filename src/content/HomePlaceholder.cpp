/*
 * Undoes a leftover pause, shows the coin balance and registers the play click under the name that
 * the scene builder binds to its button.
 */
#include "content/HomePlaceholder.h"

#include "launch/BadLogic.h"
#include "launch/CoinManager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "scoring/NumberText.h"

namespace game {

HomePlaceholder::HomePlaceholder() { RegisterOperation("clickPlay", [this] { clickPlay(); }); }

void HomePlaceholder::Start() {
  engine::Time::setTimeScale(1);
  BadLogic::pause = false;
  // Called for its effect, before the balance is printed.
  CoinManager::GetCoin();
  if (txtCoin) txtCoin->setText(NumberText::Integer(CoinManager::coin));
}

void HomePlaceholder::clickPlay() { engine::SceneManager::LoadScene("Main"); }

}  // namespace game
