// Server time: the answer of the time endpoint, read strictly; a failed or garbled answer ends
// the fetch without a result. The fetch itself goes to a real HTTPS server on 127.0.0.1 whose
// certificate comes from a CA made for this run only.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <thread>

#include "RewardsScene.h"
#include "rewards/TimeSpan.h"
#include "support/LocalHttpsServer.h"

using namespace rewardstest;
using game::TimeManager;
using game::TimeSpan;

namespace {

// Awaits one fetch, as the daily gift does.
class Caller : public Component {
 public:
  // Set at the end of Fetch whether or not a time arrived, so a failed fetch can be told from one
  // still running.
  bool finished = false;
  // Written by getTime through the pointer it is given. It is a member, so it stays valid while
  // the coroutine is suspended.
  bool answered = false;
  Coroutine Fetch() {
    co_await TimeManager::sharedInstance->getTime(&answered);
    finished = true;
  }
};

// An engine with services, an HTTP client and one TimeManager that has already done its start-up
// fetch. Without a transport it installs a scripted one and keeps a pointer to it in web; with a
// given transport web stays null, which also changes how Fetch waits.
struct TimeFixture {
  Engine e;
  FakeHttpTransport* web = nullptr;
  TimeManager* time = nullptr;
  Caller* caller = nullptr;
  explicit TimeFixture(std::unique_ptr<HttpTransport> transport = nullptr) {
    AcceptOldDates();
    Services& services = Services::Install(e);
    if (auto settings = ServiceSettings::LoadFile(ServiceSettings::DefaultPath())) {
      // This base address plus timespan.php must equal kTimeUrl, the key under which the scripted
      // answers are stored.
      settings->links["timeServer"] = "https://time.wobblix.example/";
      services.SetSettings(*settings);
    }
    if (!transport) {
      auto fake = std::make_unique<FakeHttpTransport>();
      // The pointer is taken before the move, which leaves fake empty. The HTTP client owns the
      // transport from then on.
      web = fake.get();
      transport = std::move(fake);
    }
    HttpClient::Install(e, std::move(transport));
    // No good answer in the table below has the time 09:30:00, so finding it after a fetch shows
    // that the stored time was left alone.
    if (web) web->SetResponse(kTimeUrl, "2000-01-01/09:30:00");
    time = GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    caller = GameObject::Create("Caller")->AddComponent<Caller>();
    e.RunFrames(3);  // the manager's own fetch when its scene starts
  }
  // Runs one fetch to its end and tells whether it brought a time. It gives up after 5000 frames,
  // so a fetch that hangs returns false instead of blocking the run. Over a real transport each
  // frame also sleeps a millisecond, because frames alone would pass faster than a server can
  // answer.
  bool Fetch() {
    caller->finished = false;
    caller->StartCoroutine(caller->Fetch());
    for (int i = 0; i < 5000 && !caller->finished; ++i) {
      e.RunFrame();
      if (!web) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return caller->finished && caller->answered;
  }
};

// Single digits are accepted, so 4:0:0 gives 4 * 3600 = 14400 seconds, and the largest value is
// 23:59:59 with 86399. Signs, spaces, trailing characters, a missing or fourth part, and
// out-of-range numbers are refused.
TEST(TimeSpanParse, ReadsOnlyAValidTimeOfDay) {
  struct Case {
    const char* text;
    int64_t seconds;  // -1: refused
  } cases[] = {{"14:05:09", 14 * 3600 + 5 * 60 + 9}, {"4:0:0", 4 * 3600}, {"0:00:00", 0}, {"23:59:59", 86399},
               {"24:00:00", -1}, {"12:60:00", -1}, {"12:00:60", -1}, {"12:00", -1}, {"12:00:00:00", -1},
               {"-1:00:00", -1}, {" 1:00:00", -1}, {"1:00:00x", -1}, {"", -1}, {"Standby", -1}, {"123:00:00", -1}};
  for (const Case& c : cases) {
    auto parsed = TimeSpan::Parse(c.text);
    if (c.seconds < 0) {
      EXPECT_FALSE(parsed) << c.text;
    } else {
      ASSERT_TRUE(parsed) << c.text;
      EXPECT_EQ(parsed->seconds, c.seconds) << c.text;
    }
  }
}

// Each row gets a new fixture, so no row sees what the one before it stored. A good date becomes
// one number: 2019-03-07 is 2019 * 10000 + 3 * 100 + 7 = 20190307. Impossible days such as 29
// February 2023 are refused, while the same day in 2024 passes.
TEST(TimeManager, ReadsTheDateAndTimeOfAGoodAnswerAndRefusesEverythingElse) {
  struct Case {
    const char* body;  // nullptr: the endpoint cannot be reached
    bool answered;
    int date;
    const char* time;
  } cases[] = {
      {"2019-03-07/14:05:09", true, 20190307, "14:05:09"},
      {"2024-02-29/00:00:00", true, 20240229, "00:00:00"},
      {"2019-03-07/14:05:09\r\n", true, 20190307, "14:05:09"},
      {"2024-12-31/23:59:59", true, 20241231, "23:59:59"},
      {nullptr, false, 0, "09:30:00"},
      {"2019-03-07", false, 0, "09:30:00"},
      {"yesterday/noon", false, 0, "09:30:00"},
      {"2019-3-7/14:05:09", false, 0, "09:30:00"},
      {"2019-13-07/14:05:09", false, 0, "09:30:00"},
      {"20190307/14:05:09", false, 0, "09:30:00"},
      {"2019-03-07/25:00:00", false, 0, "09:30:00"},
      {"2019-03-07/14:05", false, 0, "09:30:00"},
      {"<html>error</html>/x", false, 0, "09:30:00"},
      {"2019-03-07/14:05:09/evil", false, 0, "09:30:00"},
      {"9999-12-31/23:59:59", false, 0, "09:30:00"},
      {"0000-01-01/00:00:00", false, 0, "09:30:00"},
      {"2026-02-31/12:00:00", false, 0, "09:30:00"},
      {"2023-02-29/12:00:00", false, 0, "09:30:00"},
      {"", false, 0, "09:30:00"},
      {"-1", false, 0, "09:30:00"},
  };
  for (const Case& c : cases) {
    TimeFixture f;
    ASSERT_EQ(f.time->getCurrentTimeNow(), "09:30:00");  // the start-up fetch
    if (c.body)
      f.web->SetResponse(kTimeUrl, c.body);
    else
      f.web->SetFailure(kTimeUrl, "Could not connect (scripted)");
    int refusals = 0;
    // The sink holds a reference to the local counter, so it is removed right after the fetch. An
    // unreachable endpoint gives no answer to refuse and must not add to the count.
    Debug::SetSink([&](std::string_view l) { refusals += l.starts_with("TimeManager: the time server's answer"); });
    EXPECT_EQ(f.Fetch(), c.answered) << (c.body ? c.body : "(unreachable)");
    Debug::SetSink(nullptr);
    EXPECT_EQ(refusals, c.body && !c.answered ? 1 : 0) << "each refused answer is logged once: " << (c.body ? c.body : "");
    EXPECT_EQ(f.time->getCurrentTimeNow(), c.time) << (c.body ? c.body : "(unreachable)");
    if (c.answered) {
      EXPECT_EQ(f.time->getCurrentDateNow(), c.date) << c.body;
    } else {
      // A body without "/" keeps its one word as the date, as received; nothing reads it.
      const bool oneWord = c.body && std::string_view(c.body).find('/') == std::string_view::npos;
      // A failed fetch drops the start-up date but keeps the start-up time. For yesterday/noon the
      // date ends up empty, while for the lone word 2019-03-07 that word remains.
      EXPECT_EQ(f.time->_currentDate, oneWord ? c.body : "") << (c.body ? c.body : "(unreachable)");
    }
  }
}

TEST(ServerTimeAnswer, TheWindowRunsFromTheDayBeforeTheBuildToAFewYearsAfter) {
  // The limit is static and shared with the other tests, so the last line of this test opens it to
  // old dates again.
  game::ServerTimeAnswer::earliestDate = 0;  // the window of a real game
  const int build = game::ServerTimeAnswer::BuildDate();
  ASSERT_GT(build, 20250000);
  auto at = [](int date) {
    char text[32];
    // Splits the date number back into its parts: 20280229 gives 2028, then 202802 % 100 = 2, then
    // 29.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d/12:00:00", date / 10000, date / 100 % 100, date % 100);
    return std::string(text);
  };
  std::string why;
  EXPECT_TRUE(game::ServerTimeAnswer::Parse(at(build), &why)) << why;
  // The day is replaced by the first of the month, because the same day may not exist in another
  // year: from 20280229 this gives 20280229 + 40000 - 29 + 1 = 20320201.
  EXPECT_TRUE(game::ServerTimeAnswer::Parse(at(build + 40000 - build % 100 + 1), &why)) << why;  // 4 years on
  EXPECT_FALSE(game::ServerTimeAnswer::Parse(at(build - 10000 - build % 100 + 1), &why));  // a year before
  EXPECT_EQ(why, "the date is before this game was made");
  EXPECT_FALSE(game::ServerTimeAnswer::Parse(at(build + 60000 - build % 100 + 1), &why));
  EXPECT_EQ(why, "the date is too far ahead");
  // A space in front and a line end behind are tolerated and do not reach the parsed time.
  const auto parsed = game::ServerTimeAnswer::Parse(" " + at(build) + "\r\n", &why);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->dateNumber, build);
  EXPECT_EQ(parsed->time, "12:00:00");
  AcceptOldDates();
}

TEST(TimeManager, ALaterCopyRemovesItselfAndTheFirstKeepsItsValues) {
  TimeFixture f;
  f.web->SetResponse(kTimeUrl, "2019-03-07/14:05:09");
  ASSERT_TRUE(f.Fetch());
  auto* copy = GameObject::Create("TimeManager")->AddComponent<TimeManager>();
  // The copy is already inactive when AddComponent returns, before any frame has run.
  EXPECT_FALSE(copy->gameObject().activeSelf());
  f.e.RunFrames(2);
  EXPECT_EQ(TimeManager::sharedInstance.get(), f.time);
  EXPECT_EQ(f.time->getCurrentDateNow(), 20190307);
  // The two requests are the first manager's start-up fetch and the one made by this test.
  EXPECT_EQ(f.web->requests().size(), 2u);  // the copy fetched nothing
}

// A missing slash is added before timespan.php. A base without https gives an empty address.
TEST(TimeManager, TheEndpointIsTheHttpsBaseAddressFollowedByTimespan) {
  EXPECT_EQ(TimeManager::UrlFrom("https://time.wobblix.example/"), "https://time.wobblix.example/timespan.php");
  EXPECT_EQ(TimeManager::UrlFrom("https://127.0.0.1:8443/w"), "https://127.0.0.1:8443/w/timespan.php");
  EXPECT_EQ(TimeManager::UrlFrom("http://time.wobblix.example/"), "");  // never in the clear
  EXPECT_EQ(TimeManager::UrlFrom(""), "");
}

// ---- through a real HTTPS server -------------------------------------------------------------

class TimeServerTest : public ::testing::Test {
 protected:
  // One server is started for the whole suite and stopped after its last test.
  static void SetUpTestSuite() {
    server_.Start([](httplib::SSLServer& s) {
      s.Get("/timespan.php", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("2019-03-07/14:05:09", "text/plain");
      });
    });
  }
  static void TearDownTestSuite() { server_.Stop(); }
  static std::string Base() { return server_.Url("/"); }
  static inline testsupport::LocalHttpsServer server_;
};

// Both passes contact the same server with the same answer. Only the extra CA file differs, so the
// refusal in the second pass comes from the certificate check.
TEST_F(TimeServerTest, FetchesOverVerifiedHttpsAndRefusesAnUntrustedServer) {
  AcceptOldDates();
  for (bool trusted : {true, false}) {
    std::vector<std::string> lines;
    Debug::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    HttpSettings settings;
    settings.extraCaFile = trusted ? server_.CaFile() : "";
    settings.timeoutSeconds = 5;
    Engine e;
    Services::Install(e);
    HttpClient::Install(e, settings);
    auto* time = GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    // Replaces the configured address with the local server's before the first frame runs.
    time->_url = TimeManager::UrlFrom(Base());
    auto* caller = GameObject::Create("Caller")->AddComponent<Caller>();
    e.RunFrame();
    caller->StartCoroutine(caller->Fetch());
    // 5000 frames of at least a millisecond each cover the five-second request timeout.
    for (int i = 0; i < 5000 && !caller->finished; ++i) {
      e.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Debug::SetSink(nullptr);
    ASSERT_TRUE(caller->finished) << trusted;
    EXPECT_EQ(caller->answered, trusted);
    if (trusted) {
      EXPECT_EQ(time->getCurrentDateNow(), 20190307);
      EXPECT_EQ(time->getCurrentTimeNow(), "14:05:09");
    } else {
      EXPECT_EQ(time->_currentDate, "");
      bool refused = false;
      // The log has to name the failed request, which separates a refused connection from an
      // answer that was fetched but rejected.
      for (const auto& l : lines) refused |= l.find("/timespan.php failed") != std::string::npos;
      EXPECT_TRUE(refused);
    }
  }
}

}  // namespace
