/*
 * Checks playback as the game sees it: sources, clips from a manifest, delays, loops, pooled
 * one-shots, music fades and mixer channels. The fixture writes a manifest into a temporary
 * folder, install() adds an audio system that reads it, and source() puts a clip on a new object;
 * the harness then moves time in frames of 1/60 s. Most tests run without a device, so they judge
 * by reported state, counters and log lines. Files a test needs must be written before the system
 * looks for them, the manifest before install().
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "support/Harness.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <SDL_mixer.h>
#include <string>
#include <vector>

namespace {

// Counts lines where Log::contains only says yes or no, which is what a test needs to show that a
// message came once.
std::size_t logLinesWith(std::string_view fragment) {
    std::size_t n = 0;
    for (const auto& l : plat::Log::recent()) {
        n += l.find(fragment) != std::string::npos ? 1 : 0;
    }
    return n;
}

// Replaces any manifest already there. clipsJson is pasted in as it is, so it must be a complete
// JSON object.
void writeManifest(const std::filesystem::path& dir, const std::string& clipsJson) {
    std::ofstream(dir / "manifest.json") << "{\"clips\": " << clipsJson << "}";
}

// A mono 16-bit PCM wave of the given length: enough for SDL_mixer to load and play.
void writeWave(const std::filesystem::path& file, float seconds) {
    const std::uint32_t rate = 22050;
    // The fraction is cut off: 0.25 s gives 5512 samples, or 11024 bytes of data, a hair under the
    // length asked for.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    // Numbers go out in the host's byte order, which is the order a WAVE file needs on
    // little-endian machines.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus two per
    // sample, so 11060 for 5512 samples.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    // A 16-byte format block follows: PCM, one channel, samples per second, bytes per second,
    // bytes per sample frame and bits per sample. The values depend on each other, so a change to
    // the channels or the sample width has to touch several of them.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The sine is negative half of the time, and converting a negative double straight to an
        // unsigned type is undefined, so it passes through int16_t first.
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
    }
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Log::clearRecent();
        // The string given as the length of "bad" is deliberate: it must be logged without
        // spoiling the other entries.
        writeManifest(sounds.path(), R"({"beep": 0.5, "long": 10, "tick": 0.1, "bad": "x"})");
    }
    // Call it once the manifest is in its final form. The system belongs to the engine, and the
    // reference serves for the rest of the test.
    plat::AudioSystem& install(bool device = false) {
        plat::AudioSystem::Options o;
        o.useDevice = device;
        o.soundsDir = sounds.path();
        return e.addSystem<plat::AudioSystem>(e, o);
    }
    // Every call makes a new object, so two calls with one clip name give independent sources that
    // share the clip.
    plat::AudioSource& source(plat::AudioSystem& audio, const char* clip) {
        auto& s = e.createObject("speaker").addComponent<plat::AudioSource>();
        s.setClip(audio.clip(clip));
        return s;
    }

    // Declared before the harness and so destroyed after it: the folder is still there while the
    // engine and its audio system shut down.
    test::TempDir sounds;
    test::Harness h;
    plat::Engine& e = h.engine();
};

TEST_F(AudioTest, SilentClipPlaysForItsManifestDuration) {
    auto& audio = install();
    EXPECT_FALSE(audio.hasDevice());
    auto& s = source(audio, "beep");
    EXPECT_FLOAT_EQ(s.clip()->duration(), 0.5f);
    s.play();
    EXPECT_TRUE(s.isPlaying());
    h.step(15);
    EXPECT_NEAR(s.time(), 0.25f, 1e-4);
    // 15 + 14 = 29 frames, about 0.483 s of the 0.5 s clip; the next frame completes it and sets
    // the time back to 0.
    h.step(14);
    EXPECT_TRUE(s.isPlaying());
    h.step();
    EXPECT_FALSE(s.isPlaying()); // 30 frames of 1/60 s
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_EQ(audio.counters().plays, 1u);
}

TEST_F(AudioTest, DelayedPlayCountsAsPlayingAndStartsOnTheFrame) {
    auto& audio = install();
    auto& s = source(audio, "beep");
    s.playDelayed(0.25f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_TRUE(s.isDelayed());
    // 0.25 s is 15 frames, so after 14 the source still waits. It counts as playing all along, but
    // plays goes up when the sound starts, not when it is asked for.
    h.step(14);
    EXPECT_TRUE(s.isDelayed());
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_EQ(audio.counters().plays, 0u);
    h.step();
    EXPECT_FALSE(s.isDelayed());
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(audio.counters().plays, 1u);
    EXPECT_EQ(audio.counters().delayedPlays, 1u);
    h.step(30);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, ZeroOrNegativeDelayPlaysAtOnceAndNaNIsTurnedAway) {
    auto& audio = install();
    auto& s = source(audio, "beep");
    s.playDelayed(0.0f);
    EXPECT_FALSE(s.isDelayed());
    EXPECT_TRUE(s.isPlaying());
    // Without this stop the sound from the zero delay would still be playing and hide whether the
    // NaN delay was refused.
    s.stop();
    s.playDelayed(std::nanf(""));
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(plat::Log::contains("turned away"));
}

TEST_F(AudioTest, LoopKeepsPlayingAndWrapsItsTime) {
    auto& audio = install();
    auto& s = source(audio, "beep");
    s.setLoop(true);
    s.play();
    // Four full passes of 0.5 s take 2.0 s, which leaves 0.1 s into the fifth.
    h.runFor(2.1f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.1f, 1e-3);
}

TEST_F(AudioTest, StopPauseAndANewPlayRestart) {
    auto& audio = install();
    auto& s = source(audio, "beep");
    s.play();
    h.step(10);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    // A full second passes while paused, twice the clip's length, and the position stays at 10
    // frames.
    h.step(60);
    s.unpause();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 10.0f / 60.0f, 1e-4);
    s.play(); // restarts
    EXPECT_EQ(s.time(), 0.0f);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    // Starting again while playing did not count as a stop; the explicit call did.
    EXPECT_EQ(s.stopCount(), 1u);
    s.stop(); // nothing playing: not counted
    EXPECT_EQ(audio.counters().stops, 1u);
    // The two calls of play() count, while unpause() goes on with the first of them.
    EXPECT_EQ(s.playCount(), 2u);
}

TEST_F(AudioTest, VolumeMuteAndMasterSwitch) {
    auto& audio = install();
    auto& s = source(audio, "long");
    s.setVolume(0.6f);
    s.play();
    EXPECT_FLOAT_EQ(s.effectiveVolume(), 0.6f);
    // Values that are not finite are ignored and leave 0.6 in place; a finite one outside the
    // range is clamped, so 3.0 becomes 1.0.
    s.setVolume(std::nanf(""));
    s.setVolume(INFINITY);
    EXPECT_FLOAT_EQ(s.volume(), 0.6f);
    s.setVolume(3.0f);
    EXPECT_FLOAT_EQ(s.volume(), 1.0f);
    s.setMute(true);
    EXPECT_EQ(s.effectiveVolume(), 0.0f);
    EXPECT_TRUE(s.isPlaying()); // mute keeps time
    s.setMute(false);
    audio.setMasterMute(true);
    EXPECT_EQ(s.effectiveVolume(), 0.0f);
    audio.setMasterMute(false);
    // The master volume multiplies the source's own: 0.5 * 1.0 = 0.5.
    audio.setMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(s.effectiveVolume(), 0.5f);
}

TEST_F(AudioTest, OneShotsOverlapOnASourceAndKeepItPlaying) {
    auto& audio = install();
    auto& s = source(audio, "beep");
    s.play();
    s.playOneShot(audio.clip("long"), 0.5f);
    s.playOneShot(audio.clip("long"), 0.5f);
    EXPECT_EQ(s.oneShotsPlaying(), 2u);
    // The 0.5 s clip is over after this second while the 10 s one-shots go on. isPlaying()
    // therefore covers both, though time() follows the clip alone.
    h.runFor(1.0f);
    EXPECT_EQ(s.time(), 0.0f); // the clip ended
    EXPECT_TRUE(s.isPlaying());
    s.stop();
    EXPECT_EQ(s.oneShotsPlaying(), 0u);
}

TEST_F(AudioTest, PooledOneShotsAreReusedOnceSilent) {
    auto& audio = install();
    auto a = audio.playOneShot(audio.clip("tick"));
    auto b = audio.playOneShot(audio.clip("tick"));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get()); // overlapping sounds get a source each
    EXPECT_EQ(audio.pooledSourceCount(), 2u);
    // Twice the length of "tick", so both pooled sources are silent and free to be used again.
    h.runFor(0.2f);
    EXPECT_FALSE(a->isPlaying());
    auto c = audio.playOneShot(audio.clip("tick"), 0.3f);
    // Which of the two free sources is taken is left open. The volume is set anew for each use, so
    // nothing carries over from the sound before.
    EXPECT_TRUE(c.get() == a.get() || c.get() == b.get());
    EXPECT_FLOAT_EQ(c->volume(), 0.3f);
    EXPECT_EQ(audio.counters().pooledSourcesCreated, 2u);
    EXPECT_EQ(audio.counters().oneShots, 3u);
    auto& own = source(audio, "long");
    own.play();
    auto m = audio.playMusic(audio.clip("long"));
    // The three ways to play differ in what stops them: this call ends the pooled sounds,
    // stopAllSounds() also ends sources owned by game objects, and music goes on through both.
    audio.stopOneShots();
    EXPECT_FALSE(c->isPlaying());
    EXPECT_TRUE(own.isPlaying());
    audio.stopAllSounds();
    EXPECT_FALSE(own.isPlaying());
    EXPECT_TRUE(m->isPlaying()); // music untouched
    EXPECT_FALSE(audio.playOneShot(nullptr));
}

TEST_F(AudioTest, PooledOneShotEndsWithItsSceneUnlessKept) {
    auto& audio = install();
    e.scenes().registerScene("Next", [](plat::Engine&) {});
    auto plain = audio.playOneShot(audio.clip("long"));
    // The last argument keeps the sound alive across a scene change.
    auto kept = audio.playOneShot(audio.clip("long"), 1.0f, true);
    e.scenes().loadScene("Next");
    h.step();
    // The handle itself turns false once its source is gone, so whoever holds one across a scene
    // change must test it before use.
    EXPECT_FALSE(plain);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->isPlaying());
}

TEST_F(AudioTest, MusicFadesInAndOutOnTheGameClock) {
    auto& audio = install();
    auto m = audio.playMusic(audio.clip("long"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->effectiveVolume(), 0.0f);
    // The default fade lasts one second and is linear: halfway through, the volume is 0.5.
    h.runFor(0.5f);
    EXPECT_NEAR(m->effectiveVolume(), 0.5f, 0.02f);
    h.runFor(0.5f);
    EXPECT_NEAR(m->effectiveVolume(), 1.0f, 1e-4);
    audio.setMusicVolume(0.8f);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.8f);
    EXPECT_NEAR(m->effectiveVolume(), 0.8f, 1e-4);

    // A new piece: the old one fades out while the new one fades in.
    auto next = audio.playMusic(audio.clip("long"));
    EXPECT_NE(next.get(), m.get());
    EXPECT_EQ(audio.music(), next.get());
    h.runFor(0.5f);
    // Halfway through its fade-out from 0.8: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(m->effectiveVolume(), 0.4f, 0.02f);
    // 0.5 and not 0.4: the 0.8 set earlier stayed with the old piece, and the new one rises
    // towards its own full volume.
    EXPECT_NEAR(next->effectiveVolume(), 0.5f, 0.02f);
    h.runFor(0.5f);
    EXPECT_FALSE(m->isPlaying());

    // Stopping music starts a fade instead of cutting it off, so the piece counts as playing until
    // the second is over.
    audio.stopMusic();
    EXPECT_TRUE(next->isFadingOut());
    h.runFor(0.5f);
    EXPECT_TRUE(next->isPlaying());
    h.runFor(0.5f);
    EXPECT_FALSE(next->isPlaying());
    EXPECT_EQ(audio.counters().musicPlays, 2u);
}

TEST_F(AudioTest, NonLoopingMusicFadesOutBeforeItsEnd) {
    auto& audio = install();
    plat::AudioSystem::MusicOptions o;
    o.loop = false;
    auto m = audio.playMusic(audio.clip("beep"), o); // 0.5 s: both fades overlap
    h.runFor(0.25f);
    // At 0.25 s the fade-in has reached 0.25 and the 0.25 s left allow the same, so the lower of
    // the two fades applies. Multiplying them would give about 0.06.
    EXPECT_NEAR(m->effectiveVolume(), 0.25f, 0.02f);
    h.runFor(0.25f);
    EXPECT_FALSE(m->isPlaying());
}

TEST_F(AudioTest, ScaledClockFreezesWithTimeScaleZeroUnlessIgnored) {
    auto& audio = install();
    auto& scaled = source(audio, "beep");
    auto& real = source(audio, "beep");
    real.setIgnoreTimeScale(true);
    scaled.play();
    real.play();
    e.time().setTimeScale(0.0f);
    // One second of frames: the scaled source sees no time pass, while the other goes by real time
    // and finishes its 0.5 s.
    h.step(60);
    EXPECT_TRUE(scaled.isPlaying());
    EXPECT_EQ(scaled.time(), 0.0f);
    EXPECT_FALSE(real.isPlaying());
}

TEST_F(AudioTest, DisablingStopsAndInactiveSourcesRefuseToPlay) {
    auto& audio = install();
    auto& s = source(audio, "long");
    s.play();
    s.gameObject().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    s.play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(plat::Log::contains("not active"));
    s.setPlayOnStart(true);
    // The flag was set while the object was inactive and takes effect inside this call, without
    // waiting for a frame.
    s.gameObject().setActive(true);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioTest, DestroyedSourceLeavesTheSystem) {
    auto& audio = install();
    auto& s = source(audio, "long");
    s.play();
    EXPECT_EQ(audio.playingSources().size(), 1u);
    e.destroy(s.gameObject());
    // Destruction is complete after this frame, and the reference s must not be used from here on.
    h.step();
    EXPECT_TRUE(audio.playingSources().empty());
}

TEST_F(AudioTest, UnknownClipLastsZeroWithOneLogLine) {
    auto& audio = install();
    // An unknown name still gives a clip, of zero length, so callers get an object and not null.
    EXPECT_EQ(audio.clip("nope")->duration(), 0.0f);
    EXPECT_EQ(audio.clip("nope"), audio.clip("nope"));
    EXPECT_EQ(logLinesWith("'nope' is not in the sound manifest"), 1u); // once for the run
    EXPECT_TRUE(plat::Log::contains("duration of 'bad' is not a number"));
    auto& s = source(audio, "nope");
    s.play();
    // A clip of zero length can be started and is over by the first frame.
    h.step();
    EXPECT_FALSE(s.isPlaying());
    // A name that would lead out of the sounds folder is refused with a log line, and still
    // answered with a clip of zero length.
    EXPECT_EQ(audio.clip("../etc/passwd")->duration(), 0.0f);
    EXPECT_TRUE(plat::Log::contains("turned away"));
    audio.setClipDuration("nope", 0.2f);
    EXPECT_FLOAT_EQ(audio.clip("nope")->duration(), 0.2f);
}

// What a clip sounds as follows its file, else its manifest role; each start is on record
// with or without a device.
TEST_F(AudioTest, AClipWithoutAFileSoundsAsItsRolesToneAndEveryStartIsRecorded) {
    // Overwrites the fixture's manifest. An entry is either a bare length or an object with a
    // length and a role.
    writeManifest(sounds.path(), R"({"chime": {"length": 0.6, "role": "found"},
                                     "theme": {"length": 30, "role": "music"},
                                     "plain": 0.5,
                                     "odd": {"length": 0.3, "role": "kazoo"},
                                     "recorded": {"length": 0.25, "role": "found"}})");
    writeWave(sounds.path() / "recorded.wav", 0.25f);
    auto& audio = install();
    EXPECT_TRUE(plat::Log::contains("role \"kazoo\" of 'odd' is unknown"));
    using Voice = plat::AudioClip::Voice;
    struct Case {
        const char* clip;
        Voice voice;
        plat::ClipRole role;
        float length;
    };
    // "recorded" has both a file and a role: the file decides the voice and the role is kept.
    // Music has a role but no tone, so "theme" is silent. An unknown role counts as none, yet the
    // length of "odd" still holds.
    const Case cases[] = {{"chime", Voice::Tone, plat::ClipRole::Found, 0.6f},
                          {"theme", Voice::Silent, plat::ClipRole::Music, 30.0f},
                          {"plain", Voice::Silent, plat::ClipRole::None, 0.5f},
                          {"odd", Voice::Silent, plat::ClipRole::None, 0.3f},
                          {"recorded", Voice::File, plat::ClipRole::Found, 0.25f},
                          {"nope", Voice::Silent, plat::ClipRole::None, 0.0f}};
    for (const Case& c : cases) {
        auto clip = audio.clip(c.clip);
        EXPECT_EQ(clip->voice(), c.voice) << c.clip;
        EXPECT_EQ(clip->role(), c.role) << c.clip;
        EXPECT_FLOAT_EQ(clip->duration(), c.length) << c.clip;
        source(audio, c.clip).play();
        // Guards the back() calls below, which are undefined on an empty list.
        ASSERT_FALSE(audio.played().empty());
        EXPECT_EQ(audio.played().back().clip, c.clip);
        EXPECT_EQ(audio.played().back().voice, c.voice) << c.clip;
        EXPECT_EQ(audio.played().back().role, c.role) << c.clip;
    }
    EXPECT_EQ(audio.unlistedClips(), std::vector<std::string>{"nope"});
    // Asking again must not list the name twice.
    audio.clip("nope");
    EXPECT_EQ(audio.unlistedClips().size(), 1u);

    auto& delayed = source(audio, "chime");
    const auto before = audio.played().size();
    delayed.playDelayed(0.2f);
    EXPECT_EQ(audio.played().size(), before); // heard when it starts, not when asked
    h.runFor(0.25f);
    EXPECT_EQ(audio.played().size(), before + 1);
}

TEST_F(AudioTest, ToneClipsPlayOnTheDeviceAndMusicStaysSilent) {
    writeManifest(sounds.path(), R"({"chime": {"length": 0.6, "role": "found"},
                                     "buzz": {"length": 0.4, "role": "wrong"},
                                     "theme": {"length": 30, "role": "music"}})");
    auto& audio = install(true);
    if (!audio.hasDevice()) {
        GTEST_SKIP() << "no sound device, not even the dummy one";
    }
    auto chime = audio.clip("chime");
    EXPECT_TRUE(chime->hasSound());
    // Comparing chunks tells the tones apart without listening: two roles must not share one.
    EXPECT_NE(audio.clip("buzz")->chunk(), chime->chunk()); // one tone per role
    auto& a = source(audio, "chime");
    a.setLoop(true); // a tone is never looped, but the source keeps its clip's time
    a.play();
    // Channels count from 0, and -1 means the source has none.
    ASSERT_GE(a.channel(), 0);
    EXPECT_EQ(Mix_Playing(a.channel()), 1);
    EXPECT_FALSE(audio.clip("theme")->hasSound());
    auto music = audio.playMusic(audio.clip("theme"));
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->isPlaying());
    // Without a sound to mix, music keeps its time and state but takes no channel.
    EXPECT_EQ(music->channel(), -1);
}

TEST_F(AudioTest, WithoutTheSystemASourceRefusesToPlay) {
    auto& s = e.createObject("speaker").addComponent<plat::AudioSource>();
    // Built by hand, since there is no audio system here to ask for a clip.
    s.setClip(std::make_shared<plat::AudioClip>("free", 1.0f));
    s.play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(plat::Log::contains("no audio system installed"));
    h.step();
}

TEST_F(AudioTest, MalformedManifestIsLoggedAndClipsStillWork) {
    std::ofstream(sounds.path() / "manifest.json") << "{ not json";
    auto& audio = install();
    EXPECT_TRUE(plat::Log::contains("unreadable"));
    // With no readable manifest, "beep" is treated like any unlisted name and lasts zero seconds.
    EXPECT_EQ(audio.clip("beep")->duration(), 0.0f);
}

TEST_F(AudioTest, MissingDeviceRunsSilentWithOneLogLine) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because the text getenv points to may change or go away with the next setenv.
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto& audio = install(true);
    // Restored right after the install and before any check, since the environment is shared with
    // every later test in the process.
    if (old) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(logLinesWith("running silent"), 1u);
    auto& s = source(audio, "beep");
    s.play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.channel(), -1);
}

TEST_F(AudioTest, FileClipPlaysOnAChannelOfItsOwnWhenADeviceExists) {
    writeWave(sounds.path() / "tone.wav", 0.25f);
    auto& audio = install(true);
    if (!audio.hasDevice()) {
        GTEST_SKIP() << "no sound device, not even the dummy one";
    }
    auto clip = audio.clip("tone");
    EXPECT_TRUE(clip->hasSound());
    EXPECT_NEAR(clip->duration(), 0.25f, 0.01f); // not in the manifest: the file's length
    EXPECT_EQ(audio.clip("tone"), clip);
    // Three lookups by now and one load: the decoded sound is kept with its clip.
    EXPECT_EQ(audio.counters().chunkLoads, 1u);

    auto& a = source(audio, "tone");
    auto& b = source(audio, "tone");
    a.play();
    b.play();
    ASSERT_GE(a.channel(), 0);
    ASSERT_GE(b.channel(), 0);
    EXPECT_NE(a.channel(), b.channel());
    EXPECT_EQ(Mix_Playing(a.channel()), 1);
    a.setVolume(0.5f);
    // A volume of -1 asks SDL_mixer for the current value without changing it; 0.5 of its maximum
    // of 128 is 64.
    EXPECT_EQ(Mix_Volume(a.channel(), -1), MIX_MAX_VOLUME / 2);
    // Saved first, because stop() sets the source's channel back to -1 and the mixer could no
    // longer be asked about it.
    const int ch = a.channel();
    a.stop();
    EXPECT_EQ(a.channel(), -1);
    EXPECT_EQ(Mix_Playing(ch), 0);
    // Longer than the 0.25 s file, so b ends by itself and must give its channel back just as a
    // stopped source does.
    h.runFor(0.3f);
    EXPECT_FALSE(b.isPlaying());
    EXPECT_EQ(b.channel(), -1);
}

} // namespace
