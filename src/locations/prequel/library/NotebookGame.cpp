/*
 * Runs the torn notebook puzzle: clicks zoom the page in and out, pieces are dragged into slots,
 * and a hint moves one piece by itself. The objects hold the state of the board, and rules() takes
 * a fresh snapshot of it for each win test or hint. Hinted moves go through the pieces' touchDown
 * and touchUp, so they end in the same win test as a player's drop. A win locks everything and
 * invokes OnGameOver.
 */
#include "locations/prequel/library/NotebookGame.h"

#include "interaction/drag/DragSlot.h"
#include "interaction/drag/ItemDragToSlots.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/prequel/library/NotebookRules.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void NotebookGame::onStarted() {
    clickCatcher_ = gameObject().getComponent<ClickCatcher>();
    if (plat::GameObject* b = blocker.get()) {
        b->setActive(false);
    }
    transform().setLocalPosition(originPos);
    transform().setLocalScale(glm::vec3(originScale, originScale, originScale));
    if (MiniGameUI* ui = miniUi.get()) {
        ui->gameObject().setActive(false);
        plat::Handle<NotebookGame> self(this);
        ui->onHintClicked.add([self] {
            if (self) {
                self->OnHintClicked();
            }
        });
        // A second press while the hint piece moves is the same hint, already paid.
        ui->IsHintUsed.add([self] { return self && self->hintMoving_; });
    }
}

void NotebookGame::clicked() {
    if (isOpened_) {
        close();
    } else {
        open();
    }
}

void NotebookGame::open() {
    isOpened_ = true;
    auto& tw = engine().tweens();
    // Stops a zoom-out that is still running, whose completion would otherwise switch off the
    // blocker of the reopened page.
    tw.killTweensOf(gameObject());
    tw.moveLocal(gameObject(), zoomedPos, ZOOM_DURATION);
    tw.scale(gameObject(), zoomedScale, ZOOM_DURATION);
    if (plat::GameObject* b = blocker.get()) {
        b->setActive(true);
    }
    fadePieces(true);
    if (MiniGameUI* ui = miniUi.get()) {
        ui->gameObject().setActive(true);
    }
}

void NotebookGame::close(std::function<void()> onClosed) {
    isOpened_ = false;
    auto& tw = engine().tweens();
    tw.killTweensOf(gameObject());
    tw.moveLocal(gameObject(), originPos, ZOOM_DURATION);
    plat::Handle<NotebookGame> self(this);
    // The blocker stays on until the page is back in its place, and onClosed runs after that, so a
    // caller may hide the notebook in it.
    tw.scale(gameObject(), originScale, ZOOM_DURATION).onComplete([self, onClosed] {
        if (!self) {
            return;
        }
        if (plat::GameObject* b = self->blocker.get()) {
            b->setActive(false);
        }
        if (onClosed) {
            onClosed();
        }
    });
    fadePieces(false);
    if (MiniGameUI* ui = miniUi.get()) {
        ui->gameObject().setActive(false);
    }
}

void NotebookGame::fadePieces(bool in) {
    auto& tw = engine().tweens();
    for (auto& h : items) {
        ItemDragToSlots* piece = h.get();
        if (!piece) {
            continue;
        }
        if (plat::SpriteRenderer* sr = piece->srs()) {
            // Open and close can follow each other quickly; the old fade must not pull against the
            // new one, which starts from the present colour.
            tw.killTweensOf(*sr);
            plat::Handle<plat::SpriteRenderer> ref(sr);
            tw.to<plat::Color>(
                *sr, [ref] { return ref ? ref->color() : plat::Color::white(); },
                [ref](const plat::Color& c) {
                    if (ref) {
                        ref->setColor(c);
                    }
                },
                plat::Color{1.0f, 1.0f, 1.0f, in ? 1.0f : 0.0f}, ZOOM_DURATION);
        }
        // Once solved, the pieces stay locked even if the page is faded in.
        piece->enableInteraction(in && !isSolved_);
    }
}

NotebookRules NotebookGame::rules() const {
    std::vector<int> pieceIds;
    std::vector<int> slotIds;
    for (const auto& p : items) {
        // A lost piece or slot still gets an entry, so indexes in the rules stay equal to indexes
        // in items and slots. OnHintClicked relies on this when it turns a move back into objects.
        pieceIds.push_back(p ? p->itemID : NotebookRules::NONE);
    }
    for (const auto& s : slots) {
        slotIds.push_back(s ? s->slotID : NotebookRules::NONE);
    }
    NotebookRules r(std::move(pieceIds), std::move(slotIds));
    for (std::size_t s = 0; s < slots.size(); ++s) {
        const DragSlot* slot = slots[s].get();
        if (!slot || !slot->item) {
            continue;
        }
        for (std::size_t p = 0; p < items.size(); ++p) {
            // The slot knows its piece only as an object, so the index is searched for: items[5]
            // lying in slots[2] becomes place(5, 2).
            if (items[p].get() == slot->item.get()) {
                r.place(static_cast<int>(p), static_cast<int>(s));
            }
        }
    }
    return r;
}

void NotebookGame::itemPlacedInSlot() {
    if (isSolved_ || !rules().isSolved()) {
        return;
    }
    // Set before the event, so a further drop cannot report the win twice.
    isSolved_ = true;
    if (ClickCatcher* c = clickCatcher_.get()) {
        c->enableInteraction(false);
    }
    for (auto& p : items) {
        if (p) {
            p->disableInteractionAtFinish = true; // the piece whose drop solved it, too
            p->enableInteraction(false);
        }
    }
    OnGameOver.invoke();
}

void NotebookGame::OnHintClicked() {
    if (hintMoving_ || isSolved_) {
        return;
    }
    const auto move = rules().hint();
    if (!move) {
        return;
    }
    ItemDragToSlots* right = items[static_cast<std::size_t>(move->piece)].get();
    DragSlot* slot = slots[static_cast<std::size_t>(move->slot)].get();
    if (!right || !slot) {
        return;
    }
    hintMoving_ = true;
    auto& tw = engine().tweens();
    // The wrong piece has to give up the slot before the right one is dropped there.
    if (move->wrongPiece != NotebookRules::NONE) {
        if (ItemDragToSlots* wrong = items[static_cast<std::size_t>(move->wrongPiece)].get()) {
            const glm::vec3 at = wrong->transform().localPosition();
            wrong->touchDown(); // frees the target slot
            // The position is put back after touchDown(), so the piece glides home from where it
            // lay.
            wrong->transform().setLocalPosition(at);
            plat::Handle<ItemDragToSlots> ref(wrong);
            tw.moveLocal(wrong->gameObject(), wrong->originLocPos(), hintMoveDuration).onComplete([ref] {
                if (ref) {
                    ref->touchUp(true); // outside every slot: it stays at home
                }
            });
        }
    }
    right->touchDown(); // frees the slot it lay in
    // The right piece sets out from its home place, even if it lay in another slot.
    right->transform().setLocalPosition(right->originLocPos());
    plat::Handle<NotebookGame> self(this);
    plat::Handle<ItemDragToSlots> ref(right);
    // The target is a world position, unlike the local one used for the trip home.
    tw.move(right->gameObject(), slot->transform().position(), hintMoveDuration).onComplete([self, ref] {
        if (self) {
            self->hintMoveEnded(ref);
        }
    });
}

void NotebookGame::hintMoveEnded(plat::Handle<ItemDragToSlots> piece) {
    // Cleared even if the piece is gone, or no further hint could start.
    hintMoving_ = false;
    if (ItemDragToSlots* p = piece.get()) {
        p->touchUp(true); // into the slot: its finished event runs the win test
    }
}

} // namespace game
