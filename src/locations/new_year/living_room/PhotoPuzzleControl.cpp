/*
 * Runs the photo swap from the first click to the closing animation. On start the tiles' cells are
 * copied into PhotoSwapRules and the tiles' clicks are routed here; the rules decide what a click
 * means, and this class plays the tweens for it. A swap locks the tiles, exchanges their scene
 * positions and their cells, then either unlocks them or starts the win. Winning and skipping lead
 * to the same end: the found frame clickable, the puzzle inactive. Callbacks hold handles and
 * check them, because the objects may be gone when they run.
 */
#include "locations/new_year/living_room/PhotoPuzzleControl.h"

#include "interaction/anim/Fade.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/items/ItemInter.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/new_year/living_room/PhotoPuzzleItem.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {

void shutOpener(const plat::Handle<ItemInter>& opener) {
    if (ItemInter* o = opener.get()) {
        o->enableInteraction(false);
    }
}

} // namespace

void PhotoPuzzleControl::onStarted() {
    std::vector<PhotoSwapRules::Tile> tiles;
    plat::Handle<PhotoPuzzleControl> self(this);
    for (const auto& h : _photoPuzzleItems) {
        PhotoPuzzleItem* tile = h.get();
        if (!tile) {
            continue;
        }
        // The rules know a tile by its index in _photoPuzzleItems, so both lists must keep the
        // same order.
        tiles.push_back({{tile->CurrentI, tile->CurrentJ}, {tile->TargetI, tile->TargetJ}});
        plat::Handle<PhotoPuzzleItem> ref(tile);
        tile->actionFinishedCallback.add([self, ref] {
            if (self && ref) {
                self->RegisterOnPuzzleItemClicked(*ref);
            }
        });
    }
    _rules = PhotoSwapRules(std::move(tiles));
    if (MiniGameUI* ui = _miniGameUI.get()) {
        ui->onSkipClickedEvent.addListener([self] {
            if (self) {
                self->OnSkipButtnClicked();
            }
        });
    }
    EnableInteraction(true);
}

int PhotoPuzzleControl::indexOf(const PhotoPuzzleItem& item) const {
    for (std::size_t k = 0; k < _photoPuzzleItems.size(); ++k) {
        if (_photoPuzzleItems[k].get() == &item) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

// Switches clicking for the whole board. It is off for the length of a swap, so that no second
// swap can start from positions still changing.
void PhotoPuzzleControl::EnableInteraction(bool on) {
    for (const auto& h : _photoPuzzleItems) {
        if (PhotoPuzzleItem* tile = h.get()) {
            // A click must not switch a tile off while the puzzle is open.
            tile->disableInteractionAtFinish = !on;
            if (plat::Collider2D* col = tile->gameObject().getComponent<plat::Collider2D>()) {
                col->setEnabled(on);
            }
        }
    }
}

// The rules' answer, not the flip in PhotoPuzzleItem::clicked(), settles IsSelected. With nothing
// selected, a click on tile 2 gives Selected; a click on tile 5 then gives Swap with other = 2,
// which calls swapTiles() with 5 as the clicked tile and 2 as the other.
void PhotoPuzzleControl::RegisterOnPuzzleItemClicked(PhotoPuzzleItem& item) {
    const int index = indexOf(item);
    // Clicks after the end, or from a tile outside the list, must not reach the rules, whose
    // swap() throws on a bad index.
    if (_over || index < 0) {
        return;
    }
    auto& tweens = engine().tweens();
    const PhotoSwapRules::Click click = _rules.click(index);
    switch (click.outcome) {
    case PhotoSwapRules::Outcome::Unselected:
        item.IsSelected = false;
        // A quick second click can come while the tile is still shrinking to 0.85; without the
        // kill the two tweens would fight over the scale.
        tweens.killTweensOf(item.gameObject());
        tweens.scale(item.gameObject(), {1.0f, 1.0f, 1.0f}, SELECT_TIME).setEase(plat::Ease::Linear);
        if (plat::SpriteRenderer* sr = item.sr()) {
            tint(*sr, plat::Color::white(), SELECT_TIME).setEase(plat::Ease::Linear);
        }
        _currentSelectedItem.reset();
        return;
    case PhotoSwapRules::Outcome::Selected:
        item.IsSelected = true;
        tweens.scale(item.gameObject(), {SELECTED_SCALE, SELECTED_SCALE, 1.0f}, SELECT_TIME)
            .setEase(plat::Ease::Linear);
        if (plat::SpriteRenderer* sr = item.sr()) {
            tint(*sr, _selectionColor, SELECT_TIME).setEase(plat::Ease::Linear);
        }
        _currentSelectedItem = &item;
        return;
    case PhotoSwapRules::Outcome::Swap:
        if (PhotoPuzzleItem* other = _photoPuzzleItems.at(static_cast<std::size_t>(click.other)).get()) {
            swapTiles(item, *other);
        }
        return;
    }
}

// Three steps: shrink both tiles to nothing, exchange them while they can't be seen, grow them
// back. Clicks stay off for SHRINK_TIME + GROW_TIME, 0.2 + 0.3 = 0.5 s, and come back only if the
// photo is still unsolved.
void PhotoPuzzleControl::swapTiles(PhotoPuzzleItem& clicked, PhotoPuzzleItem& other) {
    EnableInteraction(false);
    auto& tweens = engine().tweens();
    for (PhotoPuzzleItem* tile : {&clicked, &other}) {
        tweens.killTweensOf(tile->gameObject());
        if (plat::SpriteRenderer* sr = tile->sr()) {
            // Without this, a selection tint still running could write its colour over the white
            // set after the shrink.
            tweens.killTweensOf(*sr);
        }
        tweens.scale(tile->gameObject(), {0.0f, 0.0f, 1.0f}, SHRINK_TIME).setEase(plat::Ease::Linear);
    }
    plat::Handle<PhotoPuzzleControl> self(this);
    plat::Handle<PhotoPuzzleItem> a(&clicked);
    plat::Handle<PhotoPuzzleItem> b(&other);
    // The clicked tile's tweens lead: both run the same time.
    engine().tweens().delayedCall(clicked.gameObject(), SHRINK_TIME, [self, a, b] {
        if (!self || !a || !b) {
            return;
        }
        for (PhotoPuzzleItem* tile : {a.get(), b.get()}) {
            if (plat::SpriteRenderer* sr = tile->sr()) {
                sr->setColor(plat::Color::white());
            }
        }
        const glm::vec3 pa = a->transform().position();
        a->transform().setPosition(b->transform().position());
        b->transform().setPosition(pa);
        // The cells are held twice, in the items and in the rules; both must change together, as
        // the win check reads only the rules.
        std::swap(a->CurrentI, b->CurrentI);
        std::swap(a->CurrentJ, b->CurrentJ);
        self->_rules.swap(self->indexOf(*a), self->indexOf(*b));
        auto& tw = self->engine().tweens();
        tw.scale(b->gameObject(), {1.0f, 1.0f, 1.0f}, GROW_TIME).setEase(plat::Ease::Linear);
        tw.scale(a->gameObject(), {1.0f, 1.0f, 1.0f}, GROW_TIME)
            .setEase(plat::Ease::Linear)
            .onComplete([self, a, b] {
                if (!self || !a || !b) {
                    return;
                }
                a->IsSelected = false;
                b->IsSelected = false;
                self->_currentSelectedItem.reset();
                if (self->CheckForWin()) {
                    self->Win();
                } else {
                    self->EnableInteraction(true);
                }
            });
    });
}

bool PhotoPuzzleControl::CheckForWin() const {
    const int out = _rules.firstOutOfPlace();
    if (out < 0) {
        return true;
    }
    if (const PhotoPuzzleItem* tile = _photoPuzzleItems.at(static_cast<std::size_t>(out)).get()) {
        plat::Log::line("Name " + tile->gameObject().name());
    }
    return false;
}

// The closing steps run in a chain, each started by the end of the one before: photo in 1.0 s,
// background out 0.3 s, frame to its place 0.6 s, then puzzle out and found frame in 0.3 s, 2.2 s
// in all. With no background sprite that step drops out and the chain takes 1.9 s.
void PhotoPuzzleControl::Win() {
    if (_over) {
        return;
    }
    // Set before anything else, so a repeated call returns above and late tile clicks are dropped.
    _over = true;
    shutOpener(_opener);
    plat::Log::line("WIN!!");
    if (MiniGameUI* ui = _miniGameUI.get()) {
        ui->gameObject().setActive(false);
    }
    if (ClickCatcher* bg = _blackBg.get()) {
        // A click on the background closes the overlay, which must not happen in the middle of the
        // closing animation.
        bg->enableInteraction(false);
    }
    plat::SpriteRenderer* photo = _framePhoto.get();
    if (!photo) {
        OnSkipButtnClicked();
        return;
    }
    // Made transparent before it is activated, so the photo doesn't flash at full strength before
    // the fade.
    photo->setColor(plat::Color::white().withAlpha(0.0f));
    photo->gameObject().setActive(true);
    plat::Handle<PhotoPuzzleControl> self(this);
    fade(*photo, 1.0f, 1.0f).setEase(plat::Ease::Linear).onComplete([self] {
        plat::SpriteRenderer* bgSprite =
            self && self->_blackBg ? self->_blackBg->gameObject().getComponent<plat::SpriteRenderer>()
                                   : nullptr;
        auto shrink = [self] {
            plat::SpriteRenderer* frame = self ? self->_miniGameFrame.get() : nullptr;
            if (!frame) {
                return;
            }
            auto& tw = self->engine().tweens();
            tw.scale(frame->gameObject(), {self->_targetScale, 1.0f}, 0.6f).setEase(plat::Ease::Linear);
            tw.moveLocal(frame->gameObject(), {self->_targetPos, 0.0f}, 0.6f)
                .setEase(plat::Ease::Linear)
                .onComplete([self] {
                    if (!self) {
                        return;
                    }
                    std::vector<plat::SpriteRenderer*> out{self->_miniGameFrame.get(),
                                                           self->_framePhoto.get()};
                    for (const auto& h : self->_photoPuzzleItems) {
                        out.push_back(h ? h->sr() : nullptr);
                    }
                    for (plat::SpriteRenderer* sr : out) {
                        if (sr) {
                            fade(*sr, 0.0f, 0.3f).setEase(plat::Ease::Linear);
                        }
                    }
                    ItemDefClick* found = self->FF_Frame.get();
                    plat::SpriteRenderer* foundSr = found ? found->sr() : nullptr;
                    if (!found || !foundSr) {
                        self->gameObject().setActive(false);
                        return;
                    }
                    foundSr->setColor(plat::Color::white().withAlpha(0.0f));
                    found->gameObject().setActive(true);
                    plat::Handle<ItemDefClick> foundRef(found);
                    // The found frame takes clicks only once it is fully visible and the puzzle
                    // has been switched off.
                    fade(*foundSr, 1.0f, 0.3f).setEase(plat::Ease::Linear).onComplete([self, foundRef] {
                        if (self) {
                            self->gameObject().setActive(false);
                        }
                        if (foundRef) {
                            foundRef->enableInteraction(true);
                        }
                    });
                });
        };
        if (bgSprite) {
            fade(*bgSprite, 0.0f, 0.3f).setEase(plat::Ease::Linear).onComplete(shrink);
        } else {
            shrink();
        }
    });
}

// Jumps to the end state with no animation. It has no _over check, because Win() falls back to it
// with _over already set and such a check would leave that call without effect.
void PhotoPuzzleControl::OnSkipButtnClicked() {
    _over = true;
    shutOpener(_opener);
    if (ItemDefClick* found = FF_Frame.get()) {
        if (plat::SpriteRenderer* sr = found->sr()) {
            // A fade still running would overwrite the full white set next.
            engine().tweens().killTweensOf(*sr);
            sr->setColor(plat::Color::white());
        }
        found->gameObject().setActive(true);
        found->enableInteraction(true);
    }
    gameObject().setActive(false);
}

} // namespace game
