#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace plat {

class AudioSystem;

// A sound emitter on an object: one clip at a time (a new play stops the previous one) plus any
// number of overlapping one-shots. It needs the AudioSystem, which advances it in the clock phase
// of every frame, so its state is the same all through a frame.
//
// Rules:
// - isPlaying is true from play() until stop() or the end of the clip (never for a looping
//   clip), and while one-shots still sound. A delayed play counts as playing from the call, as
//   the phone engine reports it; isDelayed() tells the wait apart and time() stays 0 during it.
//   A paused source reports false until unpause().
// - The clock is the scaled game clock unless ignoreTimeScale is set.
// - Disabling the source (or its object) stops it; playOnStart plays it on every enable.
// - A play on a source that is not active and enabled is refused with a log line.
class AudioSource : public Component {
public:
    AudioSource() = default;
    // A copy takes the settings only; it starts silent.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const AudioClipRef& clip() const { return clip_; }
    void setClip(AudioClipRef clip); // stops what this source plays
    float volume() const { return volume_; }
    void setVolume(float volume); // clamped to 0..1; NaN and infinities turned away
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool playOnStart() const { return playOnStart_; }
    void setPlayOnStart(bool play) { playOnStart_ = play; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void setIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

    void play();
    void playDelayed(float seconds); // 0 or less plays at once
    // Overlaps whatever plays; the volume is the source's volume times volumeScale.
    void playOneShot(AudioClipRef clip, float volumeScale = 1.0f);
    void stop(); // the clip, a pending delayed play and every one-shot
    void pause();
    void unpause();

    // Fades: a factor on the volume. fadeIn ramps from silence (from now or from the next start);
    // stopWithFade ramps down and then stops; fadeOutAtEnd ramps a non-looping clip down over its
    // last seconds.
    void fadeIn(float seconds);
    void stopWithFade(float seconds);
    void setFadeOutAtEnd(float seconds);
    bool isFadingOut() const { return stopFadeTotal_ > 0.0; }

    bool isPlaying() const;
    bool isDelayed() const { return delay_ > 0.0; }
    bool isPaused() const { return paused_; }
    float time() const; // seconds into the clip (0 while delayed or stopped)
    void setTime(float seconds);
    float delayRemaining() const { return static_cast<float>(delay_); }
    // Volume the listener hears from the clip now: volume, fades, mute and the master switch.
    float effectiveVolume() const;
    int channel() const; // the mixer channel of the clip, -1 when silent or not playing
    std::size_t oneShotsPlaying() const { return oneShots_.size(); }
    std::uint64_t playCount() const { return playCount_; }
    std::uint64_t stopCount() const { return stopCount_; }

    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    friend class AudioSystem;

    struct Voice {
        AudioClipRef clip;
        double position = 0.0;
        float volumeScale = 1.0f;
        int channel = -1;
    };

    bool canPlay(const char* what);
    AudioSystem* ensureSystem();
    void startMain(double position);
    void startVoice(Voice& v, bool looping, double fade);
    void releaseVoice(Voice& v);
    void stopInternal(bool countIt);
    double fadeFactor() const;
    void advance(float scaledDt, float unscaledDt); // the system, once per frame
    void refreshVolumes();
    void detachSystem() { system_ = nullptr; }

    AudioClipRef clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnStart_ = false;
    bool ignoreTimeScale_ = false;

    AudioSystem* system_ = nullptr;
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    double delay_ = 0.0;
    bool paused_ = false;
    double fadeInTotal_ = 0.0;
    double fadeInElapsed_ = 0.0;
    double stopFadeTotal_ = 0.0;
    double stopFadeElapsed_ = 0.0;
    double fadeOutAtEnd_ = 0.0;
    std::uint64_t playCount_ = 0;
    std::uint64_t stopCount_ = 0;
};

} // namespace plat
