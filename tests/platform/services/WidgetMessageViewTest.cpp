// The message dialog drawn in the game when the system has no message box: the message is
// broken into lines that fit, and its one button closes it.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/WidgetMessageView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/WidgetPointer.h"

namespace {

using engine::WidgetMessageView;

TEST(WidgetMessageView, BreaksTheMessageIntoLinesThatFit) {
  struct Case {
    const char* message;
    const char* lines;
  } cases[] = {
      {"Completed", "Completed"},
      {"one two three four", "one two\nthree\nfour"},
      {"first\nsecond line", "first\nsecond\nline"},
      {"saved as /a/long/path.png", "saved as\n/a/long/p\nath.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(WidgetMessageView::Wrap(c.message, 9), c.lines) << c.message;
}

TEST(WidgetMessageView, ShowsTitleAndMessageAndItsButtonClosesIt) {
  engine::Engine e;
  e.AddSystem<engine::RenderSystem>(engine::RenderSettings{});
  e.AddSystem<engine::UISystem>();
  WidgetMessageView view;
  view.Show("Result", "Sharing Completed.", "OK");
  e.RunFrame();
  ASSERT_TRUE(view.dialog());
  EXPECT_EQ(view.dialog()->FindChild("Panel/Title")->GetComponent<engine::Text>()->text(), "Result");
  EXPECT_EQ(view.dialog()->FindChild("Panel/Message")->GetComponent<engine::Text>()->text(), "Sharing Completed.");
  ASSERT_TRUE(engine::TapWidget(e, *view.dialog()->FindChild("Panel/Button")));
  e.RunFrame();
  EXPECT_FALSE(view.dialog());
  EXPECT_FALSE(engine::GameObject::Find(WidgetMessageView::kRootName));
}

}  // namespace
