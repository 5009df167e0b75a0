#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/vec2.hpp>
#include <vector>

namespace plat {
class SpriteRenderer;
}

namespace game {

class ClickCatcher;
class ItemDefClick;
class ItemDragToSlots;
class MiniGameUI;
class PlaneBrushDragToSlots;
class PlanePaint;

// The plane painting overlay: the dry brush dipped into a pot gives a loaded brush, a loaded
// brush dropped on an area paints it; every area in its colour and the painted plane flies to
// its place in the store.
class PlaneMiniGameControl : public plat::Component {
public:
    plat::Handle<ItemDragToSlots> _tableBrush;
    plat::Handle<PlaneBrushDragToSlots> _redBrush;
    plat::Handle<PlaneBrushDragToSlots> _blueBrush;
    std::vector<plat::Handle<PlanePaint>> _paints;
    plat::Handle<PlanePaint> _redPaint;
    plat::Handle<PlanePaint> _bluePaint;
    plat::Handle<plat::SpriteRenderer> _miniGamePlane;
    glm::vec2 _targetPos{0.0f};
    glm::vec2 _targetScale{1.0f};
    plat::Handle<plat::SpriteRenderer> _plane;
    plat::Handle<plat::GameObject> _planeOnTable;
    plat::Handle<ClickCatcher> _blackBg; // the dark background, its click closes the overlay
    std::vector<plat::Handle<plat::SpriteRenderer>> _spritesToFade;
    plat::Handle<MiniGameUI> _miniGameUI;
    plat::AudioClipRef _brushPlacementSound;
    plat::AudioClipRef _brushPaintSound;

    void onStarted() override;

    void RegisterBrushPlacementInPaint(ItemDragToSlots& brush);
    void RegisterPaintedBrushPlacement(PlaneBrushDragToSlots& brush);
    bool CheckForWin() const;
    void Win();
    void EnabeInteraction(bool enable);
    void OnSkipButtonClicked();

    bool isOver() const { return over_; }

private:
    bool over_ = false; // won or skipped: the end runs once
};

} // namespace game
