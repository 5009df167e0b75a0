#pragma once

#include "platform/audio/ClipRole.h"

#include <memory>
#include <string>

struct Mix_Chunk;

namespace plat {

// A sound by name with its length in seconds. The length comes from the sound manifest (or the
// file when the manifest has none), so a clip without a file still "plays" for that long and game
// logic sees the same state with or without a sound device. A clip without a file sounds as its
// role's placeholder tone (shorter than the clip; never looped), or not at all.
class AudioClip {
public:
    // What a listener hears when the clip starts.
    enum class Voice { File, Tone, Silent };

    AudioClip(std::string name, float duration, ClipRole role = ClipRole::None);

    const std::string& name() const { return name_; }
    float duration() const { return duration_; }
    ClipRole role() const { return role_; }
    Voice voice() const;
    // True when the device can play it (its file, or its tone).
    bool hasSound() const { return chunk_ != nullptr; }
    bool isTone() const { return voice() == Voice::Tone; }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    friend class AudioSystem;

    std::string name_;
    float duration_ = 0.0f;
    ClipRole role_ = ClipRole::None;
    bool hasFile_ = false;
    Mix_Chunk* chunk_ = nullptr; // owned by the audio system, which outlives its sounds
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

} // namespace plat
