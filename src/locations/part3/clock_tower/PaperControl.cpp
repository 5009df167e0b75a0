/*
 * Counts the swipes on one detector and uses the count as an index: each swipe hides a falling
 * paper and shows the crumpled one at the same place in its list.
 */
#include "locations/part3/clock_tower/PaperControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/SceneRefs.h"

namespace game {

void PaperControl::onStarted() {
    if (ItemDefSwipe_2* swipe = _swipeDetector.get()) {
        swipe->disableInteractionAtFinish = false; // one swipe per paper
        plat::Handle<PaperControl> self(this);
        swipe->actionFinishedCallback.add([self] {
            if (self) {
                self->swiped();
            }
        });
    }
}

void PaperControl::swiped() {
    const auto i = static_cast<std::size_t>(_swipeIndex);
    // The lists are checked separately, so either may be shorter than the number of swipes; the
    // count goes up all the same.
    if (i < _dropingPapers.size()) {
        setShown(_dropingPapers[i], false);
    }
    if (i < _crumpledPapers.size()) {
        setShown(_crumpledPapers[i], true);
    }
    ++_swipeIndex;
    // Equality makes this run once, on the swipe that brings the count from 2 to 3.
    if (_swipeIndex == SWIPES_TO_FREE) {
        if (ItemDefSwipe_2* swipe = _swipeDetector.get()) {
            swipe->disableInteractionAtFinish = true;
        }
        if (ItemDefClick* paper = _findablePaper.get()) {
            paper->enableInteraction(true);
        }
    }
}

} // namespace game
