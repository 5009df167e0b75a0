#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

// The stack of papers over the key: each swipe down or left shifts the next paper off, and the
// last picture shows the key free.
class ItemPapersOverKey : public ItemInter {
public:
    std::vector<plat::Handle<plat::GameObject>> papers;
    int ind = 0;

    void Initialize(Location* loc) override;
    void swiped(SwipeDirection dir) override;
    void updatePapers(int curInd);

private:
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
