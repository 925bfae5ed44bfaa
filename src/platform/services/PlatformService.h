#pragma once
// Base of every platform service. The Services registry ticks each one at the start of every
// frame, which is where answers to earlier requests are handed to the game.
namespace engine {

class PlatformService {
 public:
  virtual ~PlatformService() = default;
  virtual void Tick() {}
};

}  // namespace engine
