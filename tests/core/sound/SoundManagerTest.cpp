/*
 * Checks the shared sound manager: its helper object, the stored switches for music, sound and
 * voice-over, and the different ways it plays a clip. Music, common sounds and location sounds go
 * through sources the manager keeps, so a new request reuses the source, while PlaySound hands out
 * a separate source per call. Switches are saved in PlayerPrefs, and the tests that need a stored
 * value from the start write it before they first ask for the manager.
 */
#include "core/sound/SoundManager.h"

#include "core/progress/PlayerPrefs.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/SceneManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using game::PlayerPrefs;
using game::SoundManager;

class SoundManagerTest : public ::testing::Test {
protected:
    test::GameHarness h;
    // The length is registered before the clip is asked for, so the clip has a known duration
    // without any sound file. The timing checks below depend on it.
    plat::AudioClipRef clip(const char* name, float seconds = 2.0f) {
        auto& audio = h.engine().system<plat::AudioSystem>();
        audio.setClipDuration(name, seconds);
        return audio.clip(name);
    }
    // Returned by value, and playBgMusic takes a pointer, so each test keeps its own copy in a
    // local variable.
    game::SoundLocation music() {
        game::SoundLocation s;
        s.clip = clip("theme", 10.0f);
        s.volume = 0.7f;
        return s;
    }
};

TEST_F(SoundManagerTest, HelperObjectWithFiveSourcesSurvivesSceneChanges) {
    auto& sm = SoundManager::shared();
    auto* helper = h.engine().findObject("SoundManager_Helper");
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->getComponents<plat::AudioSource>().size(), 5u);
    // An empty scene is enough: what is still found after the load has survived it and was not
    // built again by the scene.
    h.engine().scenes().registerScene("Other", [](plat::Engine&) {});
    h.engine().scenes().loadScene("Other");
    h.step();
    EXPECT_NE(h.engine().findObject("SoundManager_Helper"), nullptr);
    EXPECT_EQ(&SoundManager::shared(), &sm);
}

TEST_F(SoundManagerTest, FreshInstallPlaysAndLoopsMusic) {
    auto& sm = SoundManager::shared();
    auto m = music();
    // Nothing is stored yet, so this also shows that a missing key counts as switched on.
    sm.playBgMusic(&m);
    auto* src = sm.bgMusicAudioSource();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_TRUE(src->loop());
    EXPECT_FLOAT_EQ(src->volume(), 0.7f);
    EXPECT_FALSE(src->mute());
}

struct SwitchCase {
    int sound;    // stored is_sound_on_key, -1 for none
    int music;    // stored is_music_on_key, -1 for none
    bool plays;   // playBgMusic starts the source
    bool clipSet; // the clip was put on the music source
};

class SoundSwitchTest : public SoundManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SoundSwitchTest, MusicNeedsBothSwitches) {
    const auto c = GetParam();
    // A value of -1 leaves the key unwritten, which is different from storing 0: a missing key
    // means on, 0 means off.
    if (c.sound >= 0) {
        PlayerPrefs::SetInt("is_sound_on_key", c.sound);
    }
    if (c.music >= 0) {
        PlayerPrefs::SetInt("is_music_on_key", c.music);
    }
    auto& sm = SoundManager::shared();
    auto m = music();
    sm.playBgMusic(&m);
    EXPECT_EQ(sm.bgMusicAudioSource()->isPlaying(), c.plays);
    // The clip is checked apart from playback because the two switches act at different points.
    // With music off the clip is not even set; with just the sound off it is set but not started.
    EXPECT_EQ(sm.bgMusicAudioSource()->clip() == m.clip, c.clipSet);
}

INSTANTIATE_TEST_SUITE_P(Table, SoundSwitchTest,
                         ::testing::Values(SwitchCase{-1, -1, true, true}, SwitchCase{1, 1, true, true},
                                           SwitchCase{0, 1, false, true},   // music on, sound off: clip only
                                           SwitchCase{1, 0, false, false},  // music off: nothing
                                           SwitchCase{2, 1, false, true})); // only 1 counts as on

TEST_F(SoundManagerTest, MusicSwitchedOffKeepsRunningMutedUntilAskedAgain) {
    auto& sm = SoundManager::shared();
    auto m = music();
    sm.playBgMusic(&m);
    sm.SetMusicOn(false);
    EXPECT_EQ(PlayerPrefs::GetInt("is_music_on_key"), 0);
    EXPECT_FALSE(sm.bgMusicAudioSource()->mute()); // follows at the next question
    // The question itself has an effect: IsMusicOn brings the source's mute in line with the
    // stored switch. SetMusicOn alone writes the key, so the source stays audible until somebody
    // asks.
    EXPECT_FALSE(sm.IsMusicOn());
    EXPECT_TRUE(sm.bgMusicAudioSource()->mute());
    // Muting does not stop the music, so switching it on again needs no new playBgMusic.
    EXPECT_TRUE(sm.bgMusicAudioSource()->isPlaying());
    sm.SetMusicOn(true);
    EXPECT_TRUE(sm.IsMusicOn());
    EXPECT_FALSE(sm.bgMusicAudioSource()->mute());
}

TEST_F(SoundManagerTest, CommonSoundRestartsFreeClipsOverlap) {
    auto& sm = SoundManager::shared();
    game::SoundCommon found;
    found.clip = clip("found", 1.0f);
    sm.playCommonSound(found);
    h.runFor(0.5f);
    sm.playCommonSound(found);
    // Half of the one-second clip has played by the second call. Without a restart the time would
    // be about 0.5, well above the limit.
    EXPECT_LT(sm.findableAudioSource()->time(), 0.1f); // restarted
    // Both handles are kept so that the sources can be compared: the same clip played twice must
    // give two sources running side by side.
    auto a = SoundManager::PlaySound(clip("pop"), 1.0f);
    auto b = SoundManager::PlaySound(clip("pop"), 1.0f);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_TRUE(a->isPlaying() && b->isPlaying());
}

TEST_F(SoundManagerTest, DelayedLocationSoundStartsHalfASecondLater) {
    auto& sm = SoundManager::shared();
    game::SoundLocation s;
    s.clip = clip("door", 1.0f);
    sm.playLocationSound(s, 0.5f);
    EXPECT_TRUE(sm.locationSoundsSource()->isDelayed());
    // The two waits sit on either side of the half second: 0.45 is still delayed, 0.55 is past it.
    // The clip is then about 0.05 seconds into its one second, so it must be playing.
    h.runFor(0.45f);
    EXPECT_TRUE(sm.locationSoundsSource()->isDelayed());
    h.runFor(0.1f);
    EXPECT_FALSE(sm.locationSoundsSource()->isDelayed());
    EXPECT_TRUE(sm.locationSoundsSource()->isPlaying());
    // A zero delay starts the same source at once and must leave no delay behind from the earlier
    // request.
    sm.playLocationSound(s, 0.0f);
    EXPECT_FALSE(sm.locationSoundsSource()->isDelayed());
}

TEST_F(SoundManagerTest, SoundOffSilencesFreeClipsAndVoiceOverStaysOff) {
    auto& sm = SoundManager::shared();
    sm.SetSFXOn(false);
    EXPECT_EQ(PlayerPrefs::GetInt("is_sound_on_key"), 0);
    // With sound off PlaySound returns an empty handle, so callers must test the result before
    // using it.
    EXPECT_FALSE(SoundManager::PlaySound(clip("pop"), 1.0f));
    sm.SetVoiceOverOn(true);
    EXPECT_EQ(PlayerPrefs::GetInt("is_voice_over_key"), 1);
    // The key has taken the 1, yet the answer is still false, so the stored value alone does not
    // tell whether voice-over is on.
    EXPECT_FALSE(sm.IsVoiceOverOn());
}

} // namespace
