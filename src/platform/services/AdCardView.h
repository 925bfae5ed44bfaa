#pragma once
// What the local ad service draws: a full-screen "ADVERTISEMENT" card over the game with a
// countdown, a skip control (usable while the countdown runs) and a close control (usable once
// it has run out). The service decides; the view only shows and reports presses.
#include <functional>
#include <string>

namespace engine {

enum class AdKind { Interstitial, Rewarded };

class AdCardView {
 public:
  struct Handlers {
    std::function<void()> skipPressed;
    std::function<void()> closePressed;
  };
  virtual ~AdCardView() = default;
  virtual void Open(AdKind kind, const std::string& unitId, Handlers handlers) = 0;
  // Whole seconds left; 0 means the countdown has run out and the card may be closed.
  virtual void SetCountdown(int secondsLeft) = 0;
  virtual void Close() = 0;
};

}  // namespace engine
