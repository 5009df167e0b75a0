/*
 * Takes the birdhouse down from the tree and, once its parts are placed, back up. The click drops
 * it and swaps the whole house for the one on the ground; each placed part raises a counter, and
 * the last one starts a chain of shake, flight and swap to the collectable. Each tween's end
 * starts the next step.
 */
#include "locations/part3/reunion/BirdhouseControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

#include <fmt/format.h>

namespace game::Part_3::_13_Reunion {

void BirdhouseControl::OnBirdhouseClicked() {
    plat::GameObject* tree = birdhouseOnTree.get();
    if (!tree || _knockedDown) {
        return; // a second click while it falls would break it twice
    }
    _knockedDown = true;
    plat::Handle<BirdhouseControl> self(this);
    engine()
        .tweens()
        .moveLocal(*tree, glm::vec3(birdhouseGroundPos, 0.0f), 0.5f)
        .setEase(plat::Ease::InQuad)
        .onComplete([self] {
            if (!self) {
                return;
            }
            setShown(self->birdhouseOnTree, false);
            setShown(self->birdhouseOnGround, true);
            SoundManager::PlaySound(self->woodCrackSound, 1.0f);
        });
}

void BirdhouseControl::OnElementPlaced() {
    itemsCounter += 1;
    plat::Log::line(fmt::format("itemsCount: {}", itemsCount));
    // Equality starts the return on the fourth part alone; a fifth call would not start it again.
    if (itemsCounter == itemsCount) {
        houseBackOnTheTree();
    }
}

void BirdhouseControl::houseBackOnTheTree() {
    plat::GameObject* house = assembledHouse.get();
    if (!house) {
        return;
    }
    // The house gets this object as its parent first, so hiding miniGameObj cannot hide it along
    // with its children.
    house->transform().setParent(&transform(), true);
    setShown(miniGameObj, false);
    plat::Handle<BirdhouseControl> self(this);
    engine().tweens().shakeRotation(*house, 1.0f, {0.0f, 0.0f, 5.0f}, 7, 90.0f, true).onComplete([self] {
        plat::GameObject* h = self ? self->assembledHouse.get() : nullptr;
        plat::GameObject* spot = self ? self->assembledTreePos.get() : nullptr;
        if (!h || !spot) {
            return;
        }
        plat::TweenManager& tw = self->engine().tweens();
        // Scale and move both last 0.65 s, so the swap can hang on the move alone.
        tw.scale(*h, spot->transform().localScale(), 0.65f);
        tw.move(*h, spot->transform().position(), 0.65f).onComplete([self] {
            if (!self) {
                return;
            }
            setShown(self->houseCollectable, true);
            setShown(self->assembledHouse, false);
        });
    });
}

} // namespace game::Part_3::_13_Reunion
