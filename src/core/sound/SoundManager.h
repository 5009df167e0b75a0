#pragma once

#include "data/Sound.h"
#include "data/SoundsData.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

#include <memory>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

// Plays every sound outside the play room: location music, common item and interface sounds,
// location sounds and free clips; keeps the sound and music switches in the preference store.
// Created on first use with a hidden object that survives scene changes.
class SoundManager {
public:
    static constexpr const char* SOUND_KEY = "is_sound_on_key";
    static constexpr const char* MUSIC_KEY = "is_music_on_key";
    static constexpr const char* VOICE_OVER_KEY = "is_voice_over_key";

    static SoundManager& shared();
    // Drops the instance (its object goes with the engine); the next use makes a new one.
    static void resetShared();

    plat::AudioSource* bgMusicAudioSource() const { return bgMusicAudioSource_.get(); }
    plat::AudioSource* findableAudioSource() const { return findableAudioSource_.get(); }
    plat::AudioSource* locationSoundsSource() const { return locationSoundsSource_.get(); }
    plat::AudioSource* commonLocationSoundsAS() const { return commonLocationSoundsAS_.get(); }
    plat::AudioSource* uiSoundsAS() const { return uiSoundsAS_.get(); }
    const SFXData& SfxData() const { return *sfxData_; }
    const SoundsData& soundsData() const { return *soundsData_; }
    std::shared_ptr<SFXData> sfxDataPtr() const { return sfxData_; }

    void PlaySound(plat::AudioSource* source, const plat::AudioClipRef& clip, bool isLooping, float delay);
    void playSound(plat::AudioSource* source, const Sound* sound, bool isLooping, float delay);
    void playUISound(const plat::AudioClipRef& clip, bool loop, float delay);
    void playCommonSound(const SoundCommon& sound);
    void playLocationSound(plat::AudioSource* source, const SoundLocation& sound, bool isLooping);
    void playLocationSound(const SoundLocation& sound, float delay);
    void playBgMusic(const SoundLocation* sound);
    void StopBgMusic();
    void SetBgMusicVolume(float volume);
    float GetBgMusicVolume() const;

    bool IsSFXOn();
    bool IsMusicOn();
    void SetSFXOn(bool isOn);
    void SetMusicOn(bool isOn);
    void SetVoiceOverOn(bool isOn);
    bool IsVoiceOverOn() const { return false; } // lines are never voiced

    static plat::Handle<plat::AudioSource> PlayGameSound(const plat::AudioClipRef& clip, bool isLooped,
                                                         float volume);
    static plat::Handle<plat::AudioSource> PlaySound(const plat::AudioClipRef& clip, float volume);
    static plat::Handle<plat::AudioSource> PlayMusic(const plat::AudioClipRef& clip, float volume);

    explicit SoundManager(plat::Engine& engine);

private:
    plat::Engine* engine_;
    plat::Handle<plat::GameObject> helper_;
    plat::Handle<plat::AudioSource> bgMusicAudioSource_;
    plat::Handle<plat::AudioSource> findableAudioSource_;
    plat::Handle<plat::AudioSource> locationSoundsSource_;
    plat::Handle<plat::AudioSource> commonLocationSoundsAS_;
    plat::Handle<plat::AudioSource> uiSoundsAS_;
    bool isMusicEnable_ = true;
    bool isMusicInitialized_ = false;
    bool isVoiceOverEnable_ = false;
    bool isSFXInitialized_ = false;
    bool isSoundEnable_ = true;
    std::shared_ptr<SFXData> sfxData_;
    std::shared_ptr<SoundsData> soundsData_;
};

} // namespace game
