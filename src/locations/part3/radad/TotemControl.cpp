/*
 * Runs the totem puzzle from its random start to the piece that can be taken. onStarted gives the
 * segments their faces and subscribes to their swipes; each swipe copies the segment's face into
 * currentState and compares the whole list with finalState. The first match locks the segments,
 * raises OnGameFinished and starts MakeEffect, a routine that burns, wobbles and moves the full
 * totem before swapping it for the collectable. Handles are read again after waits, since a scene
 * object may go away meanwhile.
 */
#include "locations/part3/radad/TotemControl.h"

#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/part3/radad/ItemTotem.h"
#include "locations/part3/radad/TotemFaces.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <fmt/format.h>

namespace game {

void TotemControl::onStarted() {
    // The length of finalState, not of items, sets the size of the puzzle. currentState must match
    // that length, as the comparison covers both size and values.
    count = static_cast<int>(finalState.size());
    currentState.assign(static_cast<std::size_t>(count), 0);
    plat::Handle<TotemControl> self(this);
    if (ItemDefDrag_2* top = totemPart_Top.get()) {
        // The middle piece goes on first.
        top->additionalConditionForPlacing.add([self] {
            TotemControl* c = self.get();
            ItemDefDrag_2* mid = c ? c->totemPart_Mid.get() : nullptr;
            return mid && mid->isPlaced();
        });
    }
    const std::vector<int> starts = TotemFaces::startStates(count, engine().random());
    // starts has count entries, so this bound also keeps finalState[i] and currentState[i] in
    // range when items is longer. With three segments each start is 1 or 2, never the default
    // target 0.
    for (std::size_t i = 0; i < items.size() && i < starts.size(); ++i) {
        ItemTotem* segment = items[i].get();
        if (!segment) {
            continue;
        }
        const int index = static_cast<int>(i);
        if (!TotemFaces::enoughFaces(segment->faces(), count)) {
            // A scene data fault: a start face could lie past its faces. It stays on its own face.
            plat::Log::warn("TOTEM__", "segment {} has {} faces, fewer than the {} segments; it is left out",
                            index, segment->faces(), count);
            segment->SetInitialState(finalState[i], index);
            segment->disableInteractionAtStart = true;
            segment->enableInteraction(false);
            // The face is read back from the segment because later checks compare what it reports,
            // and a segment left out here sends no swipes to update it.
            currentState[i] = segment->State();
            continue;
        }
        segment->OnItemSwiped.add([self](ItemTotem* s) {
            if (TotemControl* c = self.get()) {
                c->OnItemSwiped(s);
            }
        });
        segment->SetInitialState(starts[i], index);
        currentState[i] = segment->State();
    }
}

void TotemControl::OnTotemItemPlaced() {
    ItemDefDrag_2* top = totemPart_Top.get();
    ItemDefDrag_2* mid = totemPart_Mid.get();
    // Each piece's finish leads here, so a call that finds the other piece still loose does
    // nothing. The event goes out when both are in place.
    if (top && mid && top->isPlaced() && mid->isPlaced()) {
        OnTotemPartsCollected.invoke();
    }
}

void TotemControl::OnItemSwiped(ItemTotem* segment) {
    if (!segment) {
        return;
    }
    const int i = segment->Index();
    if (i >= 0 && i < count) {
        currentState[static_cast<std::size_t>(i)] = segment->State();
    }
    CheckState();
}

void TotemControl::CheckState() {
    if (_solved || !TotemFaces::matches(currentState, finalState)) {
        return;
    }
    // Set before the event and the routine, so a further call to CheckState cannot raise the event
    // or start the effect twice.
    _solved = true;
    for (auto& h : items) {
        if (ItemTotem* s = h.get()) {
            s->enableInteraction(false);
        }
    }
    OnGameFinished.invoke();
    startRoutine(MakeEffect());
}

plat::TweenRef TotemControl::MakeBurnTween(float duration) {
    plat::SpriteRenderer* full = totemFull.get();
    if (!full) {
        return {};
    }
    // The tween reads its start value from the material, so the property goes back to 0 first to
    // give a full run from 0 to 1.
    full->material().setFloat(BURN_PROPERTY, 0.0f);
    return engine()
        .tweens()
        .to<float>(
            *full, [full] { return full->material().getFloat(BURN_PROPERTY); },
            [full](const float& v) { full->material().setFloat(BURN_PROPERTY, v); }, 1.0f, duration)
        .setEase(plat::Ease::InQuad);
}

plat::Routine TotemControl::MakeEffect() {
    plat::SpriteRenderer* collectSr = nullptr;
    if (ItemDefClick* collect = totemCollect.get()) {
        collectSr = collect->gameObject().getComponent<plat::SpriteRenderer>();
        // Made transparent before it is activated, so the collectable does not show over the
        // burning totem. It fades in at the very end.
        if (collectSr) {
            collectSr->setColor(collectSr->color().withAlpha(0.0f));
        }
        collect->gameObject().setActive(true);
    }
    plat::SpriteRenderer* bg = darkGameBg.get();
    // The fade below changes the backdrop's color, so the value is kept here and put back once
    // totemGameMain is inactive.
    const plat::Color bgColor = bg ? bg->color() : plat::Color::white();
    if (plat::SpriteRenderer* full = totemFull.get()) {
        full->gameObject().setActive(true);
    }
    co_await MakeBurnTween(BURN);

    if (plat::GameObject* play = totemGameObj.get()) {
        play->setActive(false);
    }
    if (bg = darkGameBg.get(); bg) {
        plat::Handle<TotemControl> self(this);
        // Not awaited: the 0.5 s fade runs alongside the wobble, which takes 0.09 + 1.08 + 0.09 =
        // 1.26 s.
        fade(*bg, 0.0f, BACKDROP_OUT).onComplete([self, bgColor] {
            TotemControl* c = self.get();
            if (!c) {
                return;
            }
            if (plat::GameObject* main = c->totemGameMain.get()) {
                main->setActive(false);
            }
            if (plat::SpriteRenderer* b = c->darkGameBg.get()) {
                b->setColor(bgColor);
            }
        });
    }
    co_await MakeRotation(WOBBLE);

    plat::SpriteRenderer* full = totemFull.get();
    if (!full) {
        co_return;
    }
    auto& tweens = engine().tweens();
    // Scale and move share the duration BACK, so awaiting the move alone covers both. The target
    // position is 2D, so the totem's own z is kept.
    tweens.scale(full->gameObject(), totemBackScale, BACK);
    const float z = full->transform().localPosition().z;
    co_await tweens.moveLocal(full->gameObject(), {totemBackPos.x, totemBackPos.y, z}, BACK);

    if (full = totemFull.get(); full) {
        fade(*full, 0.0f, SWAP);
    }
    if (ItemDefClick* collect = totemCollect.get()) {
        if (auto* sr = collect->gameObject().getComponent<plat::SpriteRenderer>()) {
            fade(*sr, 1.0f, SWAP);
        }
        collect->enableInteraction(true);
    }
}

plat::Routine TotemControl::MakeRotation(float duration) {
    plat::SpriteRenderer* full = totemFull.get();
    if (!full) {
        co_return;
    }
    auto& tweens = engine().tweens();
    co_await tweens.rotateLocal(full->gameObject(), {0.0f, 0.0f, -2.0f}, duration / 2.0f);
    if (full = totemFull.get(); !full) {
        co_return;
    }
    // Six yoyo legs swing between -2 and 4 degrees. The even number ends the swing at -2, from
    // where the last turn brings it upright.
    tweens.rotateLocal(full->gameObject(), {0.0f, 0.0f, 4.0f}, duration)
        .setLoops(6, plat::LoopType::Yoyo)
        .setEase(plat::Ease::Linear);
    // Waits out the loop by time: 6 legs of 0.18 s make 1.08 s.
    co_await plat::WaitForSeconds{duration * 6.0f};
    if (full = totemFull.get(); full) {
        co_await tweens.rotateLocal(full->gameObject(), {0.0f, 0.0f, 0.0f}, duration / 2.0f);
    }
}

void TotemControl::PrintArray(const std::vector<int>& values) const {
    std::string line = "State: ";
    for (int v : values) {
        line += fmt::format("{} ", v);
    }
    plat::Log::line(line);
}

} // namespace game
