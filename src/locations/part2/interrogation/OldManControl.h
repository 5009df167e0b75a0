#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

#include <string>

namespace plat {
class AudioSource;
class SkeletonAnimation;
class TrackEntry;
} // namespace plat

namespace game {

class InterrogationSounds;
class ItemDefClick;
class ItemDefDrag_2;
class ItemMovedAfterSwiped;

// The old man at the table: he drinks from the mug swiped to him, is surprised by the document
// and laughs at the feather; each reaction leaves something to find, and while one lasts the
// others are refused.
class OldManControl : public ItemInter {
public:
    enum class State { idle = 0, drinking = 1, surprise = 2, lough = 3 };

    static constexpr const char* IDLE = "idle_1";
    static constexpr const char* SURPRISE = "surprised_find";
    static constexpr const char* SMILE = "laugh_find";
    static constexpr const char* DRINK = "drink";
    // The surprised cry comes this far into its animation.
    static constexpr float SURPRISE_SOUND_AT = 0.55f;

    plat::Handle<plat::SkeletonAnimation> oldAnim;
    plat::Handle<ItemDefClick> mug;
    plat::Handle<ItemDefClick> surprise;
    plat::Handle<ItemDefClick> lough;
    plat::Handle<ItemMovedAfterSwiped> document;
    plat::Handle<ItemMovedAfterSwiped> mugMoving;
    plat::Handle<ItemDefDrag_2> feather;

    State state() const { return state_; }

    void Initialize(Location* loc) override;
    // Bound in the scene.
    void mugMoved();
    void documentMoved();
    void featherMoved();
    void surpriseCollected();
    void loughCollected();

private:
    void animEnded(const plat::TrackEntry& entry);
    void waterDrunk();
    void backToIdle();
    void play(const std::string& clip, bool loop);
    void say(const plat::AudioClipRef& clip, bool loop, float delay);

    plat::Handle<plat::AudioSource> audioSource_;
    InterrogationSounds* sounds_ = nullptr;
    State state_ = State::idle;
    plat::ListenerToken animEndedToken_ = 0;
    bool listening_ = false;
};

} // namespace game
