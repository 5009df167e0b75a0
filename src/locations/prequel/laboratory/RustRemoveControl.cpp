/*
 * Plays the rust removal once the remover is placed: it moves to the spill spot, tilts with the
 * liquid showing, and vanishes, after which the bottle accepts interaction. The rust fades on a
 * separate timer that runs beside the spill routine.
 */
#include "locations/prequel/laboratory/RustRemoveControl.h"

#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void RustRemoveControl::onStarted() {
    if (plat::GameObject* l = liquidLine.get()) {
        l->setActive(false);
    }
}

void RustRemoveControl::rustRemoverPlaced() {
    plat::GameObject* remover = rustRemover.get();
    plat::GameObject* liquid = liquidLine.get();
    if (!remover || !liquid) {
        return;
    }
    liquid->setActive(true);
    remover->transform().setLocalPosition({removerSpillPos, 0.0f});
    // Needs the remover already moved: the liquid copies its world position, which works even if
    // the two have different parents.
    liquid->transform().setPosition(remover->transform().position());
    startRoutine(spill());
    if (plat::SpriteRenderer* r = rust.get()) {
        plat::Handle<plat::SpriteRenderer> ref(r);
        // Runs beside spill: the rust fades from 0.5 s to 2.0 s, while the tilt ends at about 1.8
        // s.
        engine().tweens().delayedCall(*r, 0.5f, [ref] {
            if (ref) {
                fade(*ref, 0.0f, 1.5f);
            }
        });
    }
}

plat::Routine RustRemoveControl::spill() {
    co_await plat::WaitForSeconds{0.3f};
    if (plat::GameObject* remover = rustRemover.get()) {
        const glm::vec3 euler = remover->transform().localEulerAngles();
        // The tilt is added to the current angles, so a remover resting at 10 degrees with a
        // rotation of 90 ends at 100.
        co_await engine().tweens().rotateLocal(*remover, euler + glm::vec3(0.0f, 0.0f, removerSpillRotation),
                                               1.5f);
    }
    for (plat::GameObject* o : {liquidLine.get(), rustRemover.get()}) {
        if (o) {
            o->setActive(false);
        }
    }
    if (ItemDefDrag_2* bottle = bottle_5.get()) {
        bottle->enableInteraction(true);
    }
}

} // namespace game
