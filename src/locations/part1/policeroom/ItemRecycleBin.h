#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <optional>
#include <vector>

namespace game {

class ItemPaperTop;

// The recycle bin: collected once a crumpled paper is in it, then shows its full picture.
class ItemRecycleBin : public ItemDefClick {
public:
    plat::Handle<ItemPaperTop> paperTop;
    std::vector<plat::Handle<plat::GameObject>> crumplePaperPos;
    std::optional<plat::Sprite> finalSprite;

    bool isReadyForCollect() const { return isReadyForCollect_; }

    void Initialize(Location* loc) override;
    void clicked() override;
    void putPaperCrumpledIn() { isReadyForCollect_ = true; }

private:
    bool isReadyForCollect_ = false;
};

} // namespace game
