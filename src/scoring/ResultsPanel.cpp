/*
 * Writes a list of result lines into the panel's text widgets, pairing them by position, and
 * switches the panel's object on with the finish music or off.
 */
#include "scoring/ResultsPanel.h"

#include "menu/SoundScript.h"
#include "platform/core/GameObject.h"

namespace game {

void ResultsPanel::SetScore(const std::vector<std::string>& texts) {
  for (size_t i = 0; i < TEXTS.size() && i < texts.size(); ++i)
    if (TEXTS[i]) TEXTS[i]->setText(texts[i]);
}

void ResultsPanel::SHOW() {
  gameObject().SetActive(true);
  if (SoundScript::Instance) SoundScript::Instance->PlayMusicFinish();
}

void ResultsPanel::HideAnimation() { gameObject().SetActive(false); }

}  // namespace game
