/*
 * Keeps a pile as a list whose last entry is the top book. Adding a book switches off the old top,
 * sends the new one hopping to a place worked out from the pile's height, and switches it on;
 * removing one wakes the book beneath. The starting books go through the same path, with their
 * landing sounds held back by a flag that a timed routine clears.
 */
#include "locations/part2/library/BooksStack.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemInter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace game {

namespace {
// An item that may not be bound to its location yet gets its switch once it is.
void setInteraction(plat::GameObject* book, bool enable) {
    ItemInter* item = book ? book->getComponent<ItemInter>() : nullptr;
    if (!item) {
        return;
    }
    if (item->isInitialized()) {
        item->enableInteraction(enable);
        return;
    }
    plat::Handle<ItemInter> ref(item);
    item->onInitialized.add([ref, enable] {
        if (ref) {
            ref->enableInteraction(enable);
        }
    });
}
} // namespace

void BooksStack::onStarted() {
    startRoutine(start());
}

plat::Routine BooksStack::start() {
    ignoreStartPlaySound_ = true;
    books_.clear();
    for (const auto& book : initialSetOfBooks) {
        if (book) {
            addBook(*book);
        }
    }
    // A hop lasts 0.4 s and the flag stays up for 0.5 s, so the starting books land before sound
    // is allowed.
    co_await plat::WaitForSeconds{SILENT_START};
    ignoreStartPlaySound_ = false;
}

void BooksStack::addBook(plat::GameObject& book) {
    if (isFull()) {
        return;
    }
    if (!books_.empty()) {
        setInteraction(books_.back().get(), false);
    }
    books_.emplace_back(&book);
    const int count = static_cast<int>(books_.size());
    // The count includes the new book. With maxAmount 5, the first book lands at 0.2 of the way
    // from lowerPos to upperPos, the second at 0.4 and the fifth on upperPos itself.
    const float t = std::clamp(static_cast<float>(count) / static_cast<float>(maxAmount), 0.0f, 1.0f);
    const glm::vec2 target = lowerPos + (upperPos - lowerPos) * t;
    const float z = book.transform().localPosition().z;
    auto& tweens = engine().tweens();
    // An earlier hop still running would pull the book towards its old place.
    tweens.killTweensOf(book);
    plat::Handle<plat::SpriteRenderer> sr(book.getComponent<plat::SpriteRenderer>());
    if (sr) {
        sr->setSortingOrder(FLIGHT_ORDER);
    }
    plat::Handle<BooksStack> self(this);
    // Fixed now, because the pile may have grown or shrunk by the time the book lands.
    const int landedOrder = startSortOrder + count;
    tweens.jumpLocal(book, {target, z}, JUMP_POWER, 1, JUMP_DUR)
        .setEase(plat::Ease::Linear)
        .onComplete([self, sr, landedOrder] {
            if (sr) {
                sr->setSortingOrder(landedOrder);
            }
            if (self && !self->ignoreStartPlaySound_) {
                SoundManager::PlaySound(self->swipeClip, 1.0f);
            }
        });
    setInteraction(&book, true);
}

plat::GameObject* BooksStack::removeTopBook() {
    if (books_.empty()) {
        return nullptr;
    }
    // The caller gets null for an empty pile, and also when the top book's object no longer
    // exists.
    plat::GameObject* top = books_.back().get();
    books_.pop_back();
    if (!books_.empty()) {
        setInteraction(books_.back().get(), true);
    }
    return top;
}

plat::GameObject* BooksStack::getTopBook() const {
    return books_.empty() ? nullptr : books_.back().get();
}

bool BooksStack::hasStackBook(const plat::GameObject& book) const {
    return std::any_of(books_.begin(), books_.end(),
                       [&book](const auto& b) { return b && b->name() == book.name(); });
}

} // namespace game
