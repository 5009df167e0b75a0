#pragma once

#include "interaction/drag/ItemDefDrag_2.h"

namespace game {

// A key dragged to its lock: picking up and dropping both sound the location's key clip on the
// item's own audio source.
class ItemGeneralKey : public ItemDefDrag_2 {
public:
    void playItemPickedSound() override;
    void playItemDropSound() override;

private:
    void playKeySound();
};

} // namespace game
