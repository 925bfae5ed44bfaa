#pragma once
// A local notification: what it says, the sound and small icon it uses, its identifier (one
// scheduled again under the same identifier replaces the earlier one) and its delay.
#include <string>

namespace engine {

struct LocalNotification {
  std::string title;
  std::string body;
  std::string soundName;  // e.g. "notifications_test_sound.wav"
  std::string iconName;   // e.g. "notifications_test_icon.png"
  int identifier = 0;
  double delaySeconds = 0;
};

}  // namespace engine
