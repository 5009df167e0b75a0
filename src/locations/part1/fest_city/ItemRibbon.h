#pragma once

#include "interaction/drag/ItemDefDrag.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemBouquet;

// The ribbon tied to its post: the scissors cut it loose; it can then be tied round the flowers
// in the vase, once the three are in.
class ItemRibbon : public ItemDefDrag, public IItemActivateable {
public:
    plat::Handle<ItemBouquet> bouquet;
    plat::Handle<plat::GameObject> ribbonNotCut;
    plat::AudioClipRef scissorsSound;

    void Initialize(Location* loc) override;
    void activateItemFunctionality() override;
    bool isOverDestPlace() override;
    void actionFinished() override;

private:
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
