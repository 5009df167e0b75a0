/*
 * Runs the painting puzzle from the finish callbacks of the brushes. A drop in a pot swaps the
 * brush for the loaded one of that colour; a drop on an area paints it and brings the dry brush
 * back. After each painting the areas are checked, and a solved plane starts a chain of fades and
 * a flight, each stage begun by the end of the one before. Winning and skipping share over_, so
 * whichever comes first ends the puzzle. The callbacks hold handles because they can outlive the
 * component.
 */
#include "locations/new_year/store/PlaneMiniGameControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/new_year/store/PlaneBrushDragToSlots.h"
#include "locations/new_year/store/PlanePaint.h"
#include "locations/new_year/store/PlanePaintingRules.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <memory>

namespace game {

void PlaneMiniGameControl::onStarted() {
    plat::Handle<PlaneMiniGameControl> self(this);
    if (ItemDragToSlots* dry = _tableBrush.get()) {
        plat::Handle<ItemDragToSlots> ref(dry);
        dry->actionFinishedCallback.add([self, ref] {
            if (self && ref) {
                self->RegisterBrushPlacementInPaint(*ref);
            }
        });
    }
    for (PlaneBrushDragToSlots* loaded : {_redBrush.get(), _blueBrush.get()}) {
        if (!loaded) {
            continue;
        }
        plat::Handle<PlaneBrushDragToSlots> ref(loaded);
        loaded->actionFinishedCallback.add([self, ref] {
            if (!self || !ref || !ref->curSlot()) {
                return;
            }
            // The slot decides the meaning of the drop: 1 is still a pot and dips the brush again,
            // 2 is the first area and gets painted.
            if (ref->curSlot()->slotID < 2) {
                self->RegisterBrushPlacementInPaint(*ref);
            } else {
                self->RegisterPaintedBrushPlacement(*ref);
            }
        });
    }
    if (MiniGameUI* ui = _miniGameUI.get()) {
        ui->onSkipClickedEvent.addListener([self] {
            if (self) {
                self->OnSkipButtonClicked();
            }
        });
    }
}

void PlaneMiniGameControl::EnabeInteraction(bool enable) {
    for (ItemDragToSlots* brush : {_tableBrush.get(), static_cast<ItemDragToSlots*>(_redBrush.get()),
                                   static_cast<ItemDragToSlots*>(_blueBrush.get())}) {
        if (brush) {
            brush->enableInteraction(enable);
        }
    }
}

namespace {

// Back where it lay when the overlay was built, out of its slot.
void putBack(ItemDragToSlots& brush) {
    brush.transform().setLocalPosition(brush.originLocPos());
    // Both sides of the link are cut, or the slot would go on naming a brush that has left it.
    if (DragSlot* slot = brush.curSlot()) {
        slot->item.reset();
    }
    brush.setCurSlot(nullptr);
}

} // namespace

void PlaneMiniGameControl::RegisterBrushPlacementInPaint(ItemDragToSlots& brush) {
    // Locks the brushes while the dip plays; its completion unlocks them, unless the puzzle has
    // ended meanwhile.
    EnabeInteraction(false);
    // Must be read before putBack, which clears the brush's slot.
    const bool red = brush.curSlot() && brush.curSlot()->slotID == 0;
    PlaneBrushDragToSlots* loaded = red ? _redBrush.get() : _blueBrush.get();
    // The drop's own finish shows or hides the brush after this: it hides unless it dips again.
    brush.hideAfterInteraction = &brush != loaded;
    brush.gameObject().setActive(false);
    putBack(brush);
    if (!loaded) {
        return;
    }
    // Comes after the hiding above because a brush that dips again is itself the loaded one and
    // has to end up visible.
    loaded->gameObject().setActive(true);
    // Shared, so the step callback can raise the count although its own captures are constant.
    auto legs = std::make_shared<int>(0);
    const plat::AudioClipRef sound = _brushPlacementSound;
    plat::Handle<PlaneMiniGameControl> self(this);
    auto dip = engine().tweens().moveLocalX(loaded->gameObject(), 1.65f, 0.2f);
    dip.setEase(plat::Ease::Linear);
    // Four legs of 0.2 s, 0.8 s in all: there, back, there, back. An even number leaves the brush
    // at the x it started from.
    dip.setLoops(4, plat::LoopType::Yoyo);
    dip.onStepComplete([legs, sound] {
        if (++*legs % 2 == 1) { // into the pot, the 1st and the 3rd leg
            SoundManager::PlaySound(sound, 1.0f);
        }
    });
    dip.onComplete([self] {
        if (self && !self->over_) {
            self->EnabeInteraction(true);
        }
    });
}

void PlaneMiniGameControl::RegisterPaintedBrushPlacement(PlaneBrushDragToSlots& brush) {
    SoundManager::PlaySound(_brushPaintSound, 1.0f);
    // Taken before putBack clears the slot. If the slot is no PlanePaint nothing is painted, yet
    // the brush is still put away.
    auto* area = dynamic_cast<PlanePaint*>(brush.curSlot());
    plat::TweenRef painted;
    if (area) {
        area->gameObject().setActive(true);
        if (plat::SpriteRenderer* paint = area->Paint.get()) {
            // An area can be repainted while its last 0.3 s fade still runs; two fades at once
            // would pull its alpha both ways.
            engine().tweens().killTweensOf(*paint);
            paint->gameObject().setActive(true);
            paint->setColor(brush.ColorHex.withAlpha(0.0f));
            painted = fade(*paint, 1.0f, 0.3f);
            painted.setEase(plat::Ease::Linear);
        }
        // The colour that counts is told by which brush object was dropped, not by ColorHex, and a
        // repaint replaces the earlier answer.
        area->IsNowRed = &brush == _redBrush.get();
        area->IsPainted = true;
    }
    brush.hideAfterInteraction = true; // the drop's own finish hides it after this
    brush.gameObject().setActive(false);
    putBack(brush);
    if (ItemDragToSlots* dry = _tableBrush.get()) {
        dry->transform().setLocalPosition(dry->originLocPos());
        dry->Initialize(dry->location());
        dry->gameObject().setActive(true);
    }
    // Empties both pots, whichever was used, so neither keeps a link to a brush.
    for (PlanePaint* pot : {_redPaint.get(), _bluePaint.get()}) {
        if (pot) {
            pot->item.reset();
        }
    }
    if (!CheckForWin()) {
        return;
    }
    // The puzzle is solved but the last fade may still run, so the brush just brought back and the
    // background click are locked until the win takes over.
    if (ItemDragToSlots* dry = _tableBrush.get()) {
        dry->enableInteraction(false);
    }
    if (ClickCatcher* bg = _blackBg.get()) {
        bg->enableInteraction(false);
    }
    plat::Handle<PlaneMiniGameControl> self(this);
    auto win = [self] {
        if (self) {
            self->Win();
        }
    };
    // The win waits for the last area to reach full colour; with no fade to wait for, it starts at
    // once.
    if (painted) {
        painted.onComplete(win);
    } else {
        win();
    }
}

bool PlaneMiniGameControl::CheckForWin() const {
    std::vector<PlanePaintingRules::Area> areas;
    // Works on a snapshot of the areas. Handles that no longer resolve are left out, and if none
    // remain the plane does not count as solved.
    for (const auto& h : _paints) {
        if (const PlanePaint* p = h.get()) {
            areas.push_back({.mustBeRed = p->MustBeRed, .isPainted = p->IsPainted, .isNowRed = p->IsNowRed});
        }
    }
    return PlanePaintingRules(std::move(areas)).isSolved();
}

void PlaneMiniGameControl::Win() {
    if (over_) {
        return;
    }
    // Set before the animations, which take about 1.3 s (0.5 fade, 0.5 flight, 0.3 cross-fade), so
    // a skip during them returns early.
    over_ = true;
    plat::Log::line("WIN!!");
    if (MiniGameUI* ui = _miniGameUI.get()) {
        ui->gameObject().setActive(false);
    }
    if (plat::GameObject* onTable = _planeOnTable.get()) {
        onTable->setActive(false);
    }
    std::vector<plat::SpriteRenderer*> sprites;
    if (ClickCatcher* bg = _blackBg.get()) {
        if (auto* sr = bg->gameObject().getComponent<plat::SpriteRenderer>()) {
            sprites.push_back(sr);
        }
    }
    for (const auto& h : _spritesToFade) {
        if (plat::SpriteRenderer* sr = h.get()) {
            sprites.push_back(sr);
        }
    }
    plat::Handle<PlaneMiniGameControl> self(this);
    auto fly = [self] {
        plat::SpriteRenderer* plane = self ? self->_miniGamePlane.get() : nullptr;
        if (!plane) {
            return;
        }
        auto& tweens = self->engine().tweens();
        // Scaling and moving run side by side for the same 0.5 s, so the next stage hangs on the
        // move alone.
        tweens.scale(plane->gameObject(), {self->_targetScale, 0.0f}, 0.5f).setEase(plat::Ease::Linear);
        tweens.moveLocal(plane->gameObject(), {self->_targetPos, 0.0f}, 0.5f)
            .setEase(plat::Ease::Linear)
            .onComplete([self] {
                if (!self) {
                    return;
                }
                plat::SpriteRenderer* found = self->_plane.get();
                if (found) {
                    // The store's plane fades in from clear while the overlay's plane fades out
                    // over the same 0.3 s, so one seems to become the other.
                    found->setColor(plat::Color::white().withAlpha(0.0f));
                    found->gameObject().setActive(true);
                    fade(*found, 1.0f, 0.3f).setEase(plat::Ease::Linear);
                }
                if (plat::SpriteRenderer* plane = self->_miniGamePlane.get()) {
                    fade(*plane, 0.0f, 0.3f).setEase(plat::Ease::Linear).onComplete([self] {
                        if (self) {
                            // The overlay goes last: switching it off sooner would cut its plane's
                            // fade short.
                            self->gameObject().setActive(false);
                        }
                    });
                }
            });
    };
    // With nothing to fade there is no tween to carry the callback, so the flight starts directly.
    if (sprites.empty()) {
        fly();
        return;
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        auto t = fade(*sprites[i], 0.0f, 0.5f);
        t.setEase(plat::Ease::Linear);
        // The fades have equal length, so one callback is enough: with three sprites it sits on
        // index 2. On every fade it would start the flight three times.
        if (i + 1 == sprites.size()) {
            t.onComplete(fly);
        }
    }
}

void PlaneMiniGameControl::OnSkipButtonClicked() {
    if (over_) {
        return; // the win's flight already runs: it ends the puzzle once
    }
    over_ = true;
    gameObject().setActive(false);
    if (plat::SpriteRenderer* plane = _plane.get()) {
        // Opaque white straight away, the same look the win reaches through its fade.
        plane->setColor(plat::Color::white());
        plane->gameObject().setActive(true);
    }
    if (plat::GameObject* onTable = _planeOnTable.get()) {
        onTable->setActive(false);
    }
}

} // namespace game
