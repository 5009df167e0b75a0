/*
 * Takes a clock gear from its first drag to turning in the train. When the first drag finishes,
 * PlacedUnderClock swaps it for the slot drag, and CheckForRightPlacing then compares the slot's
 * id with the gear's. Rotate locks the gear and calls itself along GearsToRotate, so those links
 * must not form a cycle.
 */
#include "locations/part3/clock_tower/ClockTowerClockGear.h"

#include "interaction/drag/DragSlot.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/drag/ItemDragToSlots.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ClockTowerClockGear::onStarted() {
    Init();
}

void ClockTowerClockGear::Init() {
    _isPlacedUnderClock = IsStaticGear;
    _isPlacedInClockClock = IsStaticGear;
    if (ItemDefDrag_2* drag = GearDrag.get()) {
        plat::Handle<ClockTowerClockGear> self(this);
        drag->actionFinishedCallback.add([self] {
            if (self) {
                self->PlacedUnderClock();
            }
        });
    }
}

void ClockTowerClockGear::PlacedUnderClock() {
    Location* loc = nullptr;
    if (ItemDefDrag_2* drag = GearDrag.get()) {
        // Read before the drag is destroyed, because the slot drag starts from the same location.
        loc = drag->location();
        engine().destroy(*drag);
    }
    GearDrag = nullptr;
    if (ItemDragToSlots* slots = GearDragToSlots.get()) {
        slots->setEnabled(true);
        slots->InitializeItem(loc); // its origin: the spot under the clock
    }
    _isPlacedUnderClock = true;
}

bool ClockTowerClockGear::CheckForRightPlacing() const {
    if (IsStaticGear) {
        return true;
    }
    const ItemDragToSlots* slots = GearDragToSlots.get();
    const DragSlot* slot = slots ? slots->curSlot() : nullptr;
    return slot && slot->slotID == slots->itemID;
}

void ClockTowerClockGear::Rotate(float angle, float time) {
    if (ItemDefDrag_2* drag = GearDrag.get()) {
        drag->enableInteraction(false);
    }
    if (ItemDragToSlots* slots = GearDragToSlots.get()) {
        slots->enableInteraction(false);
        slots->disableInteractionAtFinish = true;
    }
    _loopSeconds = time;
    _loopAngle = angle;
    // The old loop ends before the angles are read and a new one starts, so two tweens never turn
    // one gear.
    _turn.kill();
    const glm::vec3 euler = gameObject().transform().localEulerAngles();
    _turn = engine()
                .tweens()
                .rotateLocal(gameObject(), euler + glm::vec3(0.0f, 0.0f, angle), time,
                             plat::RotateMode::Beyond360)
                .setEase(plat::Ease::Linear)
                .setLoops(-1, plat::LoopType::Restart);
    for (const auto& h : GearsToRotate) {
        if (ClockTowerClockGear* g = h.get()) {
            // Meshed teeth pass at equal speed: 20 teeth driving 10 at 10 seconds a turn give
            // ratio 2, so the driven gear takes 5 seconds. Without the casts, 10 teeth driving 20
            // would give ratio 0.
            const float ratio = static_cast<float>(GearTeethCount) / static_cast<float>(g->GearTeethCount);
            g->Rotate(-angle, time / ratio);
        }
    }
}

} // namespace game
