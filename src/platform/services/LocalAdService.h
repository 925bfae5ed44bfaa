#pragma once
// The ad network as it runs on the desktop: loads answer after a short delay (or fail, when the
// settings say the network has nothing to fill), and showing puts the advertisement card over
// the game. A rewarded advertisement is Finished when the player closes the card after the
// countdown, Skipped when the skip control is pressed first, Failed when none was loaded or the
// settings make it fail as it opens. A card up when the app closes ends as the player left it:
// Finished once its countdown has run out ("Reward earned!"), else Skipped.
#include <memory>

#include "platform/services/AdCardView.h"
#include "platform/services/AdService.h"
#include "platform/services/AdSettings.h"
#include "platform/services/DeferredCalls.h"

namespace engine {

class LocalAdService final : public AdService {
 public:
  LocalAdService(AdSettings settings, std::unique_ptr<AdCardView> view);
  ~LocalAdService() override;

  bool IsInitialized() const override { return initialized_; }
  void Initialize(InitializeCallback done) override;
  void LoadInterstitial(LoadCallback done) override;
  bool IsInterstitialReady() const override { return interstitial_.ready; }
  void ShowInterstitial(std::function<void()> closed) override;
  void LoadRewarded(LoadCallback done) override;
  bool IsRewardedReady() const override { return rewarded_.ready; }
  void ShowRewarded(std::function<void(RewardedResult)> done) override;
  void Tick() override;
  void AppClosing() override;

  bool showing() const { return showing_ != nullptr; }
  AdSettings& settings() { return settings_; }  // tests change the fill behaviour between loads

 private:
  struct Channel {
    bool ready = false;
    bool loading = false;
    std::vector<LoadCallback> waiting;  // loads asked for while one was under way
  };
  struct Showing;
  void Load(Channel& channel, bool fillFails, LoadCallback done);
  void Open(AdKind kind, double seconds, std::function<void(RewardedResult)> finish);
  void Finish(RewardedResult result);

  AdSettings settings_;
  std::unique_ptr<AdCardView> view_;
  DeferredCalls calls_;
  bool initialized_ = false;
  bool initializing_ = false;
  std::vector<InitializeCallback> initWaiting_;
  Channel interstitial_, rewarded_;
  std::unique_ptr<Showing> showing_;
};

}  // namespace engine
