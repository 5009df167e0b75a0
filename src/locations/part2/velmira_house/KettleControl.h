#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
class SkeletonAnimation;
class TrackEntry;
} // namespace plat

namespace game {

class ItemDefClick;
class ItemDefDrag_2;
class ItemPot;

// The stove's one free burner: it takes the pot or the kettle, not both; the kettle boils and
// can then be collected.
class KettleControl : public plat::Component {
public:
    static constexpr const char* BOILING = "boiling";

    plat::Handle<ItemPot> potDrag;
    plat::Handle<ItemDefDrag_2> kettleDrag;
    plat::Handle<ItemDefClick> kettleFindable;
    plat::Handle<plat::SkeletonAnimation> kettleAnim;
    plat::AudioClipRef kettleSound;
    plat::AudioClipRef potSound;
    plat::Handle<plat::AudioSource> kettleAudioSource;
    plat::Handle<plat::AudioSource> potAudioSource;

    bool isPodFree() const { return isPodFree_; }

    void onStarted() override;
    // Bound in the scene.
    void kettleMoved();
    void kettleCollected();
    void potPlaced();

private:
    void potGetsFree();
    void kettleAnimEnded(const plat::TrackEntry& entry);

    bool isPodFree_ = true;
};

} // namespace game
