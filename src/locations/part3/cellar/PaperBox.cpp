/*
 * Counts swipes with paperIndex and sends one paper per swipe to the matching entry in papersDest.
 * The base class is told of the finish only on the last paper, so the earlier swipes leave the box
 * open for more.
 */
#include "locations/part3/cellar/PaperBox.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void PaperBox::actionFinished() {
    const int count = static_cast<int>(papers.size());
    // Swipes after the last paper do nothing, and neither do swipes on a box with no papers.
    if (paperIndex >= count) {
        return;
    }
    playActionFinishedSound();
    JumpPaper();
    // Advanced after the jump, because JumpPaper() reads paperIndex to pick the paper.
    paperIndex += 1;
    if (paperIndex == count) {
        ItemDefSwipe_2::actionFinished();
    }
}

void PaperBox::JumpPaper() {
    const std::size_t i = static_cast<std::size_t>(paperIndex);
    // Without a matching target the paper stays where it is, but the swipe still counts.
    if (i >= papers.size() || i >= papersDest.size()) {
        return;
    }
    plat::SpriteRenderer* paper = papers[i].get();
    plat::SpriteRenderer* dest = papersDest[i].get();
    if (!paper || !dest) {
        return;
    }
    plat::GameObject& go = paper->gameObject();
    const plat::Transform& to = dest->transform();
    auto& tweens = engine().tweens();
    tweens.jumpLocal(go, to.localPosition(), jumpValue, 1, JUMP_DUR);
    tweens.scale(go, to.localScale(), JUMP_DUR);
    tweens.rotateLocal(go, to.localEulerAngles(), JUMP_DUR);
    startRoutine(OnPaperMoveUpdate(papers[i], papersDest[i]));
}

plat::Routine PaperBox::OnPaperMoveUpdate(plat::Handle<plat::SpriteRenderer> paper,
                                          plat::Handle<plat::SpriteRenderer> dest) {
    // Over the box's edge it goes in front of what it lands on.
    co_await plat::WaitForSeconds{changeLayerPercentPos * JUMP_DUR};
    plat::SpriteRenderer* p = paper.get();
    plat::SpriteRenderer* d = dest.get();
    if (p && d) {
        p->setSortingLayerName(d->sortingLayerName());
        p->setSortingOrder(d->sortingOrder());
    }
}

} // namespace game
