// Every captioned button of the start menu and of the game scene: its caption, measured in the
// font the screen draws it with, fits the room the button gives it (so it never runs over the
// button's icon or out of the button).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "integration/GameScene.h"
#include "menu/HomeWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace engine;

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The drawn width of a label in canvas units, with its outline on both sides.
int DrawnWidth(const Text& t) {
  TTF_Font* font = TTF_OpenFont(kFont, static_cast<int>(t.fontSize + 0.5f));
  if (!font) return -1;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, t.text().c_str(), &w, &h);
  TTF_CloseFont(font);
  return w + 2 * static_cast<int>(t.outlineWidth + 0.5f);
}

// Icon and caption are laid out from the button's centre; a centred caption spans its drawn
// width about its own centre.
void ExpectCaptionsFit(const char* scene) {
  std::vector<Button*> buttons;
  Engine::Current().ForEachObject([&](GameObject* g) {
    for (Button* b : g->GetComponents<Button>()) buttons.push_back(b);  // hidden panels too
  });
  int checked = 0;
  for (Button* button : buttons) {
    GameObject* caption = button->gameObject().FindChild("Caption");
    Text* text = caption ? caption->GetComponent<Text>() : nullptr;
    if (!text || text->text().empty()) continue;
    ++checked;
    const std::string what = std::string(scene) + ": \"" + text->text() + "\" on " + button->gameObject().name();
    const auto* box = caption->GetComponent<RectTransform>();
    const float half = static_cast<float>(DrawnWidth(*text)) / 2;
    const float left = box->anchoredPosition.x - half, right = box->anchoredPosition.x + half;
    const float buttonHalf = button->gameObject().GetComponent<RectTransform>()->rectSize().x / 2;
    EXPECT_GE(left, -buttonHalf) << what;
    EXPECT_LE(right, buttonHalf) << what;
    if (GameObject* icon = button->gameObject().FindChild("Icon")) {
      const auto* iconBox = icon->GetComponent<RectTransform>();
      EXPECT_GE(left, iconBox->anchoredPosition.x + iconBox->rectSize().x / 2) << what << " runs over its icon";
    }
  }
  EXPECT_GT(checked, 0) << scene;
}

class ButtonCaptions : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
  void TearDown() override { TTF_Quit(); }
};

TEST_F(ButtonCaptions, FitTheirButtonsInTheMenuAndTheGame) {
  {
    hometest::FreshInstall();
    hometest::HomeWorld home;
    ExpectCaptionsFit("Home");
  }
  integration::GameScene game(0);
  ExpectCaptionsFit("Main");
}

}  // namespace
