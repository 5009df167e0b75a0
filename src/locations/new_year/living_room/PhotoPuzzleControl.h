#pragma once

#include "locations/new_year/living_room/PhotoSwapRules.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace plat {
class SpriteRenderer;
}

namespace game {

class ClickCatcher;
class ItemDefClick;
class ItemInter;
class MiniGameUI;
class PhotoPuzzleItem;

// The photo tile swap: a tile selected, then another, and the two change places; the whole
// photo fades in once every tile is home, and the frame shrinks to its place in the room.
class PhotoPuzzleControl : public plat::Component {
public:
    static constexpr float SELECT_TIME = 0.2f;
    static constexpr float SELECTED_SCALE = 0.85f;
    static constexpr float SHRINK_TIME = 0.2f;
    static constexpr float GROW_TIME = 0.3f;

    std::vector<plat::Handle<PhotoPuzzleItem>> _photoPuzzleItems;
    plat::Handle<MiniGameUI> _miniGameUI;
    plat::Color _selectionColor = plat::Color::white();
    plat::Handle<plat::SpriteRenderer> _framePhoto;
    plat::Handle<ItemDefClick> FF_Frame;
    plat::Handle<ClickCatcher> _blackBg; // the dark background, its click closes the overlay
    plat::Handle<plat::SpriteRenderer> _miniGameFrame;
    glm::vec2 _targetScale{1.0f};
    glm::vec2 _targetPos{0.0f};
    // The room's item that opens the puzzle: it opens nothing once the puzzle is over.
    plat::Handle<ItemInter> _opener;

    void onStarted() override;

    void RegisterOnPuzzleItemClicked(PhotoPuzzleItem& item);
    void EnableInteraction(bool on);
    bool CheckForWin() const;
    void Win();
    void OnSkipButtnClicked();

    PhotoPuzzleItem* currentSelectedItem() const { return _currentSelectedItem.get(); }
    bool isOver() const { return _over; }
    const PhotoSwapRules& rules() const { return _rules; }

private:
    int indexOf(const PhotoPuzzleItem& item) const;
    void swapTiles(PhotoPuzzleItem& clicked, PhotoPuzzleItem& other);

    PhotoSwapRules _rules{{}};
    plat::Handle<PhotoPuzzleItem> _currentSelectedItem;
    bool _over = false; // won or skipped: the end runs once
};

} // namespace game
