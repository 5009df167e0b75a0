/*
 * Connects the tangram pieces on screen with the rules in TangramLogic. onStarted numbers the
 * pieces and subscribes to them, so a touch, a drop or a tweened arrival comes back here and is
 * passed on as lift or place. A true piece and its decoy share one slot index, and the logic tells
 * them apart by isPartOfPuzzle. Restart and skip work on the same logic, and a skipped figure
 * completes through the ordinary placing path.
 */
#include "locations/part2/bunker/TangramGame.h"

#include "interaction/items/ClickCatcher.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/part2/bunker/TanShape.h"
#include "platform/scene/GameObject.h"

namespace game {

void TangramGame::onStarted() {
    const int n = static_cast<int>(shapesTrue.size());
    // Sized by the true pieces alone; until this runs the logic has no slots and place() refuses
    // every piece.
    logic_ = TangramLogic(n);
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (TanShape* t = shapesTrue[k].get()) {
            setUpShape(*t, i, i, true);
        }
        if (k < shapesFake.size() && shapesFake[k]) {
            // The decoy shares slot i but is numbered after the true pieces: with five true
            // pieces, decoy 2 becomes shape 7 for slot 2.
            setUpShape(*shapesFake[k], n + i, i, false);
        }
    }
    if (MiniGameUI* ui = hintUI.get()) {
        plat::Handle<TangramGame> self(this);
        ui->onRestartClicked.add([self] {
            if (self) {
                self->OnRestartClicked();
            }
        });
        ui->onSkipClicked.add([self] {
            if (self) {
                self->OnSkipClicked();
            }
        });
    }
}

void TangramGame::setUpShape(TanShape& shape, int shapeIndex, int placeIndex, bool isPartOfPuzzle) {
    shape.setShapeIndex(shapeIndex);
    shape.setDestPlaceIndex(placeIndex);
    plat::Handle<TangramGame> self(this);
    shape.additionalConditionForPlacing.add(
        [self, placeIndex] { return self && self->logic_.canPlace(placeIndex); });
    shape.onShapePlaced.add([self](TanShape* s) {
        if (self) {
            self->onShapePlaced(s);
        }
    });
    shape.onShapePlacedOutside.add([self](TanShape* s) {
        if (self) {
            self->onShapeTouchUpOutside(s);
        }
    });
    shape.onShapeTouched.add([self](TanShape* s) {
        if (self) {
            self->onShapeTouchDown(s);
        }
    });
    shape.setIsPartOfPuzzle(isPartOfPuzzle);
}

void TangramGame::onShapeTouchDown(TanShape* shape) {
    // A piece that is not in the slot must not free it, since its twin may be lying there.
    if (shape->isPlacedToTarget()) {
        logic_.lift(shape->destPlaceIndex(), shape->isPartOfPuzzle());
    }
}

void TangramGame::onShapePlaced(TanShape* shape) {
    if (logic_.place(shape->destPlaceIndex(), shape->isPartOfPuzzle())) {
        onGameFinished.invoke();
        enableShapes(false);
    }
}

void TangramGame::enableShapes(bool enable) {
    for (auto* list : {&shapesTrue, &shapesFake}) {
        for (auto& s : *list) {
            if (s) {
                s->enableInteraction(enable);
            }
        }
    }
}

void TangramGame::OnRestartClicked() {
    // The logic is cleared at once, while the pieces still need BACK_DURATION to get home.
    logic_.restart();
    for (std::size_t i = 0; i < shapesTrue.size(); ++i) {
        if (shapesTrue[i]) {
            shapesTrue[i]->moveToOriginPosition();
        }
        if (i < shapesFake.size() && shapesFake[i]) {
            shapesFake[i]->moveToOriginPosition();
        }
    }
}

void TangramGame::OnSkipClicked() {
    if (MiniGameUI* ui = hintUI.get()) {
        if (ClickCatcher* skip = ui->skipBtn.get()) {
            skip->enableInteraction(false);
        }
        if (ClickCatcher* restart = ui->restartHint.get()) {
            restart->enableInteraction(false);
        }
    }
    for (std::size_t i = 0; i < shapesFake.size(); ++i) {
        TanShape* f = shapesFake[i].get();
        if (f && f->isPlacedToTarget()) {
            f->moveToOriginPosition();
            // The slot is freed right away; the decoy's own flag clears only when it gets home.
            logic_.lift(f->destPlaceIndex(), false);
        }
    }
    for (std::size_t i = 0; i < shapesTrue.size(); ++i) {
        TanShape* t = shapesTrue[i].get();
        if (t && !t->isPlacedToTarget()) {
            // The pieces leave one after another: index 0 waits 0.05, index 3 waits 0.2. Each
            // reports itself through onShapePlaced on landing, which is how the figure gets
            // completed.
            t->moveToDestinationPosition(static_cast<float>(i + 1) * SKIP_STEP);
        }
    }
}

void TangramGame::hideTrueShapes() {
    for (auto& s : shapesTrue) {
        if (s) {
            s->gameObject().setActive(false);
        }
    }
}

} // namespace game
