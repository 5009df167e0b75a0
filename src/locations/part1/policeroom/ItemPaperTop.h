#pragma once

#include "interaction/items/ItemDefDoubleClicked.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemPaperCrumpled;
class ItemRecycleBin;

// The paper on top of the pile: a double click crumples a new paper from it.
class ItemPaperTop : public ItemDefDoubleClicked {
public:
    plat::Handle<ItemPaperCrumpled> paperCrumpledSample;
    plat::Handle<ItemRecycleBin> recycleBin;
    int crumpledPaperCounter = 0;

    ItemPaperCrumpled* paperCrumpled() const { return paperCrumpled_.get(); }

    void Initialize(Location* loc) override;
    void doubleClicked() override;

private:
    plat::Handle<ItemPaperCrumpled> paperCrumpled_;
};

} // namespace game
