#pragma once

#include "data/LocName.h"
#include "interaction/drag/ItemDragToSlots.h"
#include "playroom/common/MiniGameType.h"
#include "playroom/room/ItemAndLayerPair.h"

#include <optional>
#include <vector>

namespace game::PlayRoom {

// A game cartridge on the play room's shelf, shown once the story location it belongs to is
// completed. It is dragged into the console's slot; its label and other child pictures follow it
// to the front while it is held.
class PlayroomCartridge : public ItemDragToSlots {
public:
    static constexpr float GO_BACK_DURATION = 0.35f;
    static constexpr int FRONT_ORDER = 30;

    MiniGameType gameType = MiniGameType::FloppyBall;
    LocName _opensAfterLoc = LocName::PoliceRoom;
    bool _changeChildrenLayerOnDrag = true;
    std::vector<ItemAndLayerPair> itemChildrenAndLayerPairs;

    MiniGameType GameType() const { return gameType; }
    LocName OpensAfterLocName() const { return _opensAfterLoc; }

    void Initialize(Location* loc) override;
    void bringToCustomLayer(plat::SpriteRenderer* sr, const std::string& layerName, int sortOrder) override;
    void bringToDefLayer(plat::SpriteRenderer* sr, const std::string& defLayerName) override;
    void bringToFront(plat::Renderer* renderer) override;
    bool canPlaceInDestArea(plat::Transform*& targetTr) override;
    // Back to its place on the shelf; its slot forgets it.
    void GoBack();

private:
    // Every renderer under `under` but the cartridge's own, remembered and moved to the layer at
    // the order it keeps relative to the cartridge's own.
    void LiftChildren(plat::Renderer& under, const std::string& layerName, int baseOrder);
    // Children still lifted go back first, so a lift always remembers their resting layers.
    void DropChildren();

    std::optional<ItemAndLayerPair> _itemAndLayerPair;
};

} // namespace game::PlayRoom
