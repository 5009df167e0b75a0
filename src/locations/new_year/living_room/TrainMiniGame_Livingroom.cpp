/*
 * Listens to the loose rails and checks the whole set whenever one reports that it is placed. Once
 * TrainRailsRules finds none out of place, Win locks the puzzle and runs a chain of tweens, each
 * stage started by the completion of the one before: background fade, zoom, track swap, reveal.
 * Skipping goes straight to the end state. Both ways set _over, which keeps Win from running
 * afterwards.
 */
#include "locations/new_year/living_room/TrainMiniGame_Livingroom.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDragToSlots.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/items/ItemInter.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/new_year/living_room/TrainRailsRules.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {

plat::SpriteRenderer* spriteOf(plat::Component* c) {
    return c ? c->gameObject().getComponent<plat::SpriteRenderer>() : nullptr;
}

void shutOpener(const plat::Handle<ItemInter>& opener) {
    if (ItemInter* o = opener.get()) {
        o->enableInteraction(false);
    }
}

} // namespace

// Remembers the loose colour and connects the callbacks. The first rail's colour stands for all of
// them, so the rails are expected to start with the same tint; with no sprite there it stays
// white.
void TrainMiniGame_Livingroom::onStarted() {
    if (!_rails.empty()) {
        if (plat::SpriteRenderer* first = spriteOf(_rails.front().get())) {
            _initialRailsColor = first->color();
        }
    }
    plat::Handle<TrainMiniGame_Livingroom> self(this);
    for (const auto& h : _rails) {
        ItemDragToSlots* rail = h.get();
        if (!rail) {
            continue;
        }
        // The callbacks hold handles instead of raw pointers, so one that fires after the board or
        // the rail is gone does nothing.
        plat::Handle<ItemDragToSlots> ref(rail);
        rail->actionFinishedCallback.add([self, ref] {
            if (!self || !ref) {
                return;
            }
            if (plat::SpriteRenderer* sr = spriteOf(ref.get())) {
                sr->setColor(plat::Color::white());
            }
            // Runs for each placement, right or wrong; the white tint above only shows that the
            // rail lies in a gap.
            self->RegisterRailPlacement();
        });
        rail->onMovedBackAfterOutsidePlaced.add([self, ref] {
            if (!self || !ref) {
                return;
            }
            if (plat::SpriteRenderer* sr = spriteOf(ref.get())) {
                sr->setColor(self->_initialRailsColor);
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

// Rebuilds the list from the rails' present slots at every call, so no separate placement state
// has to be kept in step.
void TrainMiniGame_Livingroom::RegisterRailPlacement() {
    std::vector<TrainRailsRules::Piece> pieces;
    for (const auto& h : _rails) {
        TrainRailsRules::Piece piece;
        if (const ItemDragToSlots* rail = h.get()) {
            piece.itemID = rail->itemID;
            if (const DragSlot* slot = rail->curSlot()) {
                piece.slotID = slot->slotID;
            }
        }
        // Pushed even for an empty handle, which keeps the indices equal to those of _rails. Such
        // a piece has no slot and therefore counts as misplaced, so a missing rail blocks the win.
        pieces.push_back(piece);
    }
    const int wrong = TrainRailsRules::firstMisplaced(pieces);
    if (wrong < 0) {
        Win();
        return;
    }
    // Only logs the first rail in a wrong gap; a rail that is still loose has no slot to name and
    // is passed over.
    const ItemDragToSlots* rail = _rails.at(static_cast<std::size_t>(wrong)).get();
    if (rail && rail->curSlot()) {
        plat::Log::line("name " + rail->gameObject().name() + " " + rail->curSlot()->gameObject().name());
    }
}

// Locks the input at once, then builds the closing chain from the last stage to the first, as each
// lambda needs the one that follows it. With a background sprite and a finished track the whistle
// comes after 0.5 + 0.8 + 0.4 = 1.7 seconds.
void TrainMiniGame_Livingroom::Win() {
    if (_over) {
        return;
    }
    _over = true;
    shutOpener(_opener);
    if (MiniGameUI* ui = _miniGameUI.get()) {
        ui->gameObject().setActive(false);
    }
    for (const auto& h : _rails) {
        if (ItemDragToSlots* rail = h.get()) {
            rail->enableInteraction(false);
        }
    }
    // Stays null when there is no background or it has no sprite; the chain then starts directly
    // with the zoom.
    plat::SpriteRenderer* bgSprite = nullptr;
    if (ClickCatcher* bg = _blackBg.get()) {
        bg->enableInteraction(false);
        bgSprite = spriteOf(bg);
    }
    for (plat::SpriteRenderer* sr : {_penoplast.get(), _wire.get()}) {
        if (sr) {
            fade(*sr, 0.0f, 0.5f).setEase(plat::Ease::Linear);
        }
    }
    plat::Log::line("WIN!!!");
    plat::Handle<TrainMiniGame_Livingroom> self(this);
    // Last stage. The smoke starts transparent so that it can fade in, and the board switches
    // itself off only here, when the earlier stages no longer need it.
    auto reveal = [self] {
        if (!self) {
            return;
        }
        SoundManager::PlaySound(self->_trainWhistle, 1.0f);
        if (ItemDefClick* smoke = self->FF_Smoke.get()) {
            smoke->gameObject().setActive(true);
            if (plat::SpriteRenderer* sr = smoke->sr()) {
                sr->setColor(plat::Color::white().withAlpha(0.0f));
                fade(*sr, 1.0f, 0.7f).setEase(plat::Ease::Linear);
            }
            smoke->enableInteraction(true);
        }
        self->gameObject().setActive(false);
    };
    auto swapTrack = [self, reveal] {
        if (!self) {
            return;
        }
        // Loose and fixed rails fade out together while the finished track fades in over the same
        // 0.4 seconds, so one picture replaces the other.
        std::vector<plat::SpriteRenderer*> out;
        for (const auto& h : self->_rails) {
            out.push_back(spriteOf(h.get()));
        }
        for (const auto& h : self->_fixedRails) {
            out.push_back(h.get());
        }
        for (plat::SpriteRenderer* sr : out) {
            if (sr) {
                fade(*sr, 0.0f, 0.4f).setEase(plat::Ease::Linear);
            }
        }
        // Without a finished track there is no fade to wait for, so the reveal is called directly;
        // otherwise the smoke would never appear.
        plat::SpriteRenderer* track = self->_trainReilsCompleted.get();
        if (!track) {
            reveal();
            return;
        }
        track->setColor(plat::Color::white().withAlpha(0.0f));
        track->gameObject().setActive(true);
        fade(*track, 1.0f, 0.4f).setEase(plat::Ease::Linear).onComplete(reveal);
    };
    auto zoom = [self, swapTrack] {
        if (!self) {
            return;
        }
        auto& tw = self->engine().tweens();
        // Scale and move take the same 0.8 seconds. Only the move carries the completion callback,
        // so the swap runs once.
        tw.scale(self->gameObject(), {self->_targetScale, 1.0f}, 0.8f).setEase(plat::Ease::Linear);
        tw.moveLocal(self->gameObject(), {self->_targetPos, 0.0f}, 0.8f)
            .setEase(plat::Ease::Linear)
            .onComplete(swapTrack);
    };
    if (bgSprite) {
        fade(*bgSprite, 0.0f, 0.5f).setEase(plat::Ease::Linear).onComplete(zoom);
    } else {
        zoom();
    }
}

// Sets the end state without the animations: board hidden, track and smoke fully opaque, smoke
// clickable, whistle played.
void TrainMiniGame_Livingroom::OnSkipButtonClicked() {
    _over = true;
    shutOpener(_opener);
    gameObject().setActive(false);
    if (plat::SpriteRenderer* track = _trainReilsCompleted.get()) {
        // A fade still running on the track would overwrite the white set next; the same holds for
        // the smoke below.
        engine().tweens().killTweensOf(*track);
        track->setColor(plat::Color::white());
        track->gameObject().setActive(true);
    }
    if (ItemDefClick* smoke = FF_Smoke.get()) {
        if (plat::SpriteRenderer* sr = smoke->sr()) {
            engine().tweens().killTweensOf(*sr);
            sr->setColor(plat::Color::white());
        }
        smoke->gameObject().setActive(true);
        smoke->enableInteraction(true);
    }
    SoundManager::PlaySound(_trainWhistle, 1.0f);
}

} // namespace game
