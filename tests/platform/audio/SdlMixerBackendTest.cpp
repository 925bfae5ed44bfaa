// The real output, heard through SDL's disk driver: what the mixer writes is our samples.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlMixerBackend.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

using namespace engine;

namespace {

// Reads the capture as raw 16-bit samples in the machine's own byte order, with no header. A
// trailing odd byte is dropped by the division. A file that can't be opened gives an empty vector,
// which the tests' length assertions then reject.
std::vector<int16_t> ReadCapture(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> out(bytes.size() / 2);
  std::memcpy(out.data(), bytes.data(), out.size() * 2);
  return out;
}

// Returns the index of the first non-zero sample at or after `from`, or the size of the vector if
// there is only silence, so callers must check the result before indexing with it.
size_t FirstSound(const std::vector<int16_t>& s, size_t from = 0) {
  while (from < s.size() && s[from] == 0) ++from;
  return from;
}

struct DiskCapture : ::testing::Test {
  // The process id in the name keeps test processes that run at the same time from writing to one
  // file.
  std::string path = (std::filesystem::temp_directory_path() /
                      ("wobblix-capture-" + std::to_string(::getpid()) + ".raw")).string();
  // The variables must be in place before a test opens the device, because SDL picks its driver
  // and output file at that point.
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove(path);
  }
  // Runs frames (the simulated clock is instant) while the device plays in real time.
  static void PlayOut(Engine& e, AudioSource* src, double maxSeconds) {
    // The deadline uses the real clock, since the engine's clock runs ahead of the device. It also
    // ends the wait for a looping source, which never stops by itself.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    // The body runs at least once, so settings changed just before the call are sent even if
    // nothing is playing.
    do {
      e.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (src->isPlaying() && std::chrono::steady_clock::now() < until);
  }
};

TEST_F(DiskCapture, MixerWritesTheClipSampleForSampleAndScalesItByVolume) {
  AudioClipLibrary clips;
  ASSERT_TRUE(clips.LoadDirectory(AudioClipLibrary::DefaultFolder()));
  AudioClipPtr crack = clips.Get("bone_crack_1");
  {
    std::string why;
    auto device = SdlMixerBackend::Open(&why);
    ASSERT_NE(device, nullptr) << why;
    Engine e;
    e.AddSystem<AudioSystem>(std::move(device));
    auto* src = GameObject::Create("Channel1")->AddComponent<AudioSource>();
    src->PlayOneShot(crack);
    PlayOut(e, src, 2.0);
    EXPECT_FALSE(src->isPlaying());
    // Leaves the device real time to write out what is left of the first crack, and some silence
    // after it, before the volume changes.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    src->volume = 0.5f;
    src->PlayOneShot(crack);
    PlayOut(e, src, 2.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
  }  // closing the device flushes the file

  std::vector<int16_t> heard = ReadCapture(path);
  const auto& clip = crack->samples();
  // Leading zeros in the clip can't be told from the silence before it, so both sides are lined up
  // on their first non-zero sample. With 3 leading zeros, clip[3] is compared with heard[start].
  size_t clipStart = FirstSound(clip);
  size_t start = FirstSound(heard);
  ASSERT_LT(start + clip.size(), heard.size()) << "the clip was written out";
  for (size_t k = clipStart; k < clip.size(); ++k)
    ASSERT_EQ(heard[start + k - clipStart], clip[k]) << "sample " << k;

  // The search starts a full clip length after the first sound, so it can't pick up the tail of
  // the first crack.
  size_t second = FirstSound(heard, start + clip.size());
  ASSERT_LT(second + clip.size(), heard.size()) << "the second, quieter crack was written out";
  int loudest = 0;
  for (size_t k = second; k < second + clip.size(); ++k) loudest = std::max(loudest, std::abs(int(heard[k])));
  // Only the peak is compared, because scaling rounds each sample. A clip peaking at 0.8 should be
  // heard at 0.4, give or take 0.01.
  EXPECT_NEAR(loudest / 32767.0, crack->peak() * 0.5, 0.01);
}

TEST_F(DiskCapture, ALoopStartedWithPlayThenLoopRepeatsWithoutAGap) {
  std::vector<float> wave(2205);
  // Exactly 20 cycles fit in the 2205 samples, so the wave runs on smoothly from the last sample
  // to the first.
  for (size_t i = 0; i < wave.size(); ++i) wave[i] = 0.5f * std::sin(2 * 3.14159265f * 20 * i / wave.size());
  AudioClipPtr loopClip = AudioClip::FromFloats("tone-loop", wave, true);
  {
    std::string why;
    auto device = SdlMixerBackend::Open(&why);
    ASSERT_NE(device, nullptr) << why;
    Engine e;
    e.AddSystem<AudioSystem>(std::move(device));
    auto* src = GameObject::Create("Music")->AddComponent<AudioSource>();
    src->clip = loopClip;
    src->Play();
    // Set after Play on purpose: the loop reaches the device with the first frame of PlayOut,
    // while the first pass still sounds.
    src->loop = true;
    PlayOut(e, src, 0.4);
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    e.RunFrame();
  }
  std::vector<int16_t> heard = ReadCapture(path);
  size_t start = FirstSound(heard);
  // The first sample of the sine is 0: the sound starts one sample later.
  ASSERT_GT(start, 0u);
  // Steps back onto the sine's zero sample so that heard[start] matches clip[0]. The assertion
  // above keeps the unsigned index from wrapping below zero.
  --start;
  const auto& clip = loopClip->samples();
  ASSERT_LT(start + 5 * clip.size(), heard.size());
  // Checks five passes in a row. At k = 2205 the expected index returns to 0, so even one extra or
  // lost sample at a join would shift all that follows and fail.
  for (size_t k = 0; k < 5 * clip.size(); ++k) ASSERT_EQ(heard[start + k], clip[k % clip.size()]) << k;
}

TEST(AudioDevice, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::vector<std::string> lines;
  // The sink refers to the local vector, so it is reset as soon as the device has been tried. Each
  // line is copied because a string_view does not own its text.
  Debug::SetSink([&](std::string_view l) { lines.emplace_back(l); });
  auto backend = AudioSystem::OpenDevice();
  Debug::SetSink(nullptr);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_EQ(backend->name(), "silent");
  ASSERT_EQ(lines.size(), 1u);
  // rfind from position 0 is a prefix test. The reason inside the brackets comes from outside this
  // test and is left open.
  EXPECT_EQ(lines[0].rfind("audio: no sound device (", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("the game runs silent"), std::string::npos);
}

}  // namespace
