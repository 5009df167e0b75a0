/*
 * Runs a chain that one swipe starts: the window slides open, the paper flies in along a path, and
 * its landing swaps the flying paper for the one to be found. Each stage starts the next from a
 * tween's completion, and only the last calls actionFinished.
 */
#include "locations/part2/mental_hospital/NewspaperControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace game {

void NewspaperControl::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    if (ItemDefClick* paper = newspaperFind.get()) {
        ntr_ = &paper->gameObject();
    }
    setShown(newspaperFind, false);
}

void NewspaperControl::swiped(SwipeDirection dir) {
    ItemInter::swiped(dir);
    plat::GameObject* w = window.get();
    if (opened_ || !w) {
        return;
    }
    // Set before the slide starts, so a second swipe during it can't start the chain again.
    opened_ = true;
    enableInteraction(false);
    plat::Handle<NewspaperControl> self(this);
    engine()
        .tweens()
        .moveLocalY(*w, windowOpenedPos, WINDOW_DURATION)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            if (self) {
                self->moveNewspaper();
            }
        });
}

void NewspaperControl::moveNewspaper() {
    SoundManager::PlaySound(paperWooshSound, 1.0f);
    plat::GameObject* paper = paperMove.get();
    plat::GameObject* target = ntr_.get();
    if (!paper || !target) {
        return;
    }
    // World positions of start and landing. With p at (10, 5) and n at (0, 0) the path runs
    // through (4, 4.8) and (1, 2) to (0, 0).
    const glm::vec3 p = paper->transform().position();
    const glm::vec3 n = target->transform().position();
    // In low over the sill, then up and round to where it lands.
    const std::vector<glm::vec3> points{
        {n.x + 0.4f * (p.x - n.x), p.y - 0.2f, 0.0f},
        {n.x + 0.1f * (p.x - n.x), n.y + 0.4f * (p.y - n.y), 0.0f},
        n,
    };
    auto& tweens = engine().tweens();
    tweens.path(*paper, points, PAPER_DURATION, plat::PathType::Linear, 10)
        .setDelay(PAPER_DELAY)
        .setEase(plat::Ease::Linear);
    // The turn to zero shares the path's delay and duration, so its completion also marks the end
    // of the flight.
    plat::Handle<NewspaperControl> self(this);
    tweens.rotate(*paper, glm::vec3(0.0f), PAPER_DURATION).setDelay(PAPER_DELAY).onComplete([self] {
        if (self) {
            self->paperLanded();
        }
    });
}

void NewspaperControl::paperLanded() {
    setShown(paperMove, false);
    setShown(newspaperFind, true);
    if (plat::GameObject* w = web.get()) {
        engine().tweens().shakeScale(*w, WEB_SHAKE_DURATION, {0.05f, 0.05f, 0.0f}, 6, 10.0f, true);
    }
    actionFinished();
}

} // namespace game
