#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace plat {

// A sound by name with its length in seconds. The length comes from the sound manifest (or the
// file when the manifest has none), so a clip without a file still "plays" for that long and game
// logic sees the same state with or without a sound device.
class AudioClip {
public:
    AudioClip(std::string name, float duration);

    const std::string& name() const { return name_; }
    float duration() const { return duration_; }
    // True when the file was loaded and the device can play it.
    bool hasSound() const { return chunk_ != nullptr; }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    friend class AudioSystem;

    std::string name_;
    float duration_ = 0.0f;
    Mix_Chunk* chunk_ = nullptr; // owned by the audio system, which outlives its sounds
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

} // namespace plat
