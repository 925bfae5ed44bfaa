/*
 * Fetches the server's time over HTTPS and keeps the last result for others to read. One manager
 * survives scene loads through sharedInstance, and later copies remove themselves in Awake.
 * getTime clears or replaces the stored date on each completed request, and callers learn of
 * success through its answered flag before they use the getters.
 */
#include "rewards/TimeManager.h"

#include <optional>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Services.h"
#include "rewards/ServerTimeAnswer.h"

namespace game {

engine::Ref<TimeManager> TimeManager::sharedInstance;

namespace {

// Returns at least one word, even for empty input, so words[0] exists. The views point into s,
// which must outlive them.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> words;
  size_t start = 0;
  for (;;) {
    size_t end = s.find(sep, start);
    words.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return words;
    start = end + 1;
  }
}

}  // namespace

void TimeManager::Awake() {
  if (sharedInstance && sharedInstance.get() != this) {
    // The manager of an earlier scene serves this one; this copy leaves play at once.
    gameObject().SetActive(false);
    engine::Object::Destroy(&gameObject());
    return;
  }
  sharedInstance = this;
  engine::DontDestroyOnLoad(&gameObject());
  if (_url.empty()) _url = UrlFrom(engine::Services::settings().Link("timeServer"));
}

void TimeManager::Start() {
  // A duplicate manager must not send a request of its own.
  if (sharedInstance.get() == this) StartCoroutine(getTime());
}

std::string TimeManager::UrlFrom(std::string_view base) {
  if (base.empty()) return {};
  if (base.substr(0, 8) != "https://") {
    engine::Debug::Log("TimeManager: the time server address must start with https://");
    return {};
  }
  std::string url(base);
  // back() needs a character, which the empty check above guarantees.
  if (url.back() != '/') url += '/';
  return url + "timespan.php";
}

// answered may be null; otherwise it must stay alive until the coroutine ends. It turns true only
// after a fully accepted answer.
engine::Coroutine TimeManager::getTime(bool* answered) {
  if (answered) *answered = false;
  if (_url.empty()) {
    SayOffline("TimeManager: no time server address is set; the daily gift stays offline");
    co_return;
  }
  // The request can outlast this object, so no member is touched after the wait until self is
  // checked.
  engine::Ref<TimeManager> self(this);
  engine::HttpResponse response = co_await engine::HttpClient::Current().Get(_url);
  if (!self) co_return;  // the manager went while the request was out
  if (!response.ok) SayOffline("TimeManager: the time server cannot be reached; the daily gift stays offline");

  // A failed request empties the date, which makes getCurrentDateNow return 0, while _currentTime
  // keeps its earlier value. The date is therefore what tells a reader that the pair is unusable.
  _timeData = response.ok ? response.body : std::string();
  std::vector<std::string_view> words = Split(_timeData, '/');
  _currentDate = std::string(words[0]);
  if (!response.ok) co_return;  // no answer: the web client logged why

  std::string why;
  std::optional<ServerTimeAnswer> answer = ServerTimeAnswer::Parse(_timeData, &why);
  if (!answer) {
    engine::Debug::Log("TimeManager: the time server's answer \"" + ServerTimeAnswer::Excerpt(_timeData) +
                       "\" is refused: " + why);
    if (words.size() >= 2) _currentDate.clear();  // a lone word stays, as received; nothing reads it
    co_return;
  }
  _currentDate = answer->date;
  _currentTime = answer->time;
  offlineSaid_ = false;  // back on line: a later loss is worth a line again
  if (answered) *answered = true;
}

void TimeManager::SayOffline(const std::string& line) {
  if (offlineSaid_) return;  // once, not at every attempt
  offlineSaid_ = true;
  engine::Debug::Log(line);
}

int TimeManager::getCurrentDateNow() const {
  std::vector<std::string_view> pieces = Split(_currentDate, '-');
  std::string digits;
  for (size_t i = 0; i < pieces.size() && i < 3; ++i) digits += pieces[i];
  // Nine digits at most keep the value below the limit of a 32-bit int. "2026-12-24" becomes
  // 20261224, and 0 stands for no usable date.
  if (digits.empty() || digits.size() > 9) return 0;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace game
