/*
 * Pages through the maps, opens and closes the tangram game and fades in a picture once the figure
 * is complete. mapIndex decides the visible page and, through updateClickers, whether the swiper
 * or the board is active. The end arrives as the game's onGameFinished event, subscribed to in
 * onStarted, and starts the reveal, whose last step makes the find clickable and hides the true
 * pieces.
 */
#include "locations/part2/bunker/TangramControl.h"

#include "interaction/items/ItemDefClick.h"
#include "locations/part2/bunker/TangramGame.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void TangramControl::onStarted() {
    plat::Handle<TangramControl> self(this);
    if (TangramGame* g = game.get()) {
        g->onGameFinished.add([self] {
            if (self) {
                self->OnGameFinished();
            }
        });
    }
    if (plat::SpriteRenderer* a = alienImage.get()) {
        a->gameObject().setActive(false);
    }
    openMap(mapIndex);
    updateClickers();
}

// An index outside the list hides every page.
void TangramControl::openMap(int index) {
    for (std::size_t i = 0; i < maps.size(); ++i) {
        if (maps[i]) {
            maps[i]->setActive(static_cast<int>(i) == index);
        }
    }
}

void TangramControl::updateClickers() {
    // With three pages, index 1 gives 2, which is below 3, and keeps the swiper; index 2 gives 3,
    // so the board takes over. An empty list also leads straight to the board.
    const bool more = mapIndex + 1 < static_cast<int>(maps.size());
    if (mapSwiper) {
        mapSwiper->setActive(more);
    }
    if (boardClicker) {
        boardClicker->setActive(!more);
    }
}

void TangramControl::mapSwiped() {
    // There is no bound here: paging ends because the swiper is switched off on the last page.
    ++mapIndex;
    openMap(mapIndex);
    updateClickers();
}

void TangramControl::openGame() {
    if (TangramGame* g = game.get()) {
        g->gameObject().setActive(true);
    }
}

void TangramControl::closeGame() {
    if (TangramGame* g = game.get()) {
        g->gameObject().setActive(false);
    }
}

void TangramControl::imageCollected() {
    if (boardClicker) {
        boardClicker->setActive(false);
    }
    closeGame();
}

void TangramControl::OnGameFinished() {
    plat::SpriteRenderer* a = alienImage.get();
    if (!a) {
        return;
    }
    a->gameObject().setActive(true);
    // Progress and opacity both start at zero, so the picture does not flash at full strength
    // before the fade begins.
    a->material().setFloat(POS, 0.0f);
    plat::Color start = a->color();
    start.a = 0.0f;
    a->setColor(start);
    plat::Handle<plat::SpriteRenderer> img(a);
    plat::Handle<TangramControl> self(this);
    engine()
        .tweens()
        .to<float>(
            *a, [img] { return img ? img->material().getFloat(POS) : 1.0f; },
            [img](const float& v) {
                if (img) {
                    img->material().setFloat(POS, v);
                    // The progress shows as the picture's opacity.
                    plat::Color c = img->color();
                    c.a = v;
                    img->setColor(c);
                }
            },
            1.0f, REVEAL_DURATION)
        .setEase(plat::Ease::OutSine)
        .onComplete([self] {
            TangramControl* c = self.get();
            if (!c) {
                return;
            }
            // Enabled here and not at the start of the reveal, so this step waits for full
            // opacity.
            if (ItemDefClick* f = c->FF_alien.get()) {
                f->enableInteraction(true);
            }
            if (TangramGame* g = c->game.get()) {
                g->hideTrueShapes();
            }
        });
}

} // namespace game
