#include "rewards/TimeManager.h"

#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Services.h"
#include "rewards/TimeSpan.h"

namespace game {

engine::Ref<TimeManager> TimeManager::sharedInstance;

namespace {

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

// Servers tend to end their answer with a line break; spaces and line ends around a word go.
std::string_view Trim(std::string_view s) {
  const char* kSpace = " \t\r\n";
  size_t b = s.find_first_not_of(kSpace);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(kSpace) - b + 1);
}

bool Digits(std::string_view s, size_t count) {
  if (s.size() != count) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Four-digit year, two-digit month 01-12 and day 01-31: the digits in a row grow with the date.
bool IsServerDate(std::string_view s) {
  std::vector<std::string_view> f = Split(s, '-');
  if (f.size() != 3 || !Digits(f[0], 4) || !Digits(f[1], 2) || !Digits(f[2], 2)) return false;
  int month = (f[1][0] - '0') * 10 + (f[1][1] - '0');
  int day = (f[2][0] - '0') * 10 + (f[2][1] - '0');
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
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
  if (sharedInstance.get() == this) StartCoroutine(getTime());
}

std::string TimeManager::UrlFrom(std::string_view base) {
  if (base.empty()) return {};
  if (base.substr(0, 8) != "https://") {
    engine::Debug::Log("TimeManager: the time server address must start with https://");
    return {};
  }
  std::string url(base);
  if (url.back() != '/') url += '/';
  return url + "timespan.php";
}

engine::Coroutine TimeManager::getTime(bool* answered) {
  if (answered) *answered = false;
  if (_url.empty()) {
    SayOffline("TimeManager: no time server address is set; the daily gift stays offline");
    co_return;
  }
  engine::Ref<TimeManager> self(this);
  engine::HttpResponse response = co_await engine::HttpClient::Current().Get(_url);
  if (!self) co_return;  // the manager went while the request was out
  if (!response.ok) SayOffline("TimeManager: the time server cannot be reached; the daily gift stays offline");

  _timeData = response.ok ? response.body : std::string();
  std::vector<std::string_view> words = Split(_timeData, '/');
  _currentDate = std::string(Trim(words[0]));
  if (words.size() < 2) co_return;  // no answer (the client logged why) or no time in it

  std::string_view time = Trim(words[1]);
  if (!IsServerDate(_currentDate) || !TimeSpan::Parse(time)) {
    engine::Debug::Log("TimeManager: the time server's answer is not a date and a time of day");
    _currentDate.clear();
    co_return;
  }
  _currentTime = std::string(time);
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
  if (digits.empty() || digits.size() > 9) return 0;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace game
