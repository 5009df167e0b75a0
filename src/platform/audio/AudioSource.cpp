/*
 * Keeps the playback state of one emitter on its own clock and passes the audible part to the
 * AudioSystem. play() and playDelayed() clear what went before, and a started Voice holds a mixer
 * channel only if its clip can sound. advance() then moves the delay, the clip and the one-shots
 * on and decides when they end, so a voice with channel -1 lasts as long as one that is heard.
 * system_ is null until the first accepted play and again after disabling, so code that reaches
 * the mixer checks it or runs after canPlay().
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
// Frame times add up in floats; this keeps "exactly at the end" on the frame it belongs to.
constexpr double kEps = 1e-4;
} // namespace

// Fade settings, counters and system_ are left at their defaults, so the copy shares no channel
// with the other source and registers itself at its own first play.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip_(other.clip_), volume_(other.volume_), loop_(other.loop_), mute_(other.mute_),
      playOnStart_(other.playOnStart_), ignoreTimeScale_(other.ignoreTimeScale_) {}

AudioSource::~AudioSource() {
    // system_ is null here when the source was disabled before or when the system went away first
    // and detached it; there is then nothing to give back.
    if (system_) {
        if (main_) {
            releaseVoice(*main_);
        }
        for (auto& v : oneShots_) {
            releaseVoice(v);
        }
        system_->unregisterSource(*this);
    }
}

void AudioSource::setClip(AudioClipRef clip) {
    // Setting the clip already in use does not interrupt it. When a clip plays or waits, a change
    // ends the one-shots too; when only one-shots sound, they go on. Neither case raises
    // stopCount_.
    if (clip_ != clip && (main_ || isDelayed())) {
        stopInternal(false);
    }
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    if (!std::isfinite(volume)) {
        Log::warn("AUDIO", "volume {} turned away", volume);
        return;
    }
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    refreshVolumes();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    refreshVolumes();
}

AudioSystem* AudioSource::ensureSystem() {
    if (!system_) {
        if (Engine* e = Engine::currentOrNull()) {
            system_ = e->findSystem<AudioSystem>();
        }
        if (!system_) {
            Log::warn("AUDIO", "no audio system installed: the source on '{}' cannot keep time",
                      gameObject().name());
            return nullptr;
        }
    }
    // Repeated at every play; registerSource() ignores a source it already holds.
    system_->registerSource(*this);
    return system_;
}

bool AudioSource::canPlay(const char* what) {
    if (!enabled() || !gameObject().activeInHierarchy() || isDestroyRequested()) {
        Log::warn("AUDIO", "{} refused: the source on '{}' is not active", what, gameObject().name());
        return false;
    }
    return ensureSystem() != nullptr;
}

void AudioSource::play() {
    if (!canPlay("play")) {
        return;
    }
    // Runs before the clip test, so play() without a clip still silences the source but does not
    // raise playCount_.
    stopInternal(false);
    if (!clip_) {
        return;
    }
    ++playCount_;
    startMain(0.0);
}

void AudioSource::playDelayed(float seconds) {
    if (!std::isfinite(seconds)) {
        Log::warn("AUDIO", "delay {} turned away", seconds);
        return;
    }
    if (seconds <= 0.0f) {
        play();
        return;
    }
    if (!canPlay("delayed play")) {
        return;
    }
    stopInternal(false);
    if (!clip_) {
        return;
    }
    ++playCount_;
    // Only the request is counted here. The voice is made when advance() has run the delay down,
    // and startVoice() counts the play then.
    ++system_->counters_.delayedPlays;
    delay_ = seconds;
}

void AudioSource::playOneShot(AudioClipRef clip, float volumeScale) {
    if (!clip) {
        return;
    }
    if (!std::isfinite(volumeScale)) {
        Log::warn("AUDIO", "one-shot volume {} turned away", volumeScale);
        return;
    }
    if (!canPlay("one-shot")) {
        return;
    }
    Voice v;
    v.clip = std::move(clip);
    v.volumeScale = std::max(0.0f, volumeScale);
    // The factor 1.0 keeps one-shots out of the fades, which act on the main clip alone.
    startVoice(v, false, 1.0);
    oneShots_.push_back(std::move(v));
    ++playCount_;
}

void AudioSource::startMain(double position) {
    Voice v;
    v.clip = clip_;
    v.position = position;
    // The elapsed times go back to zero before fadeFactor() is read, so a set fade-in starts this
    // clip at volume 0. fadeInTotal_ is kept, so later plays ramp in again.
    fadeInElapsed_ = 0.0;
    stopFadeTotal_ = 0.0;
    stopFadeElapsed_ = 0.0;
    paused_ = false;
    startVoice(v, loop_, fadeFactor());
    main_ = std::move(v);
    // main_ was still empty when fadeFactor() ran above, which left the end fade out. This second
    // pass includes it, as a clip shorter than its end fade needs from the start.
    refreshVolumes();
}

void AudioSource::startVoice(Voice& v, bool looping, double fade) {
    if (!system_) {
        return;
    }
    // Counted and recorded before the sound check, so a run without a device reports the same
    // plays.
    ++system_->counters_.plays;
    system_->recordPlay(*v.clip);
    if (v.clip->hasSound()) {
        v.channel = system_->acquireChannel();
        const bool muted = mute_ || system_->masterMute();
        const float vol =
            muted ? 0.0f : static_cast<float>(volume_ * v.volumeScale * fade) * system_->masterVolume();
        // If the mixer refuses, the channel goes back and the voice carries on silently, still
        // timed by advance().
        if (!system_->playOnChannel(v.channel, *v.clip, looping, vol)) {
            system_->releaseChannel(v.channel);
            v.channel = -1;
        }
    }
}

void AudioSource::releaseVoice(Voice& v) {
    if (system_ && v.channel >= 0) {
        system_->releaseChannel(v.channel);
    }
    // With -1 stored, releasing the same voice again does nothing and cannot halt a channel that
    // has passed to another voice.
    v.channel = -1;
}

void AudioSource::stop() {
    stopInternal(true);
}

void AudioSource::stopInternal(bool countIt) {
    // Must be read before the state is cleared. A paused source still counts as playing here, so
    // stop() on it is counted; internal stops pass false and are not.
    const bool wasPlaying = main_ || isDelayed() || !oneShots_.empty();
    if (main_) {
        releaseVoice(*main_);
        main_.reset();
    }
    for (auto& v : oneShots_) {
        releaseVoice(v);
    }
    oneShots_.clear();
    delay_ = 0.0;
    paused_ = false;
    stopFadeTotal_ = 0.0;
    stopFadeElapsed_ = 0.0;
    if (countIt && wasPlaying) {
        ++stopCount_;
        if (system_) {
            ++system_->counters_.stops;
        }
    }
}

void AudioSource::pause() {
    if (paused_ || (!main_ && !isDelayed() && oneShots_.empty())) {
        return;
    }
    paused_ = true;
    if (system_) {
        if (main_) {
            system_->pauseChannel(main_->channel, true);
        }
        for (auto& v : oneShots_) {
            system_->pauseChannel(v.channel, true);
        }
    }
}

void AudioSource::unpause() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    if (system_) {
        if (main_) {
            system_->pauseChannel(main_->channel, false);
        }
        for (auto& v : oneShots_) {
            system_->pauseChannel(v.channel, false);
        }
    }
}

void AudioSource::fadeIn(float seconds) {
    if (!std::isfinite(seconds)) {
        Log::warn("AUDIO", "fade {} turned away", seconds);
        return;
    }
    fadeInTotal_ = std::max(0.0f, seconds);
    fadeInElapsed_ = 0.0;
    refreshVolumes();
}

void AudioSource::stopWithFade(float seconds) {
    if (!std::isfinite(seconds)) {
        Log::warn("AUDIO", "fade {} turned away", seconds);
        return;
    }
    // The ramp needs a main clip. A pending delay or lone one-shots stop at once; one-shots beside
    // a fading clip keep their volume until the ramp ends in stop().
    if (seconds <= 0.0f || !main_) {
        stop();
        return;
    }
    if (stopFadeTotal_ > 0.0) {
        return; // already on its way out
    }
    stopFadeTotal_ = seconds;
    stopFadeElapsed_ = 0.0;
}

void AudioSource::setFadeOutAtEnd(float seconds) {
    if (!std::isfinite(seconds)) {
        Log::warn("AUDIO", "fade {} turned away", seconds);
        return;
    }
    fadeOutAtEnd_ = std::max(0.0f, seconds);
}

bool AudioSource::isPlaying() const {
    return !paused_ && (main_ || isDelayed() || !oneShots_.empty());
}

float AudioSource::time() const {
    return main_ ? static_cast<float>(main_->position) : 0.0f;
}

void AudioSource::setTime(float seconds) {
    if (!std::isfinite(seconds)) {
        Log::warn("AUDIO", "time {} turned away", seconds);
        return;
    }
    if (main_) {
        const double d = main_->clip->duration();
        // Moves the clock that decides the end of the clip and its end fade. The mixer is not
        // told.
        main_->position = std::clamp(static_cast<double>(seconds), 0.0, d);
    }
}

// The lowest active ramp wins; they are not multiplied. With 0.5 s of a 2 s fade-in done (0.25)
// and 3 s left of a 4 s end fade (0.75), the result is 0.25.
double AudioSource::fadeFactor() const {
    double f = 1.0;
    if (fadeInTotal_ > 0.0) {
        f = std::min(f, fadeInElapsed_ / fadeInTotal_);
    }
    if (stopFadeTotal_ > 0.0) {
        f = std::min(f, 1.0 - stopFadeElapsed_ / stopFadeTotal_);
    }
    if (fadeOutAtEnd_ > 0.0 && main_ && !loop_) {
        const double left = main_->clip->duration() - main_->position;
        f = std::min(f, left / fadeOutAtEnd_);
    }
    return std::clamp(f, 0.0, 1.0);
}

float AudioSource::effectiveVolume() const {
    if (!main_ || mute_ || (system_ && system_->masterMute())) {
        return 0.0f;
    }
    const float master = system_ ? system_->masterVolume() : 1.0f;
    return static_cast<float>(volume_ * fadeFactor()) * master;
}

int AudioSource::channel() const {
    return main_ ? main_->channel : -1;
}

void AudioSource::refreshVolumes() {
    if (!system_) {
        return;
    }
    const bool muted = mute_ || system_->masterMute();
    const float master = system_->masterVolume();
    if (main_ && main_->channel >= 0) {
        system_->setChannelVolume(main_->channel, effectiveVolume());
    }
    for (auto& v : oneShots_) {
        if (v.channel >= 0) {
            system_->setChannelVolume(v.channel, muted ? 0.0f : volume_ * v.volumeScale * master);
        }
    }
}

void AudioSource::advance(float scaledDt, float unscaledDt) {
    if (paused_) {
        return;
    }
    const double dt = ignoreTimeScale_ ? unscaledDt : scaledDt;
    if (dt <= 0.0) {
        return;
    }
    if (isDelayed()) {
        delay_ -= dt;
        if (delay_ <= kEps) {
            // The part of the frame beyond the delay belongs to the clip: with 0.05 s left and a
            // step of 0.08 s, it starts at 0.03 s.
            const double overshoot = std::max(0.0, -delay_);
            delay_ = 0.0;
            startMain(overshoot);
        }
    } else if (main_) {
        Voice& v = *main_;
        const double d = v.clip->duration();
        v.position += dt;
        fadeInElapsed_ += dt;
        if (stopFadeTotal_ > 0.0) {
            stopFadeElapsed_ += dt;
            if (stopFadeElapsed_ >= stopFadeTotal_ - kEps) {
                stop();
                // stop() has emptied main_, so v no longer refers to a live voice and must not be
                // touched below.
                return;
            }
        }
        if (loop_) {
            // Keeps the remainder so loops do not drift: 2.5 s into a 2 s clip becomes 0.5 s. A
            // zero length is kept from fmod, which would give NaN.
            v.position = d > 0.0 ? std::fmod(v.position, d) : 0.0;
            if (d - v.position < kEps) {
                v.position = 0.0;
            }
        } else if (v.position >= d - kEps) {
            // A clip that runs out by itself does not raise stopCount_.
            releaseVoice(v);
            main_.reset();
        }
    }
    for (auto& v : oneShots_) {
        v.position += dt;
    }
    auto ended = std::remove_if(oneShots_.begin(), oneShots_.end(),
                                [](const Voice& v) { return v.position >= v.clip->duration() - kEps; });
    for (auto it = ended; it != oneShots_.end(); ++it) {
        releaseVoice(*it);
    }
    oneShots_.erase(ended, oneShots_.end());
    // Passes this frame's fade values on to the mixer.
    refreshVolumes();
}

void AudioSource::onEnabled() {
    if (playOnStart_) {
        play();
    }
}

void AudioSource::onDisabled() {
    // Has to come before system_ is cleared, because releaseVoice() needs it to give the channels
    // back.
    stopInternal(false);
    if (system_) {
        system_->unregisterSource(*this);
        system_ = nullptr; // found again at the next play
    }
}

void AudioSource::onDestroyed() {
    stopInternal(false);
    if (system_) {
        system_->unregisterSource(*this);
        system_ = nullptr;
    }
}

} // namespace plat
