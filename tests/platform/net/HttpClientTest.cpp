// Web requests against a real HTTPS server on 127.0.0.1 whose certificate comes from a CA made
// for this run only: trusted when the CA file is set, refused without it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/net/HttpClient.h"
#include "support/LocalHttpsServer.h"

using engine::HttpClient;
using engine::HttpResponse;

namespace {

// One server is started for the whole suite and shared by its tests, so they must not change it.
// Each test makes its own engine and installs a client with the CA file and timeout it wants to
// try.
class HttpsServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_.Start([](httplib::SSLServer& s) {
      s.Get("/timespan.php", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("2019-03-07/14:05:09", "text/plain");
      });
      s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("not here", "text/plain");
      });
      s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        // Three times the 0.5 s timeout that the slow request is given, so the client gives up
        // first.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        res.set_content("late", "text/plain");
      });
    });
  }
  static void TearDownTestSuite() { server_.Stop(); }

  static std::string Url(const std::string& path) { return server_.Url(path); }
  static std::string CaFile() { return server_.CaFile(); }

  // Frames on the simulated clock, with a little real time between them for the network.
  static bool RunUntil(engine::Engine& e, const std::function<bool()>& done) {
    // The timeouts run in real time while frames pass on the simulated clock, hence the sleep.
    // 10000 rounds of at least 1 ms make 10 s or more, which outlasts the longest timeout used
    // here, 5 s.
    for (int i = 0; i < 10000 && !done(); ++i) {
      e.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  static HttpResponse Fetch(engine::Engine& e, const std::string& url) {
    bool finished = false;
    HttpResponse got;
    // The callback writes to locals of this function, so frames have to run here until it has
    // fired. If no answer comes, the expectation fails and an untouched response is returned.
    HttpClient::Current().Get(url, [&](const HttpResponse& r) {
      got = r;
      finished = true;
    });
    EXPECT_TRUE(RunUntil(e, [&] { return finished; })) << "no answer for " << url;
    return got;
  }

  static inline testsupport::LocalHttpsServer server_;
};

// A sequence that awaits one GET, as the server-time fetch does.
class Fetcher : public engine::Component {
 public:
  std::string url;
  bool finished = false;
  HttpResponse response;
  void Start() override { StartCoroutine(Fetch()); }
  engine::Coroutine Fetch() {
    // The coroutine is suspended here while frames go on; `finished` is set after the response is
    // stored, so a test that sees it true can read the response.
    response = co_await HttpClient::Current().Get(url);
    finished = true;
  }
};

TEST_F(HttpsServerTest, TrustsTheServerWhenTheExtraCaIsSet) {
  engine::Engine e;
  HttpClient::Install(e, engine::HttpSettings{CaFile(), 5.0});
  auto* fetcher = engine::GameObject::Create("fetcher")->AddComponent<Fetcher>();
  // The component's Start runs in a later frame, so the address can still be set after
  // AddComponent.
  fetcher->url = Url("/timespan.php");
  ASSERT_TRUE(RunUntil(e, [&] { return fetcher->finished; }));
  EXPECT_TRUE(fetcher->response.ok) << fetcher->response.error;
  EXPECT_EQ(fetcher->response.status, 200);
  EXPECT_EQ(fetcher->response.body, "2019-03-07/14:05:09");
  // A request that has been answered must not stay counted as under way.
  EXPECT_EQ(HttpClient::Current().inFlight(), 0u);
}

TEST_F(HttpsServerTest, RefusesTheServerWithoutTheCaAndKeepsSecretsOutOfTheLog) {
  std::vector<std::string> lines;
  engine::Debug::SetSink([&](std::string_view l) { lines.emplace_back(l); });
  engine::Engine e;
  HttpClient::Install(e, engine::HttpSettings{"", 5.0});
  HttpResponse r = Fetch(e, Url("/timespan.php?key=hush-hush"));
  // The sink refers to the local `lines`, so it is taken out before the assertions, one of which
  // can leave the test early.
  engine::Debug::SetSink(nullptr);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.body.empty());
  EXPECT_NE(r.error.find("curl 60"), std::string::npos) << r.error;  // peer verification failed
  // A failed request logs exactly one line. It names the path, so the failure can be traced, but
  // not the query, which may hold a key.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("/timespan.php failed"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[0].find("hush-hush"), std::string::npos) << lines[0];
}

TEST_F(HttpsServerTest, AnErrorStatusOrATimeoutGivesAnEmptyBody) {
  engine::Engine e;
  HttpClient::Install(e, engine::HttpSettings{CaFile(), 0.5});
  HttpResponse missing = Fetch(e, Url("/missing"));
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.status, 404);
  // The server did send text with the 404. It is dropped, so a caller that looks only at the body
  // cannot take an error page for data; the status is still there to read.
  EXPECT_TRUE(missing.body.empty());
  HttpResponse slow = Fetch(e, Url("/slow"));
  EXPECT_FALSE(slow.ok);
  EXPECT_TRUE(slow.body.empty());
  EXPECT_NE(slow.error.find("curl 28"), std::string::npos) << slow.error;  // timed out
}

TEST(HttpClient, ScriptedAnswersAreTakenUpAtTheStartOfTheNextFrame) {
  engine::Engine e;
  auto fake = std::make_unique<engine::FakeHttpTransport>();
  fake->SetResponse("https://time.test/timespan.php", "2019-03-07/14:05:09");
  // Install takes ownership of the transport, so a plain pointer is kept to read the recorded
  // requests afterwards.
  engine::FakeHttpTransport* script = fake.get();
  HttpClient::Install(e, std::move(fake));
  engine::HttpRequest ok = HttpClient::Current().Get("https://time.test/timespan.php");
  // This address has no scripted answer. The request still completes, as a failure, and is
  // recorded like the other, which makes two.
  engine::HttpRequest off = HttpClient::Current().Get("https://elsewhere.test/");
  // Even an answer that is already known is held back until a frame runs, so callers meet the same
  // order of events as with a real network.
  EXPECT_FALSE(ok.done());
  e.RunFrame();
  ASSERT_TRUE(ok.done() && off.done());
  EXPECT_EQ(ok.response().body, "2019-03-07/14:05:09");
  EXPECT_FALSE(off.response().ok);
  EXPECT_EQ(script->requests().size(), 2u);
}

TEST(HttpClient, RedactsQueryAndUserInfo) {
  // Host, port and path stay because they tell which request it was; user name, password, query
  // and fragment go.
  EXPECT_EQ(HttpClient::RedactedUrl("https://user:pw@host.test:8443/a/b.php?token=x#frag"),
            "https://host.test:8443/a/b.php");
  // With no path the query follows the host directly. The cut must still be found there, and no
  // slash is added.
  EXPECT_EQ(HttpClient::RedactedUrl("https://host.test?k=v"), "https://host.test");
}

}  // namespace
