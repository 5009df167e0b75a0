#pragma once

#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "platform/audio/AudioClip.h"

namespace plat {
class AudioSource;
}

namespace game {

// Plays a clip of the location's own sound set T on a source (looping when asked), or as a one-shot
// without one; nothing outside such a location or when the clip is missing.
template <class T>
void playLocationSetSound(const Location* loc, plat::AudioSource* source, plat::AudioClipRef T::*clip,
                          bool loop = false) {
    const T* sounds = loc ? loc->GetLocationSounds<T>() : nullptr;
    if (!sounds) {
        return;
    }
    if (source) {
        SoundManager::shared().PlaySound(source, sounds->*clip, loop, 0.0f);
    } else {
        SoundManager::PlaySound(sounds->*clip, 1.0f);
    }
}

} // namespace game
