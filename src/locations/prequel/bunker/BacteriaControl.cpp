/*
 * Wires two events at start: the panel's skip goes to the board's skip(), and the board's onSolved
 * turns the skip button off.
 */
#include "locations/prequel/bunker/BacteriaControl.h"

#include "interaction/items/ClickCatcher.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/prequel/bunker/VertexGame.h"

namespace game {

void BacteriaControl::onStarted() {
    plat::Handle<BacteriaControl> self(this);
    if (MiniGameUI* ui = miniUI.get()) {
        ui->onSkipClicked.add([self] {
            if (self) {
                self->OnSkipClicked();
            }
        });
    }
    if (VertexGame* g = game.get()) {
        g->onSolved.add([self] {
            // Panel and button are looked up when the board is solved, and a missing one ends the
            // chain quietly.
            MiniGameUI* ui = self ? self->miniUI.get() : nullptr;
            if (ClickCatcher* skip = ui ? ui->skipBtn.get() : nullptr) {
                skip->enableInteraction(false);
            }
        });
    }
}

void BacteriaControl::OnSkipClicked() {
    if (VertexGame* g = game.get()) {
        g->skip();
    }
}

} // namespace game
