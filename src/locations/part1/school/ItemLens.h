#pragma once

#include "interaction/drag/ItemDefDrag.h"
#include "platform/routine/Routine.h"

namespace game {

class ItemPaperThere;

// The magnifying lens from the bin: it shows the hidden note as it passes over it, and put on
// the note, reveals it for good and fades away.
class ItemLens : public ItemDefDrag {
public:
    plat::Handle<ItemPaperThere> paper;

    void Initialize(Location* loc) override;
    void actionFinished() override;

private:
    plat::Routine reveal();
};

} // namespace game
