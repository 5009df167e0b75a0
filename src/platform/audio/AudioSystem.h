#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipRole.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace plat {

class Engine;

// The sound device (SDL_mixer) and the clip catalogue. Install once at start-up:
// engine.addSystem<AudioSystem>(engine). Without a device (or with useDevice false) it runs
// silent after one log line, and every source still keeps time, so game logic and tests see the
// same state either way.
//
// Clips: durations and roles come from <assets>/sounds/manifest.json
// ({"clips": {"name": {"length": seconds, "role": "found"}}}, or just "name": seconds); a clip
// plays <assets>/sounds/<name>.ogg or .wav when the file exists (loaded once), else its role's
// placeholder tone (see ToneSynth), else nothing. A clip unknown to both has duration 0, with one
// log line per name for the run. Every clip start is kept in played(), device or not, so tests
// hear what a player would.
//
// Music is a source of its own, faded in and out by us on the engine's clock (so fades follow
// game time and their volume can be read), one piece at a time.
class AudioSystem : public EngineSystem {
public:
    struct Options {
        bool useDevice = true;
        std::filesystem::path soundsDir; // empty: <assetsDir>/sounds
    };
    struct MusicOptions {
        float volume = 1.0f;
        bool loop = true;
        float fadeIn = 1.0f;
        float fadeOut = 1.0f; // at a stop, at a replacement and before the end of a non-looping clip
        bool keepAcrossScenes = false;
    };
    struct Counters {
        std::uint64_t plays = 0; // clip starts on any source (after their delay), one-shots included
        std::uint64_t delayedPlays = 0;
        std::uint64_t oneShots = 0;
        std::uint64_t stops = 0; // explicit stops of a playing source
        std::uint64_t musicPlays = 0;
        std::uint64_t chunkLoads = 0;
        std::uint64_t pooledSourcesCreated = 0;
    };
    // One clip start (after its delay), one-shots included.
    struct Played {
        std::string clip;
        AudioClip::Voice voice = AudioClip::Voice::Silent;
        ClipRole role = ClipRole::None;
    };
    static constexpr std::size_t kPlayedKept = 512;

    explicit AudioSystem(Engine& engine, Options options);
    explicit AudioSystem(Engine& engine) : AudioSystem(engine, Options{}) {}
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool hasDevice() const { return device_; }

    // Clips
    AudioClipRef clip(std::string_view name);
    // Sets (or adds) a clip's duration, e.g. from a location layout.
    void setClipDuration(std::string_view name, float seconds);
    bool knowsClip(std::string_view name) const;
    // Names asked for by clip() that the manifest does not list, in the order first asked.
    const std::vector<std::string>& unlistedClips() const { return unlisted_; }

    // Master switch and volume over every source, music included.
    void setMasterMute(bool mute);
    bool masterMute() const { return masterMute_; }
    void setMasterVolume(float volume); // 0..1; NaN turned away
    float masterVolume() const { return masterVolume_; }

    // One-shots on pooled sources (one object each, reused once silent). Not kept across scenes
    // unless asked: a scene change ends them with their scene.
    Handle<AudioSource> playOneShot(AudioClipRef clip, float volume = 1.0f, bool keepAcrossScenes = false);
    // Stops every source but the music.
    void stopAllSounds();
    // Stops the pooled one-shots only (sources of objects stay as they are).
    void stopOneShots();
    std::size_t pooledSourceCount() const;

    // Music: what played before fades out (its own fade-out) while the new piece fades in.
    Handle<AudioSource> playMusic(AudioClipRef clip, MusicOptions options);
    Handle<AudioSource> playMusic(AudioClipRef clip) { return playMusic(std::move(clip), MusicOptions{}); }
    void stopMusic(); // with the music's fade-out
    void setMusicVolume(float volume);
    float musicVolume() const;
    AudioSource* music() const { return music_.get(); }

    const Counters& counters() const { return counters_; }
    // The latest clip starts, oldest first (at most kPlayedKept).
    const std::deque<Played>& played() const { return played_; }
    std::vector<AudioSource*> playingSources() const;

    void runPhase(FramePhase phase, Engine& engine) override;

private:
    friend class AudioSource;

    void loadManifest(const std::filesystem::path& file);
    void loadFile(AudioClip& clip);
    Mix_Chunk* tone(ClipRole role);
    void recordPlay(const AudioClip& clip);
    AudioSource& pooledSource(bool keepAcrossScenes, bool forMusic);
    void registerSource(AudioSource& s);
    void unregisterSource(AudioSource& s);
    int acquireChannel();
    void releaseChannel(int channel);
    bool playOnChannel(int channel, const AudioClip& clip, bool loop, float volume);
    void setChannelVolume(int channel, float volume);
    void pauseChannel(int channel, bool paused);

    Engine& engine_;
    std::filesystem::path soundsDir_;
    bool device_ = false;
    bool sdlAudioInit_ = false;
    bool masterMute_ = false;
    float masterVolume_ = 1.0f;
    std::unordered_map<std::string, float> durations_;
    std::unordered_map<std::string, ClipRole> roles_;
    std::unordered_set<std::string> listed_;
    std::vector<std::string> unlisted_;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::vector<Mix_Chunk*> chunks_;
    std::unordered_map<ClipRole, Mix_Chunk*> tones_;
    std::vector<std::vector<std::uint8_t>> toneSamples_; // the tones' chunks point into these
    std::deque<Played> played_;
    std::vector<AudioSource*> sources_;
    std::vector<bool> channelBusy_;
    std::vector<Handle<AudioSource>> pool_;
    Handle<AudioSource> music_;
    Counters counters_;
};

} // namespace plat
