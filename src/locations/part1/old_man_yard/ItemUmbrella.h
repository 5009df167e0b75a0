#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

namespace game {

// The umbrella: set up closed in its stand by a drag, opened by a double click, then taken.
class ItemUmbrella : public ItemDefClick, public IItemActivateable {
public:
    plat::Handle<plat::GameObject> umbrellaClosed;
    plat::Handle<plat::GameObject> shadow;
    bool isCollectable = false;

    void Initialize(Location* loc) override;
    void activateItemFunctionality() override;
    void doubleClicked() override;
    void clicked() override;

private:
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
