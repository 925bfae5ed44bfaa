// Labels share one texture page: a frame of labels draws from it in one batch on a batched
// renderer, and a page that filled up is emptied after its frame without spoiling the labels
// drawn afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

using namespace engine;

namespace {

struct Labels {
  Engine e;
  RenderSystem* render = nullptr;
  std::vector<Text*> texts;

  explicit Labels(RenderSettings video, int count) {
    video.width = 640;
    video.height = 360;
    video.vsync = false;
    render = e.AddSystem<RenderSystem>(video);
    e.AddSystem<UISystem>();
    e.RegisterScene("Labels", [this, count](Scene&) {
      GameObject* canvas = GameObject::Create("Canvas");
      canvas->AddComponent<Canvas>();
      for (int i = 0; i < count; ++i) {
        GameObject* w = GameObject::Create("Label", canvas);
        w->AddComponent<RectTransform>()->AnchorAt({0, 1}, {40.0f + 300.0f * static_cast<float>(i % 6), -60.0f - 90.0f * static_cast<float>(i / 6 % 10)}, {280, 80});
        Text* t = w->AddComponent<Text>("Label " + std::to_string(i), 60);
        t->outlineWidth = 4;
        texts.push_back(t);
      }
    });
    e.LoadSceneNow("Labels");
  }
  std::vector<uint8_t> Capture() {
    render->RequestCapture();
    e.RunFrame();
    return render->capturedFrame();
  }
};

void ExpectLabelsSurviveAFullPage(RenderSettings video) {
  Labels l(video, 40);
  ASSERT_TRUE(l.render->ok()) << "no video";
  l.e.RunFrames(2);
  const std::vector<uint8_t> first = l.Capture();
  ASSERT_FALSE(first.empty());
  if (l.render->backendName() != "software") {
    EXPECT_LE(l.render->drawStats().drawCalls, 2) << "forty outlined labels from one page";
  }
  // Hundreds of big labels never seen before: the page fills up and is emptied.
  for (int frame = 0; frame < 6; ++frame) {
    for (size_t i = 0; i < l.texts.size(); ++i) {
      l.texts[i]->setText("W" + std::to_string(frame * 1000 + static_cast<int>(i)));
      l.texts[i]->fontSize = 400;
    }
    l.e.RunFrame();
  }
  for (size_t i = 0; i < l.texts.size(); ++i) {
    l.texts[i]->setText("Label " + std::to_string(i));
    l.texts[i]->fontSize = 60;
  }
  l.e.RunFrame();
  EXPECT_EQ(l.Capture(), first) << l.render->backendName();
}

TEST(TextPage, LabelsSurviveAFullPageOffscreen) {
  ExpectLabelsSurviveAFullPage(RenderSettings{.backend = RenderSettings::Backend::Offscreen});
}

TEST(TextPage, LabelsBatchAndSurviveAFullPageInAWindow) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  ExpectLabelsSurviveAFullPage(RenderSettings{.backend = RenderSettings::Backend::Window});
}

}  // namespace
