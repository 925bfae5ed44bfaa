// The message dialog drawn in the game when the system has no message box: the message is
// broken into lines that fit, and its one button closes it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/WidgetMessageView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/WidgetPointer.h"

namespace {

using engine::WidgetMessageView;

// Checks the line breaking by itself and then the dialog built on it. Wrap takes a text and a line
// length in characters and gives the text with line breaks; the dialog shows that text, in smaller
// letters when there are too many lines for its box. The dialog tests need a render system and a
// UI system, and they press the button as a widget.
TEST(WidgetMessageView, BreaksTheMessageIntoLinesThatFit) {
  struct Case {
    const char* message;
    const char* lines;
  } cases[] = {
      {"Completed", "Completed"},
      {"one two three four", "one two\nthree\nfour"},
      {"first\nsecond line", "first\nsecond\nline"},
      // A path breaks after a folder, and its full stop never stands alone on a line.
      {"saved as /a/long/path.png", "saved as\n/a/long/\npath.png"},
      {"saved as /a/b/longname.png.", "saved as\n/a/b/\nlongname.\npng."},
      {"saved as /abcdefgh.", "saved as\n/abcdefg\nh."},
      {"saved as abcdefghi. Next", "saved as\nabcdefgh\ni. Next"},
  };
  // With 9 characters a line, "one two" fits but adding "three" would make 13. "abcdefghi." is 10
  // long: a cut after 9 would leave the full stop alone, so the i moves down with it.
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
  // The view's own handle and the search by name are both checked, so the dialog is gone from the
  // view and from the scene.
  EXPECT_FALSE(view.dialog());
  EXPECT_FALSE(engine::GameObject::Find(WidgetMessageView::kRootName));
}

TEST(WidgetMessageView, TheSharesLongPathsKeepTheirFullStopsAndStayAboveTheButton) {
  engine::Engine e;
  e.AddSystem<engine::RenderSystem>(engine::RenderSettings{});
  e.AddSystem<engine::UISystem>();
  struct Case {
    const char* folder;
    bool smaller;  // more lines than the box holds at the usual size
  } cases[] = {
      {"/tmp/qa/pictures", false},  // the picture's path is exactly one line long
      {"/home/a.player.with.a.long.name/Pictures", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string folder = c.folder;
    // Each case gets its own view, so the first dialog's text and letter size cannot reach the
    // second.
    WidgetMessageView view;
    view.Show("Result",
              "Sharing Completed.\nThe text is on the clipboard. The picture of the screen is saved as " + folder +
                  "/wobblix-share-20261225-015153-1.png.\nThe last game's crash is being saved as a GIF: " +
                  folder + "/wobblix-crash-20261225-015153.gif.",
              "OK");
    // No frame has run yet: the wrapped text and its size are already set when Show returns.
    const auto* body = view.dialog()->FindChild("Panel/Message")->GetComponent<engine::Text>();
    std::vector<std::string> lines;
    std::istringstream in(body->text());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_LE(lines.size(), WidgetMessageView::kMaxLines) << body->text();
    EXPECT_EQ(body->fontSize < WidgetMessageView::kFontSize, c.smaller);
    for (const std::string& line : lines) {
      EXPECT_NE(line, ".") << body->text();
      // Smaller letters leave room for more of them, so the limit is on length times size. At half
      // the usual size a line could hold twice as many characters.
      EXPECT_LE(line.size() * body->fontSize, WidgetMessageView::kLineLength * WidgetMessageView::kFontSize) << line;
    }
  }
}

}  // namespace
