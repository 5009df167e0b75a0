/*
 * Slides the drawer's documents out and in as swipes arrive from the BooksInteractor. A swipe down
 * or left puts the current document back and brings out the next, turning round at either end,
 * while other directions only put it back. ind_ and sign_ survive that, so the next pull brings
 * the same document out again.
 */
#include "locations/part2/fbi_storage/DocsControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemInter.h"
#include "locations/part2/fbi_storage/BooksInteractor.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void DocsControl::onStarted() {
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    restX_.clear();
    for (auto& b : books) {
        // A missing document still gets an entry, so restX_ stays in step with books.
        restX_.push_back(b ? b->transform().localPosition().x : 0.0f);
    }
    plat::Handle<DocsControl> self(this);
    if (BooksInteractor* drawer = booksInteractor.get()) {
        drawer->OnSwiped.add([self](SwipeDirection dir) {
            if (self) {
                self->swiped(dir);
            }
        });
    }
}

void DocsControl::swiped(SwipeDirection dir) {
    const int last = static_cast<int>(books.size()) - 1;
    if (last < 0) {
        return;
    }
    if (dir == SwipeDirection::down || dir == SwipeDirection::left) {
        if (!anyBookOut_) {
            move(ind_, true);
            anyBookOut_ = true;
            return;
        }
        move(ind_, false);
        // Three documents come out in the order 0, 1, 2, 1, 0, 1: the sign turns at index 2 and
        // again at index 0.
        ind_ += sign_;
        if (ind_ < 0 || ind_ > last) {
            ind_ = ind_ < 0 ? 0 : last; // a drawer of one document
        }
        move(ind_, true);
        if (ind_ == 0 || ind_ == last) {
            sign_ = -sign_;
        }
        return;
    }
    if (anyBookOut_) {
        move(ind_, false);
        anyBookOut_ = false;
    }
}

void DocsControl::move(int index, bool out) {
    plat::GameObject* doc = books[static_cast<std::size_t>(index)].get();
    if (!doc) {
        return;
    }
    SoundManager::shared().PlaySound(audioSource_.get(), swipeClip, false, 0.0f);
    auto& tweens = engine().tweens();
    tweens.killTweensOf(*doc);
    // To its place in or out of the drawer, so a swipe during a slide never pushes it too far.
    const float rest = restX_[static_cast<std::size_t>(index)];
    tweens.moveLocalX(*doc, out ? rest - moveShiftX : rest, MOVE_DUR);
    const auto& children = doc->transform().children();
    if (!children.empty()) {
        // Only the first child is looked at, so the item a document carries has to be that one.
        if (auto* item = children.front()->gameObject().getComponent<ItemInter>()) {
            item->enableInteraction(out);
        }
    }
}

} // namespace game
