// The menu's sound settings as the player switches them: they persist, the sound switch shows
// its picture, sources tagged "MUSIC" follow the music setting and every other source the sound.
#include <gtest/gtest.h>

#include "menu/ButtonTwoSprite.h"
#include "menu/HomeWorld.h"
#include "platform/ui/Image.h"

using namespace hometest;

namespace {
// Whether each of the menu's eight sources is muted.
std::vector<bool> Muted(HomeWorld& w) {
  std::vector<bool> out;
  for (const auto& s : w.Sound().ads) out.push_back(s->mute);
  return out;
}
const std::vector<bool> kNone(8, false);
const std::vector<bool> kMusicOnly{true, false, false, false, false, false, false, false};
const std::vector<bool> kAllButMusic{false, true, true, true, true, true, true, true};
}  // namespace

TEST(SoundMusicManager, TheSettingsPersistAndMuteTheirSources) {
  FreshInstall();
  {
    HomeWorld w;
    ASSERT_EQ(w.Sound().ads.size(), 8u);
    EXPECT_TRUE(w.Sound().ads[0]->gameObject().CompareTag("MUSIC"));
    EXPECT_TRUE(w.Sound().ads[0]->isPlaying()) << "the menu music starts on a fresh store";
    EXPECT_TRUE(w.Sound().ads[0]->loop);
    EXPECT_EQ(Muted(w), kNone);
    auto* soundLook = w.Find("Canvas/MenuPanel/Card/Sound").GetComponent<game::ButtonTwoSprite>();
    Image* icon = w.Find("Canvas/MenuPanel/Card/Sound/Icon").GetComponent<Image>();
    EXPECT_EQ(icon->sprite, soundLook->sprs[0]);
    auto* musicLook = w.Find("Canvas/MenuPanel/Card/Music").GetComponent<game::ButtonTwoSprite>();
    Image* musicIcon = w.Find("Canvas/MenuPanel/Card/Music/Icon").GetComponent<Image>();
    EXPECT_EQ(musicIcon->sprite, musicLook->sprs[0]);
    EXPECT_NE(musicLook->sprs[0], musicLook->sprs[1]) << "the music button needs an off look of its own";
    ASSERT_TRUE(w.WaitForMenu());

    ASSERT_TRUE(w.Tap("Canvas/MenuPanel/Card/Music"));
    EXPECT_EQ(Prefs::GetInt("MUSIC"), 1);
    EXPECT_EQ(Muted(w), kMusicOnly);
    EXPECT_EQ(musicIcon->sprite, musicLook->sprs[1]);
    ASSERT_TRUE(w.Tap("Canvas/MenuPanel/Card/Sound"));
    EXPECT_EQ(Prefs::GetInt("SOUND"), 1);
    EXPECT_EQ(icon->sprite, soundLook->sprs[1]);
    EXPECT_EQ(Muted(w), std::vector<bool>(8, true));
    ASSERT_TRUE(w.Tap("Canvas/MenuPanel/Card/Music"));
    EXPECT_EQ(Prefs::GetInt("MUSIC"), 0);
    EXPECT_EQ(Muted(w), kAllButMusic);
    EXPECT_EQ(musicIcon->sprite, musicLook->sprs[0]);
  }
  // The next visit reads them back: sound off, so no music starts and no effect plays.
  HomeWorld again;
  EXPECT_TRUE(again.Sound().muteSound);
  EXPECT_FALSE(again.Sound().muteMusic);
  EXPECT_EQ(Muted(again), kAllButMusic);
  EXPECT_TRUE(again.Started(0).empty());
  again.Sound().Unlockmap();
  again.e.RunFrame();
  EXPECT_TRUE(again.Started(6).empty());
  ASSERT_TRUE(again.WaitForMenu());
  ASSERT_TRUE(again.Tap("Canvas/MenuPanel/Card/Sound"));  // back on: unmuted, but the music waits
  EXPECT_EQ(Prefs::GetInt("SOUND"), 0);
  EXPECT_EQ(Muted(again), kNone);
  EXPECT_TRUE(again.Started(0).empty());
}

TEST(SoundMusicManager, MutedMusicWithSoundOnSilencesOnlyTheMusicSources) {
  FreshInstall();
  Prefs::SetInt("MUSIC", 1);
  HomeWorld w;
  EXPECT_EQ(Muted(w), kMusicOnly);
  w.Sound().Unlockmap();
  w.e.RunFrame();
  EXPECT_EQ(w.Started(6), (std::vector<std::string>{"success_jingle"}));
}
