#pragma once

#include "core/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <string_view>
#include <vector>

namespace game {

// A location's named-sound player: one audio source per entry on the manager's own object,
// reached by the location's controllers through Instance(). Self names its sounds
// (static std::string_view nameOf(Names)). The manager lives and dies with its location: it is
// not kept across scenes, and a destroyed one leaves the instance free, so a location entered
// again registers its own manager. A sound the list lacks is a scene data fault: it is logged
// and nothing plays; it never throws into the controller that asked.
template <class Self, class Entry, class Names>
class LocationAudioManager : public plat::Component {
public:
    std::vector<Entry> _sounds;

    static Self* Instance() {
        Self* s = instance_.get();
        return s && !s->isDestroyRequested() ? s : nullptr;
    }

    void onCreated() override {
        if (Instance() != nullptr) {
            _duplicate = true; // removed once started, inside a frame, where removal waits for its end
            return;
        }
        instance_ = static_cast<Self*>(this);
        for (Entry& e : _sounds) {
            makeSource(e);
        }
    }
    void onStarted() override {
        if (_duplicate) {
            plat::Log::warn(TAG, "a second {} is removed", gameObject().name());
            engine().destroy(gameObject());
        }
    }
    void onDestroyed() override {
        if (instance_.get() == this) {
            instance_.reset();
        }
    }

    // The first entry of that name.
    plat::Handle<plat::AudioSource> PlaySound(Names name) { return playNamed(Self::nameOf(name)); }
    // The same on the running location's manager; silent when none runs.
    static plat::Handle<plat::AudioSource> Play(Names name) {
        Self* s = Instance();
        return s ? s->PlaySound(name) : plat::Handle<plat::AudioSource>{};
    }
    // Gives the entry a source of this manager and takes it into the list.
    void AddSound(Entry& entry) {
        makeSource(entry);
        _sounds.push_back(entry);
    }

protected:
    static constexpr std::string_view TAG = "SND__";

    plat::Handle<plat::AudioSource> playNamed(std::string_view name) {
        if (Entry* e = find(name)) {
            return play(*e);
        }
        plat::Log::warn(TAG, "no sound named '{}' on {}", name, gameObject().name());
        return {};
    }
    Entry* find(std::string_view name) {
        for (Entry& e : _sounds) {
            if (e.name == name) {
                return &e;
            }
        }
        return nullptr;
    }
    // Restarts the entry on its own source; silent with sound effects off or without a source,
    // and the source is answered all the same.
    plat::Handle<plat::AudioSource> play(const Entry& e) {
        SoundManager::shared().PlaySound(e.source.get(), e.clip, e.loop, 0.0f);
        return e.source;
    }

private:
    void makeSource(Entry& e) {
        plat::GameObject& go = gameObject();
        auto& source = go.addComponent<plat::AudioSource>();
        source.setClip(e.clip);
        source.setVolume(e.volume);
        source.setLoop(e.loop);
        e.source = &source;
    }

    static inline plat::Handle<Self> instance_;
    bool _duplicate = false;
};

} // namespace game
