#pragma once

#include "interaction/drag/ItemDefDrag.h"
#include "interaction/finds/ItemShelf.h"
#include "platform/audio/AudioSource.h"

namespace game {

// The shelf's key: dropped on the lock, it opens the shelf and is gone.
class ItemKey : public ItemDefDrag {
public:
    plat::Handle<ItemShelf> shelf;

    void Initialize(Location* loc) override;
    void actionFinished() override;
    void playItemPickedSound() override;

private:
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
