/*
 * Checks which audio source answers a play request in two location sound managers, the forest
 * edge's and the stone house's. A test builds sound records with `entry()` and passes them to
 * `manager()`, which brings up a started manager on its own object. It then compares the handle
 * returned by `PlaySound` with the source kept in the manager's `_sounds`, or expects an empty
 * handle and a log line. The last test follows `Instance()` as managers are added and destroyed.
 */
#include "core/progress/PlayerPrefs.h"
#include "core/sound/SoundManager.h"
#include "locations/part3/forest_edge/ForestEdgeAudioManager.h"
#include "locations/part3/stone_house/StoneHouseAudioManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using game::ForestEdgeAudioManager;
using game::StoneHouseAudioManager;

class LocationAudioManagerTest : public ::testing::Test {
protected:
    test::GameHarness h;
    // Bound from `h`, so it has to stay declared below it: members are initialised in declaration
    // order.
    plat::Engine& e = h.engine();

    // The length is set under the clip's name before the clip is fetched. The default of one
    // second is what the restart test measures against.
    plat::AudioClipRef clip(const std::string& name, float seconds = 1.0f) {
        auto& audio = e.system<plat::AudioSystem>();
        audio.setClipDuration(name, seconds);
        return audio.clip(name);
    }
    // A template because the two managers list different record types that share these four
    // fields. The record's `source` is left unset here; the tests read it after the manager has
    // started.
    template <class Entry>
    Entry entry(const std::string& name, const std::string& clipName, bool loop = false,
                float volume = 1.0f) {
        Entry s;
        s.name = name;
        s.clip = clip(clipName);
        s.loop = loop;
        s.volume = volume;
        return s;
    }
    // A manager on its own object, as a location holds it, created and started.
    template <class M>
    M& manager(
        std::vector<typename std::remove_reference_t<decltype(std::declval<M>()._sounds)>::value_type> sounds,
        const std::string& name = "Audio") {
        auto& go = e.createObject(name);
        // Kept inactive until `_sounds` is filled, so that the manager finds its whole list when
        // activation and the step after it bring it up.
        go.setActive(false);
        auto& m = go.addComponent<M>();
        m._sounds = std::move(sounds);
        go.setActive(true);
        h.step();
        return m;
    }
};

TEST_F(LocationAudioManagerTest, EachEntryGetsItsOwnSourceAndTheFirstOfANameIsPlayed) {
    using game::SoundDefaults;
    auto& m = manager<ForestEdgeAudioManager>({entry<SoundDefaults>("Bear", "growl", false, 0.6f),
                                               entry<SoundDefaults>("Bear", "other"),
                                               entry<SoundDefaults>("CowMoo", "moo", true)});
    // Three sources for two distinct names: the second "Bear" gets one too, although playing by
    // name does not reach it.
    ASSERT_EQ(m.gameObject().getComponents<plat::AudioSource>().size(), 3u);
    EXPECT_FLOAT_EQ(m._sounds[0].source->volume(), 0.6f);
    EXPECT_TRUE(m._sounds[2].source->loop());
    plat::Handle<plat::AudioSource> played = m.PlaySound(ForestEdgeAudioManager::SoundNames::Bear);
    ASSERT_TRUE(played);
    EXPECT_EQ(played.get(), m._sounds[0].source.get());
    EXPECT_EQ(played->clip()->name(), "growl");
    EXPECT_TRUE(played->isPlaying());
    EXPECT_FALSE(m._sounds[1].source->isPlaying());
}

// A looping entry played again starts over on its own source: it never sounds twice at once.
TEST_F(LocationAudioManagerTest, ALoopingEntryPlayedAgainRestartsOnItsOwnSource) {
    using game::StoneHouseSound;
    auto& m = manager<StoneHouseAudioManager>({entry<StoneHouseSound>("Water", "water", true)});
    auto first = m.PlaySound(StoneHouseAudioManager::SoundNames::Water);
    h.runFor(0.5f);
    // The clip lasts 1 s and 0.5 s have run, so a source merely left playing would read about 0.5
    // below; a time under 0.1 shows the restart.
    auto second = m.PlaySound(StoneHouseAudioManager::SoundNames::Water);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_TRUE(second->loop());
    EXPECT_LT(second->time(), 0.1f);
}

// The stone house plays the listed entry of the record's name; the forest edge plays the record.
TEST_F(LocationAudioManagerTest, PlayByEntryDiffersBetweenTheTwoLocations) {
    using game::SoundDefaults;
    using game::StoneHouseSound;
    auto& stone =
        manager<StoneHouseAudioManager>({entry<StoneHouseSound>("Chick", "chirp", true)}, "StoneAudio");
    // Shares only its name with the listed entry: its clip differs and it does not loop. "chirp"
    // and a looping source therefore prove that the listed one was played.
    StoneHouseSound named = entry<StoneHouseSound>("Chick", "elsewhere");
    auto played = stone.PlaySound(named);
    ASSERT_TRUE(played);
    EXPECT_EQ(played.get(), stone._sounds[0].source.get());
    EXPECT_EQ(played->clip()->name(), "chirp");
    EXPECT_TRUE(played->loop());

    auto& edge = manager<ForestEdgeAudioManager>({entry<SoundDefaults>("Bear", "growl")}, "EdgeAudio");
    // Its name matches a listed entry, yet the handle comes back empty: this manager goes by the
    // record's own source, not by its name.
    SoundDefaults neverAdded = entry<SoundDefaults>("Bear", "stray");
    EXPECT_FALSE(edge.PlaySound(&neverAdded)); // no source of the manager's: nothing heard
    EXPECT_FALSE(edge._sounds[0].source->isPlaying());
    SoundDefaults added = entry<SoundDefaults>("AxeHit1", "chop");
    // Fills in `source` on the caller's record as well as extending the list from one entry to
    // two, so `added` itself can be played next.
    edge.AddSound(added);
    ASSERT_TRUE(added.source);
    EXPECT_EQ(edge.PlaySound(&added).get(), added.source.get());
    EXPECT_TRUE(added.source->isPlaying());
    EXPECT_EQ(edge._sounds.size(), 2u);
}

// A sound the list lacks is a scene fault: logged with the tag, no source, nothing thrown.
TEST_F(LocationAudioManagerTest, AMissingNameOrSoundIsLoggedAndNothingPlays) {
    using game::SoundDefaults;
    using game::StoneHouseSound;
    auto& edge = manager<ForestEdgeAudioManager>({entry<SoundDefaults>("Bear", "growl")}, "EdgeAudio");
    auto& stone = manager<StoneHouseAudioManager>({}, "StoneAudio");
    // Emptied after both managers have started, so the log checks below see just what these calls
    // write.
    plat::Log::clearRecent();
    plat::Handle<plat::AudioSource> none;
    EXPECT_NO_THROW(none = edge.PlaySound(ForestEdgeAudioManager::SoundNames::CowMoo));
    EXPECT_FALSE(none);
    // The cast selects the overload that takes a record pointer; a null record is answered with an
    // empty handle.
    EXPECT_NO_THROW(none = edge.PlaySound(static_cast<const SoundDefaults*>(nullptr)));
    EXPECT_FALSE(none);
    EXPECT_NO_THROW(edge.PlaySquirallSound());
    EXPECT_NO_THROW(none = stone.PlaySound(entry<StoneHouseSound>("Whill", "wheel")));
    EXPECT_FALSE(none);
    EXPECT_TRUE(plat::Log::contains("SND__"));
    EXPECT_TRUE(plat::Log::contains("no sound named 'CowMoo'"));
    // The name looked up is spelled differently from the method that asks for it, and the log
    // quotes the looked-up spelling.
    EXPECT_TRUE(plat::Log::contains("no sound named 'Squirell'"));
    EXPECT_TRUE(plat::Log::contains("no sound named 'Whill'"));
}

TEST_F(LocationAudioManagerTest, WithEffectsOffTheSourceIsStillAnsweredAndStaysSilent) {
    using game::StoneHouseSound;
    game::SoundManager::shared().SetSFXOn(false);
    auto& m = manager<StoneHouseAudioManager>({entry<StoneHouseSound>("GnomShake", "shiver")});
    auto source = m.PlaySound(StoneHouseAudioManager::SoundNames::GnomShake);
    // Callers still get a usable handle with effects off, so silence must be read from
    // `isPlaying()` and not from an empty handle.
    ASSERT_TRUE(source);
    EXPECT_FALSE(source->isPlaying());
}

// No keep-alive: a location entered again registers its own manager, and a second one alive at
// the same time is the one removed.
TEST_F(LocationAudioManagerTest, ALocationEnteredAgainKeepsItsOwnManager) {
    using game::StoneHouseSound;
    auto& first = manager<StoneHouseAudioManager>({entry<StoneHouseSound>("Chick", "chirp")}, "First");
    EXPECT_EQ(StoneHouseAudioManager::Instance(), &first);
    // Built by hand instead of through `manager()`, which would return a reference to a component
    // that its own step has just removed.
    auto& second = e.createObject("Duplicate");
    second.setActive(false);
    second.addComponent<StoneHouseAudioManager>();
    // Taken before activation: the handle turns empty once the object is destroyed, while the
    // reference `second` could no longer be used to ask.
    plat::Handle<plat::GameObject> duplicate(&second);
    second.setActive(true);
    h.step();
    EXPECT_FALSE(duplicate); // the first registered wins
    EXPECT_EQ(StoneHouseAudioManager::Instance(), &first);

    e.destroy(first.gameObject()); // the location released
    h.step();
    // The registration has to be cleared with its object; otherwise the next manager would be
    // taken for a duplicate and removed.
    EXPECT_EQ(StoneHouseAudioManager::Instance(), nullptr);
    auto& again = manager<StoneHouseAudioManager>({}, "Again");
    h.step();
    EXPECT_EQ(StoneHouseAudioManager::Instance(), &again);
    EXPECT_EQ(ForestEdgeAudioManager::Instance(), nullptr); // each location has its own
}

} // namespace
