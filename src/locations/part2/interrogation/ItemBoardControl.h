#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;

// The open dossier on the board: it takes the photo and one more paper, then a click closes it
// and the closed dossier can be collected.
class ItemBoardControl : public ItemInter {
public:
    static constexpr int ITEMS_IN_DOSSIER = 2;

    plat::Handle<ItemInter> photo;
    plat::Handle<plat::GameObject> dossierOpened;
    plat::Handle<ItemDefClick> dossierClosed;

    int itemInDossierCounter() const { return itemInDossierCounter_; }

    void Initialize(Location* loc) override;
    void clicked() override;
    // Bound in the scene.
    void photoOnBoardBecameVisible();
    void itemPutInDossier();

private:
    int itemInDossierCounter_ = 0;
};

} // namespace game
