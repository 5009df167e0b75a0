#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;
class ItemDefDrag_2;
class ItemShelf_2;

// The smoking bag: opened it stays open; the extinguisher put on it puts out the smoke and a
// mouse runs out.
class GarageMouseControl : public plat::Component {
public:
    plat::Handle<ItemDefClick> mouseItem;
    plat::Handle<ItemDefDrag_2> fireExt;
    plat::Handle<ItemShelf_2> baggage;
    plat::Handle<plat::ParticleSystem> openedSmokeParticles;
    plat::Handle<plat::SkeletonAnimation> fireExtAnim;
    plat::Handle<plat::SkeletonAnimation> mouseAnim;
    plat::AudioClipRef extSound;

    void onStarted() override;
    void OnBaggageClicked(bool isOpened);
    void ExtinguisherPlaced();
    void MouseCollected();

private:
    plat::Routine StartFireExtinguisher();
    void MouseAnimCompleted(const plat::TrackEntry& entry);

    ClipReactions clips_;
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
