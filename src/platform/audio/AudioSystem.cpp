/*
 * Opens the mixer if it can, reads the sound manifest, and hands out named clips, mixer channels
 * and pooled sources. Without a device the channel helpers do nothing, while clips, lengths and
 * counters work as before. A play registers its source in sources_ and asks here for a channel;
 * runPhase() then advances the registered sources in the clock phase. Clips are built once per
 * name and cached, with chunks that stay owned here until the destructor. music_ marks the current
 * track among the pooled sources, and the pool does not hand that source out again while it is
 * set.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/assets/JsonFile.h"
#include "platform/assets/JsonNumber.h"
#include "platform/audio/ToneSynth.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <SDL.h>
#include <SDL_mixer.h>

namespace plat {

namespace {
constexpr int kFirstChannels = 16;

// The name becomes part of a path under soundsDir_, so separators and double dots are refused:
// "ui.click" passes, "a/b" and "a..b" do not.
bool safeClipName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}
} // namespace

// A device that fails to open is logged and not fatal. The manifest is loaded in either case,
// because clip lengths drive the source clocks even in silence.
AudioSystem::AudioSystem(Engine& engine, Options options) : engine_(engine) {
    soundsDir_ = options.soundsDir.empty() ? engine.config().assetsDir / "sounds" : options.soundsDir;
    if (!options.useDevice) {
        Log::info("AUDIO", "sound device not used: running silent");
    } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warn("AUDIO", "no sound device ({}): running silent", SDL_GetError());
    } else {
        sdlAudioInit_ = true;
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Log::warn("AUDIO", "no sound device ({}): running silent", Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            // The subsystem was just shut down, so the flag is cleared to keep the destructor from
            // shutting it down a second time.
            sdlAudioInit_ = false;
        } else {
            device_ = true;
            Mix_Init(MIX_INIT_OGG);
            Mix_AllocateChannels(kFirstChannels);
            channelBusy_.assign(kFirstChannels, false);
        }
    }
    loadManifest(soundsDir_ / "manifest.json");
}

// The order matters. Sources are detached first, so one that is destroyed later does not call back
// into this object. Channels are halted before their chunks are freed, and the chunks are freed
// before the mixer closes.
AudioSystem::~AudioSystem() {
    for (AudioSource* s : sources_) {
        s->detachSystem();
    }
    if (device_) {
        Mix_HaltChannel(-1);
    }
    for (auto& [name, c] : clips_) {
        // Callers may still hold a clip through its shared pointer; with the chunk cleared, it
        // reports no sound and not a freed chunk.
        c->chunk_ = nullptr;
    }
    for (Mix_Chunk* chunk : chunks_) {
        Mix_FreeChunk(chunk);
    }
    if (device_) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (sdlAudioInit_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// ---- clips

void AudioSystem::loadManifest(const std::filesystem::path& file) {
    std::string why;
    const std::optional<nlohmann::json> j = JsonFile::read(file, why);
    if (!j) {
        Log::error("AUDIO", "sound manifest {} unreadable (it {}): clips without a file last 0 s",
                   file.string(), why);
        return;
    }
    // A manifest without "clips" throws and ends up in the handler below. Entries stored before an
    // exception stay in use.
    try {
        const auto& clips = j->at("clips");
        for (auto it = clips.begin(); it != clips.end(); ++it) {
            const auto& entry = it.value();
            // An entry is either a bare number or an object with "length". An object without it is
            // passed on whole, fails the number test and is skipped.
            const auto* length = entry.is_object() && entry.contains("length") ? &entry["length"] : &entry;
            if (!length->is_number()) {
                Log::warn("AUDIO", "sound manifest: duration of '{}' is not a number", it.key());
                continue;
            }
            const auto d = JsonNumber::get<float>(*length, 0.0f);
            if (!d) {
                Log::warn("AUDIO", "sound manifest: duration of '{}' turned away", it.key());
                continue;
            }
            // Stored before the role is looked at, so an entry with an unknown role keeps its
            // length.
            durations_[it.key()] = *d;
            listed_.insert(it.key());
            if (entry.is_object() && entry.contains("role")) {
                const auto& name = entry["role"];
                const auto role = name.is_string() ? clipRoleFromName(name.get<std::string>()) : std::nullopt;
                if (!role) {
                    Log::warn("AUDIO", "sound manifest: role {} of '{}' is unknown", name.dump(), it.key());
                    continue;
                }
                roles_[it.key()] = *role;
            }
        }
    } catch (const std::exception& e) {
        Log::error("AUDIO", "sound manifest {} unreadable: {}", file.string(), e.what());
    }
}

// Tries .ogg before .wav, and goes on to .wav also when the .ogg exists but fails to load. If
// neither works, hasFile_ stays false and voice() falls back to the role.
void AudioSystem::loadFile(AudioClip& clip) {
    for (const char* ext : {".ogg", ".wav"}) {
        const auto path = soundsDir_ / (clip.name_ + ext);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            continue;
        }
        // Without a device nothing is decoded, but hasFile_ is set so that voice() still answers
        // File.
        if (!device_) {
            clip.hasFile_ = true; // what would sound, for the record
            return;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
        if (!chunk) {
            Log::warn("AUDIO", "cannot load {}: {}", path.string(), Mix_GetError());
            continue;
        }
        ++counters_.chunkLoads;
        chunks_.push_back(chunk);
        clip.chunk_ = chunk;
        clip.hasFile_ = true;
        return;
    }
}

Mix_Chunk* AudioSystem::tone(ClipRole role) {
    if (!device_ || !clipRoleHasTone(role)) {
        return nullptr;
    }
    // A stored null is a remembered failure: it is returned as it is, so the conversion is tried
    // and the warning logged once per role.
    if (auto it = tones_.find(role); it != tones_.end()) {
        return it->second;
    }
    Mix_Chunk* chunk = nullptr;
    int freq = 0;
    Uint16 format = 0;
    int channels = 0;
    SDL_AudioCVT cvt;
    if (Mix_QuerySpec(&freq, &format, &channels) != 0 &&
        SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, freq, format, static_cast<Uint8>(channels), freq) >= 0) {
        const std::vector<float> samples = ToneSynth::samples(role, freq);
        const std::size_t bytes = samples.size() * sizeof(Sint16);
        // SDL converts in place and may need more room than the input takes. 1000 samples are 2000
        // bytes, and with a len_mult of 4 the buffer has to hold 8000.
        std::vector<std::uint8_t> buffer(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Maps 1.0 to 32767 and 0.5 to 16384. The cast relies on samples within -1 to 1;
            // larger ones would not fit 16 bits.
            const auto v = static_cast<Sint16>(std::lround(samples[i] * 32767.0f));
            std::memcpy(buffer.data() + i * sizeof(Sint16), &v, sizeof v);
        }
        cvt.buf = buffer.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) == 0) {
            buffer.resize(static_cast<std::size_t>(cvt.len_cvt));
            chunk = Mix_QuickLoad_RAW(buffer.data(), static_cast<Uint32>(buffer.size()));
            if (chunk) {
                chunks_.push_back(chunk); // the chunk does not own its samples: they live here
                // Moving a vector hands over its heap block unchanged, so the pointer held by the
                // chunk stays valid.
                toneSamples_.push_back(std::move(buffer));
            }
        }
    }
    if (!chunk) {
        Log::warn("AUDIO", "no {} tone for the device: such clips stay silent", clipRoleName(role));
    }
    tones_[role] = chunk;
    return chunk;
}

void AudioSystem::recordPlay(const AudioClip& clip) {
    // The oldest entry leaves first, which caps the list at kPlayedKept.
    if (played_.size() >= kPlayedKept) {
        played_.pop_front();
    }
    played_.push_back({clip.name(), clip.voice(), clip.role()});
}

// The same name gives the same clip object. The result is never null: an unknown or refused name
// gets a clip of 0 s, cached as well, so its warning is not repeated at each request.
AudioClipRef AudioSystem::clip(std::string_view name) {
    const std::string key(name);
    if (auto it = clips_.find(key); it != clips_.end()) {
        return it->second;
    }
    if (!safeClipName(name)) {
        Log::warn("AUDIO", "clip name '{}' turned away", name);
        auto c = std::make_shared<AudioClip>(key, 0.0f);
        clips_.emplace(key, c);
        return c;
    }
    const auto role = roles_.find(key);
    auto c = std::make_shared<AudioClip>(key, 0.0f, role != roles_.end() ? role->second : ClipRole::None);
    // Comes before the length is chosen, since a clip without a stored length takes it from the
    // loaded chunk.
    loadFile(*c);
    if (!listed_.contains(key)) {
        unlisted_.push_back(key);
    }
    // A stored length wins over the real length of the file.
    if (auto d = durations_.find(key); d != durations_.end()) {
        c->duration_ = d->second;
    } else if (c->chunk_) {
        int freq = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
        if (freq > 0 && channels > 0 && bytes > 0) {
            // Bytes divided by bytes per second. The mixer has converted the chunk to the device
            // format, so the device's figures apply: 176400 bytes at 44100 Hz, 2 channels and 2
            // bytes a sample last 1 s.
            c->duration_ = static_cast<float>(c->chunk_->alen) / static_cast<float>(freq * channels * bytes);
        }
    } else {
        Log::warn("AUDIO", "clip '{}' is not in the sound manifest: it lasts 0 s", name);
    }
    // Has to follow the length step; a tone set earlier would be measured as if it were the clip's
    // file.
    if (!c->chunk_) {
        c->chunk_ = tone(c->role_);
    }
    clips_.emplace(key, c);
    return c;
}

void AudioSystem::setClipDuration(std::string_view name, float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::warn("AUDIO", "duration {} of clip '{}' turned away", seconds, name);
        return;
    }
    const std::string key(name);
    // Kept by name, so it also serves a clip that is asked for later. A clip already made is
    // changed in place, and sources that hold it see the new length. Zero is accepted.
    durations_[key] = seconds;
    if (auto it = clips_.find(key); it != clips_.end()) {
        it->second->duration_ = seconds;
    }
}

bool AudioSystem::knowsClip(std::string_view name) const {
    return durations_.count(std::string(name)) > 0;
}

// ---- master

void AudioSystem::setMasterMute(bool mute) {
    masterMute_ = mute;
    for (AudioSource* s : sources_) {
        s->refreshVolumes();
    }
}

void AudioSystem::setMasterVolume(float volume) {
    if (!std::isfinite(volume)) {
        Log::warn("AUDIO", "master volume {} turned away", volume);
        return;
    }
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (AudioSource* s : sources_) {
        s->refreshVolumes();
    }
}

// ---- pooled sources

AudioSource& AudioSystem::pooledSource(bool keepAcrossScenes, bool forMusic) {
    // Stale handles go first, because the loop below uses the rest without a null test.
    std::erase_if(pool_, [](const Handle<AudioSource>& h) { return !h || h->isDestroyRequested(); });
    for (auto& h : pool_) {
        AudioSource* s = h.get();
        // The lifetime must match the request: a source in the persistent scene is not lent to a
        // sound that should end with its scene, nor the other way round. The music source is
        // passed over even after its track has ended, since music_ still refers to it.
        const bool kept = s->gameObject().scene() == &engine_.scenes().persistentScene();
        if (!s->isPlaying() && !s->isDelayed() && s->isActiveAndEnabled() && kept == keepAcrossScenes &&
            s != music_.get()) {
            return *s;
        }
    }
    // forMusic only chooses the name of a new object; a reused one keeps the name it has.
    GameObject& go = engine_.createObject(forMusic ? "MusicAudio" : "OneShotAudio");
    if (keepAcrossScenes) {
        engine_.keepAcrossScenes(go);
    }
    auto& s = go.addComponent<AudioSource>();
    pool_.emplace_back(s);
    ++counters_.pooledSourcesCreated;
    return s;
}

Handle<AudioSource> AudioSystem::playOneShot(AudioClipRef clip, float volume, bool keepAcrossScenes) {
    if (!clip) {
        return {};
    }
    if (!std::isfinite(volume)) {
        Log::warn("AUDIO", "one-shot volume {} turned away", volume);
        return {};
    }
    AudioSource& s = pooledSource(keepAcrossScenes, false);
    // A reused source still has its last user's settings. Looping and fades left by a music track,
    // for instance, would otherwise carry over to this sound.
    s.setLoop(false);
    s.setMute(false);
    s.setVolume(volume);
    s.fadeInTotal_ = 0.0;
    s.fadeOutAtEnd_ = 0.0;
    s.setClip(std::move(clip));
    s.play();
    ++counters_.oneShots;
    return Handle<AudioSource>(s);
}

void AudioSystem::stopAllSounds() {
    // Walks a copy, so a change to sources_ during the loop cannot invalidate it.
    for (AudioSource* s : std::vector(sources_)) {
        if (s != music_.get()) {
            s->stop();
        }
    }
}

void AudioSystem::stopOneShots() {
    for (const auto& h : std::vector(pool_)) {
        if (AudioSource* s = h.get(); s && s != music_.get()) {
            s->stop();
        }
    }
}

std::size_t AudioSystem::pooledSourceCount() const {
    return static_cast<std::size_t>(std::count_if(pool_.begin(), pool_.end(), [](const auto& h) {
        return static_cast<bool>(h) && !h->isDestroyRequested();
    }));
}

// ---- music

Handle<AudioSource> AudioSystem::playMusic(AudioClipRef clip, MusicOptions options) {
    if (!clip) {
        return {};
    }
    if (AudioSource* old = music_.get()) {
        // The old track leaves with its own fade-out while the new one starts on another source,
        // so a 2 s fade-out and a 2 s fade-in overlap as a crossfade. With no fade-out it stops at
        // once, and its source may be reused right away because music_ is cleared.
        old->stopWithFade(old->fadeOutAtEnd_ > 0.0 ? static_cast<float>(old->fadeOutAtEnd_) : 0.0f);
        music_.reset();
    }
    AudioSource& s = pooledSource(options.keepAcrossScenes, true);
    s.setMute(false);
    s.setVolume(options.volume);
    s.setLoop(options.loop);
    s.setClip(std::move(clip));
    // Set before play(), which restarts the ramp but keeps its length, so the first sound is
    // already at the faded level.
    s.fadeIn(options.fadeIn);
    s.setFadeOutAtEnd(options.fadeOut);
    s.play();
    music_ = Handle<AudioSource>(s);
    ++counters_.musicPlays;
    return music_;
}

void AudioSystem::stopMusic() {
    if (AudioSource* m = music_.get()) {
        // music_ is kept, so the track can still be reached during its fade. A repeated call does
        // not restart the ramp.
        m->stopWithFade(static_cast<float>(m->fadeOutAtEnd_));
    }
}

void AudioSystem::setMusicVolume(float volume) {
    if (AudioSource* m = music_.get()) {
        m->setVolume(volume);
    }
}

float AudioSystem::musicVolume() const {
    const AudioSource* m = music_.get();
    return m ? m->volume() : 0.0f;
}

std::vector<AudioSource*> AudioSystem::playingSources() const {
    std::vector<AudioSource*> out;
    for (AudioSource* s : sources_) {
        // Judged by the source's own state, so one that runs silently is listed and a paused one
        // is not.
        if (s->isPlaying()) {
            out.push_back(s);
        }
    }
    return out;
}

// ---- the frame

void AudioSystem::runPhase(FramePhase phase, Engine& engine) {
    if (phase != FramePhase::Clock) {
        return;
    }
    const float scaled = engine.time().deltaTime();
    const float unscaled = engine.time().unscaledDeltaTime();
    for (AudioSource* s : std::vector(sources_)) { // advance never calls out, so none leaves meanwhile
        s->advance(scaled, unscaled);
    }
}

void AudioSystem::registerSource(AudioSource& s) {
    // A second entry would advance the source twice per frame and double its speed.
    if (std::find(sources_.begin(), sources_.end(), &s) == sources_.end()) {
        sources_.push_back(&s);
    }
}

void AudioSystem::unregisterSource(AudioSource& s) {
    std::erase(sources_, &s);
}

// ---- mixer channels: each playing voice owns one, so a halt never cuts another source

int AudioSystem::acquireChannel() {
    if (!device_) {
        return -1;
    }
    for (std::size_t i = 0; i < channelBusy_.size(); ++i) {
        if (!channelBusy_[i]) {
            channelBusy_[i] = true;
            return static_cast<int>(i);
        }
    }
    const std::size_t n = channelBusy_.size();
    Mix_AllocateChannels(static_cast<int>(n * 2));
    channelBusy_.resize(n * 2, false);
    channelBusy_[n] = true;
    return static_cast<int>(n);
}

void AudioSystem::releaseChannel(int channel) {
    if (!device_ || channel < 0 || static_cast<std::size_t>(channel) >= channelBusy_.size()) {
        return;
    }
    // Halted before it is marked free, so the next owner does not inherit a sound. Voices without
    // a channel pass -1 and were turned back above.
    Mix_HaltChannel(channel);
    channelBusy_[static_cast<std::size_t>(channel)] = false;
}

bool AudioSystem::playOnChannel(int channel, const AudioClip& clip, bool loop, float volume) {
    if (!device_ || channel < 0 || !clip.chunk_) {
        return false;
    }
    // Set before the start, so the sound does not begin at the volume of the channel's last user.
    // 0.5 becomes 64 of the mixer's 128.
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    // A tone is a short stand-in: once is enough even for a looping clip.
    if (Mix_PlayChannel(channel, clip.chunk_, loop && !clip.isTone() ? -1 : 0) < 0) {
        Log::warn("AUDIO", "cannot play '{}': {}", clip.name(), Mix_GetError());
        return false;
    }
    return true;
}

void AudioSystem::setChannelVolume(int channel, float volume) {
    if (device_ && channel >= 0) {
        // The clamp matters for one-shots, whose scale may exceed 1: a volume of 0.8 with a scale
        // of 2 gives 1.6 and is sent as full volume.
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
}

void AudioSystem::pauseChannel(int channel, bool paused) {
    if (device_ && channel >= 0) {
        if (paused) {
            Mix_Pause(channel);
        } else {
            Mix_Resume(channel);
        }
    }
}

} // namespace plat
