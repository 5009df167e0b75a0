#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
class GameObject;
} // namespace plat

namespace game {

class NarrativeCloud;

// The bunker's goal: once everything is found the ground shakes and the broken shelf drops,
// freeing a cassette; put in the recorder, it speaks, and the visit ends when its line is closed.
class ItemLast_BunkerPreq : public ItemLastElementToFind {
public:
    static constexpr float PUNCH = 0.17f;
    static constexpr float PUNCH_TIME = 1.0f;
    static constexpr int PUNCH_VIBRATO = 12;
    static constexpr float SHELF_DROP_TIME = 0.5f;

    plat::Handle<plat::GameObject> bg;
    plat::Handle<plat::GameObject> brokenShelf;
    float shelfDownPos = 0.0f;
    plat::Handle<ItemInter> cassette;
    plat::Handle<NarrativeCloud> cassetteNarrative;
    plat::AudioClipRef earthQuakeSound;

    void activate() override;
    // Bound to the cassette's finish.
    void cassettePlaced();

private:
    void quakeEnded();
    plat::Routine playTheCassette();

    bool played_ = false;
};

} // namespace game
