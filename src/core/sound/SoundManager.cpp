/*
 * Owns one shared manager whose five audio sources sit on a single helper object kept across
 * scenes. Sounds given as data pass through playSound, which sets the volume, and then PlaySound,
 * which checks the sound switch and restarts the source. Each source holds one clip, so a new
 * sound on it cuts off the last. The static functions at the end bypass these sources and use the
 * engine's audio system. The sound and music switches are read from the preferences on first need
 * and then kept in memory.
 */
#include "core/sound/SoundManager.h"

#include "core/progress/PlayerPrefs.h"
#include "platform/assets/DataAssets.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {
std::unique_ptr<SoundManager> g_shared;
// Only compared by address to notice a change of engine, never dereferenced.
plat::Engine* g_sharedEngine = nullptr;

// Returns a default-built T when the asset system or the asset is missing, so the result is never
// null and the header's accessors can dereference it unchecked.
template <class T>
std::shared_ptr<T> loadData(plat::Engine& engine, const char* name) {
    if (auto* assets = engine.findSystem<plat::DataAssets>()) {
        if (auto data = assets->load<T>(name)) {
            return data;
        }
    }
    return std::make_shared<T>(); // missing sounds are skipped without a message
}
} // namespace

SoundManager& SoundManager::shared() {
    // The manager is also rebuilt when its helper handle tests empty, because its sources live on
    // that object. Call shared() anew instead of keeping the reference: a rebuild or resetShared()
    // destroys the old manager.
    plat::Engine& engine = plat::Engine::current();
    // A new engine (a new run of the app in tests) gets a new manager.
    if (!g_shared || g_sharedEngine != &engine || !g_shared->helper_) {
        g_shared.reset();
        g_shared = std::make_unique<SoundManager>(engine);
        g_sharedEngine = &engine;
    }
    return *g_shared;
}

void SoundManager::resetShared() {
    g_shared.reset();
    g_sharedEngine = nullptr;
}

SoundManager::SoundManager(plat::Engine& engine) : engine_(&engine) {
    plat::GameObject& go = engine.createObject("SoundManager_Helper");
    helper_ = &go;
    bgMusicAudioSource_ = &go.addComponent<plat::AudioSource>();
    findableAudioSource_ = &go.addComponent<plat::AudioSource>();
    locationSoundsSource_ = &go.addComponent<plat::AudioSource>();
    commonLocationSoundsAS_ = &go.addComponent<plat::AudioSource>();
    uiSoundsAS_ = &go.addComponent<plat::AudioSource>();
    sfxData_ = loadData<SFXData>(engine, "LocSFXData");
    soundsData_ = loadData<SoundsData>(engine, "UIAndCommonSounds");
    engine.keepAcrossScenes(go);
}

void SoundManager::PlaySound(plat::AudioSource* source, const plat::AudioClipRef& clip, bool isLooping,
                             float delay) {
    // With the switch off this returns before stop(), so a sound already playing on the source
    // carries on.
    if (!IsSFXOn() || !source) {
        return;
    }
    source->stop();
    source->setClip(clip);
    source->setLoop(isLooping);
    if (delay > 0.0f) {
        source->playDelayed(delay);
    } else {
        source->play();
    }
}

void SoundManager::playSound(plat::AudioSource* source, const Sound* sound, bool isLooping, float delay) {
    if (!sound || !source) {
        return;
    }
    // Set before the switch is checked, and it stays on the source: a bare clip played there later
    // through PlaySound uses the volume left here.
    source->setVolume(sound->volume);
    PlaySound(source, sound->clip, isLooping, delay);
}

void SoundManager::playUISound(const plat::AudioClipRef& clip, bool loop, float delay) {
    PlaySound(uiSoundsAS(), clip, loop, delay);
}

// Common sounds share one source, so two in quick succession do not overlap; the second replaces
// the first.
void SoundManager::playCommonSound(const SoundCommon& sound) {
    playSound(findableAudioSource(), &sound, false, 0.0f);
}

void SoundManager::playLocationSound(plat::AudioSource* source, const SoundLocation& sound, bool isLooping) {
    if (source) {
        playSound(source, &sound, isLooping, 0.0f);
    }
}

void SoundManager::playLocationSound(const SoundLocation& sound, float delay) {
    playSound(locationSoundsSource(), &sound, false, delay);
}

void SoundManager::playBgMusic(const SoundLocation* sound) {
    plat::AudioSource* music = bgMusicAudioSource();
    if (!sound || !music || !IsMusicOn()) {
        return;
    }
    music->setClip(sound->clip);
    playSound(music, sound, true, 0.0f);
}

void SoundManager::StopBgMusic() {
    if (auto* music = bgMusicAudioSource()) {
        music->stop();
    }
}

void SoundManager::SetBgMusicVolume(float volume) {
    if (auto* music = bgMusicAudioSource()) {
        music->setVolume(volume);
    }
}

float SoundManager::GetBgMusicVolume() const {
    auto* music = bgMusicAudioSource();
    return music ? music->volume() : 0.0f;
}

bool SoundManager::IsSFXOn() {
    // The preference is read once. A missing key counts as on through the default 1, and a stored
    // value other than 1 counts as off.
    if (!isSFXInitialized_) {
        isSoundEnable_ = PlayerPrefs::GetInt(SOUND_KEY, 1) == 1;
        isSFXInitialized_ = true;
    }
    return isSoundEnable_;
}

bool SoundManager::IsMusicOn() {
    if (!isMusicInitialized_) {
        isMusicEnable_ = PlayerPrefs::GetInt(MUSIC_KEY, 1) == 1;
        isMusicInitialized_ = true;
    }
    if (auto* music = bgMusicAudioSource()) {
        // Asking for the switch also applies it: SetMusicOn only stores the new state, and the
        // music source is muted or unmuted at the next call of this method.
        music->setMute(!isMusicEnable_);
    }
    return isMusicEnable_;
}

void SoundManager::SetSFXOn(bool isOn) {
    isSoundEnable_ = isOn;
    // Marks the value as known, so a later IsSFXOn() does not read the preference again.
    isSFXInitialized_ = true;
    PlayerPrefs::SetInt(SOUND_KEY, isOn ? 1 : 0);
}

void SoundManager::SetMusicOn(bool isOn) {
    isMusicEnable_ = isOn;
    isMusicInitialized_ = true;
    PlayerPrefs::SetInt(MUSIC_KEY, isOn ? 1 : 0);
}

void SoundManager::SetVoiceOverOn(bool isOn) {
    isVoiceOverEnable_ = isOn;
    PlayerPrefs::SetInt(VOICE_OVER_KEY, isOn ? 1 : 0);
}

plat::Handle<plat::AudioSource> SoundManager::PlayGameSound(const plat::AudioClipRef& clip, bool isLooped,
                                                            float volume) {
    // The returned handle is empty when the switch is off, the clip is empty or the engine has no
    // audio system, so callers must test it before use.
    if (!shared().IsSFXOn() || !clip) {
        return {};
    }
    auto* audio = plat::Engine::current().findSystem<plat::AudioSystem>();
    if (!audio) {
        return {};
    }
    if (isLooped) {
        // The music channel: one clip at a time, faded in and out, volume argument not applied.
        plat::AudioSystem::MusicOptions options;
        options.volume = 1.0f;
        options.loop = false;
        options.fadeIn = 1.0f;
        options.fadeOut = 1.0f;
        options.keepAcrossScenes = false;
        return audio->playMusic(clip, options);
    }
    return audio->playOneShot(clip, volume, false);
}

plat::Handle<plat::AudioSource> SoundManager::PlaySound(const plat::AudioClipRef& clip, float volume) {
    return PlayGameSound(clip, false, volume);
}

plat::Handle<plat::AudioSource> SoundManager::PlayMusic(const plat::AudioClipRef& clip, float volume) {
    return PlayGameSound(clip, true, volume);
}

} // namespace game
