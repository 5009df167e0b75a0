#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"
#include "playroom/tetris/TetrisData.h"

#include <memory>

namespace game {

class TetrisTile;

// One cell of the board view: a sprite in the colour of the tile it shows.
class TetrisItem : public plat::Component {
public:
    static constexpr int BLINK_LOOPS = 7;
    static constexpr float BLINK_ALPHA = 0.5f;

    plat::Handle<plat::SpriteRenderer> sr;
    std::shared_ptr<const TetrisData> tetrisData;

    int I() const { return _i; }
    int J() const { return _j; }

    void Initialize(int i, int j, std::shared_ptr<const TetrisData> data);
    // The tile's colour, alpha included; an empty cell (null) takes the colour of none.
    void UpdateView(const TetrisTile* tile);
    // Fades to half and back, seven legs over the duration (ending faded), then back to full alpha.
    void BlinkItem(float totalDuration);
    bool isBlinking() const { return _blink.isActive(); }
    void StopBlink();

private:
    int _i = 0;
    int _j = 0;
    plat::TweenRef _blink;
};

} // namespace game
