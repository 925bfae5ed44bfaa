// The services' settings file: the shipped one is complete, and a faulty one is refused with
// the field named.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/services/ServiceSettings.h"

namespace {

using engine::ServiceSettings;

// Reads the shipped settings file as text, changes single fields of it as JSON and parses the
// result. Starting from the complete file means that one changed field is the only fault, so
// exactly one logged line is expected. The log is caught through a debug sink that has to be taken
// off again before its list of lines goes away.
std::string Shipped() {
  std::ifstream in(ServiceSettings::DefaultPath());
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ServiceSettings, TheShippedFileNamesEveryLinkBoardAndAchievement) {
  auto s = ServiceSettings::LoadFile(ServiceSettings::DefaultPath());
  ASSERT_TRUE(s.has_value());
  // Every link is named; the shipped file leaves them empty (not configured: their buttons stay
  // greyed out, and the time endpoint is given on the command line by scripts/play).
  for (const char* link : {"storePage", "rateGame", "moreGames", "timeServer"}) {
    // Counting the key shows that the link is named at all, which an empty address would not tell.
    EXPECT_TRUE(s->links.count(link)) << link;
    // rfind with position 0 looks only at the start, so this asks whether the address begins with
    // the prefix.
    EXPECT_TRUE(s->Link(link).empty() || s->Link(link).rfind("https://", 0) == 0) << link;
  }
  // These totals belong to the shipped file and have to change with it.
  EXPECT_EQ(s->gameService.leaderboards.size(), 6u);
  EXPECT_EQ(s->gameService.achievements.size(), 19u);
  EXPECT_FALSE(s->LeaderboardId("leaderboard_best_score").empty());
  EXPECT_FALSE(s->AchievementId("achievement_bestscore2").empty());
  EXPECT_FALSE(s->ads.rewardedUnitId.empty());
}

TEST(ServiceSettings, AFaultNamesTheFieldAndWhatWasExpected) {
  struct Case {
    const char* change;  // a JSON merge patch on the shipped file
    const char* expected;
  } cases[] = {
      {R"({"ads": {"loadSeconds": "soon"}})", "ads.loadSeconds: expected a number of seconds"},
      {R"({"ads": {"loadSecs": 1}})", "ads.loadSecs: expected no such field"},
      {R"({"http": {"timeoutSeconds": null}})", "http.timeoutSeconds: expected a value"},
      {R"({"links": {"storePage": 3}})", "links.storePage: expected a string"},
      {R"({"gameService": {"signInFails": 1}})", "gameService.signInFails: expected true or false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    nlohmann::json doc = nlohmann::json::parse(Shipped());
    // A merge patch changes only the fields it names, and a null removes its field. The
    // timeoutSeconds case therefore tests a missing field, not one holding null.
    doc.merge_patch(nlohmann::json::parse(c.change));
    std::vector<std::string> lines;
    engine::Debug::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    auto s = ServiceSettings::Parse(doc.dump(), "settings.json");
    // The sink refers to the local list, and ASSERT_EQ below can leave the test early, so it is
    // taken off first.
    engine::Debug::SetSink(nullptr);
    EXPECT_FALSE(s.has_value());
    ASSERT_EQ(lines.size(), 1u);
    // Searches within the line, so text that the log puts in front does not matter.
    EXPECT_NE(lines[0].find(std::string("settings.json: ") + c.expected), std::string::npos)
        << lines[0];
  }
}

TEST(ServiceSettings, AKeyCanComeFromTheEnvironment) {
  nlohmann::json doc = nlohmann::json::parse(Shipped());
  // The prefix makes the parser take the value from the environment variable named after it.
  doc["ads"]["applicationId"] = "env:WOBBLIX_TEST_AD_APP";
  ::setenv("WOBBLIX_TEST_AD_APP", "app-from-env", 1);
  auto s = ServiceSettings::Parse(doc.dump(), "settings.json");
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->ads.applicationId, "app-from-env");
  ::unsetenv("WOBBLIX_TEST_AD_APP");
  std::vector<std::string> lines;
  engine::Debug::SetSink([&](std::string_view l) { lines.emplace_back(l); });
  // The text is the same as before, but the variable is gone: an unset variable refuses the whole
  // file instead of leaving the key empty.
  EXPECT_FALSE(ServiceSettings::Parse(doc.dump(), "settings.json").has_value());
  engine::Debug::SetSink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("WOBBLIX_TEST_AD_APP to be set"), std::string::npos) << lines[0];
}

}  // namespace
