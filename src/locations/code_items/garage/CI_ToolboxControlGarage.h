#pragma once

#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

#include <vector>

namespace game {

class ItemDefDrag_2;
class ItemShelf_2;

// Billy's toolbox: each swipe up throws the next tool to its place; the last one out is a bra.
// Emptied, the box gives its key, which fits only while the cabinet is open.
class CI_ToolboxControlGarage : public ItemDefSwipe_2 {
public:
    std::vector<plat::Handle<ItemInter>> originTools;
    std::vector<plat::Handle<plat::GameObject>> destTools;
    plat::Handle<ItemDefDrag_2> key;
    plat::Handle<ItemShelf_2> shelf;
    plat::AudioClipRef wrenchSound;
    plat::SceneEvent<> onBraPulled;
    int ind = 0;

    void Initialize(Location* loc) override;
    void swiped(SwipeDirection dir) override;
    void pullTool();
    void pullLast();
};

} // namespace game
