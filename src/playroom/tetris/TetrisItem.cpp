/*
 * Shows one board cell as a coloured sprite that can blink. Initialize finds the renderer and
 * stores the colour data, which UpdateView then reads; without them it returns quietly. Blinking
 * needs the renderer alone and works on its alpha.
 */
#include "playroom/tetris/TetrisItem.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "playroom/tetris/TetrisTile.h"

namespace game {

void TetrisItem::Initialize(int i, int j, std::shared_ptr<const TetrisData> data) {
    sr = gameObject().getComponent<plat::SpriteRenderer>();
    tetrisData = std::move(data);
    _i = i;
    _j = j;
}

void TetrisItem::UpdateView(const TetrisTile* tile) {
    plat::SpriteRenderer* renderer = sr.get();
    if (!renderer || !tetrisData) {
        return;
    }
    const TetrisTileType type = tile ? tile->Type() : TetrisTileType::none;
    const TetrisItemData* look = tetrisData->GetTetrisItemDataByType(type);
    if (!look) {
        // The data is expected to list every type; an unlisted one leaves the cell as it was.
        plat::Log::warn("TETRIS", "no colour for tile type '{}'", toString(type));
        return;
    }
    renderer->setColor(look->color);
}

void TetrisItem::BlinkItem(float totalDuration) {
    plat::SpriteRenderer* renderer = sr.get();
    if (!renderer) {
        return;
    }
    // A blink still running is ended first, so two tweens never write the same alpha.
    _blink.kill();
    // The callbacks hold a handle, not the item, so a tween that outlives the sprite does nothing.
    plat::Handle<plat::SpriteRenderer> target(renderer);
    // A totalDuration of 0.7 seconds gives seven legs of 0.1 seconds.
    _blink = engine()
                 .tweens()
                 .alpha(
                     *renderer, [target] { return target ? target->color() : plat::Color::white(); },
                     [target](const plat::Color& c) {
                         if (target) {
                             target->setColor(c);
                         }
                     },
                     BLINK_ALPHA, totalDuration / BLINK_LOOPS)
                 .setLoops(BLINK_LOOPS, plat::LoopType::Yoyo)
                 .onComplete([target] {
                     if (target) {
                         plat::Color c = target->color();
                         c.a = 1.0f;
                         target->setColor(c);
                     }
                 });
}

// Writes no alpha itself; the next UpdateView sets the whole colour again.
void TetrisItem::StopBlink() {
    _blink.kill();
}

} // namespace game
