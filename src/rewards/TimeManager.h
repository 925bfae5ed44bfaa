#pragma once
// Server time for the daily gift, which must not trust the device clock. One manager lives for
// the whole run (a later copy removes itself) and keeps the last answer of the web time endpoint
// as text: the date and the time of day, sent as "year-month-day/hours:minutes:seconds".
//
// The endpoint is the "timeServer" link of the settings followed by "timespan.php", over HTTPS
// only (the web client always verifies the certificate). A failed request, or an answer that is
// not a date and a time of day, ends the fetch without a result: the time of day keeps its last
// value, the date is cleared and the caller is told not to go on.
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"

namespace game {

class TimeManager : public engine::Component {
 public:
  static engine::Ref<TimeManager> sharedInstance;

  std::string _url;  // empty when created: taken from the settings in Awake
  std::string _timeData;
  std::string _currentDate;
  std::string _currentTime;

  void Awake() override;
  void Start() override;

  // Fetches the time. Run it on the caller's own component (co_await it); `answered`, when
  // given, is set to whether the fetch ended with a result, which is the caller's sign to go on.
  engine::Coroutine getTime(bool* answered = nullptr);
  // The date of the last answer as one integer (2019-03-07 gives 20190307); 0 if there is none.
  int getCurrentDateNow() const;
  std::string getCurrentTimeNow() const { return _currentTime; }

  // The endpoint's address for a base address: "" when the base is not an https:// address.
  static std::string UrlFrom(std::string_view baseAddress);

 private:
  // Being offline is said once (until an answer comes), not at every attempt.
  void SayOffline(const std::string& line);
  bool offlineSaid_ = false;
};

}  // namespace game
