/*
 * Turns left and right swipes into moves of a single book between the two piles, leaving heights,
 * hops and touch switches to BooksStack.
 */
#include "locations/part2/library/BooksStackControl.h"

#include "locations/part2/library/BooksStack.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {
void moveBook(BooksStack* from, BooksStack* to) {
    // Tested before the book is taken off: addBook ignores a book when its pile is full, so one
    // removed first would end up in neither pile.
    if (!from || !to || from->isEmpty() || to->isFull()) {
        return;
    }
    if (plat::GameObject* book = from->removeTopBook()) {
        to->addBook(*book);
    }
}
} // namespace

void BooksStackControl::swiped(SwipeDirection dir) {
    ItemInter::swiped(dir);
    if (dir == SwipeDirection::right) {
        moveBook(stackLeft.get(), stackRight.get());
    } else if (dir == SwipeDirection::left) {
        moveBook(stackRight.get(), stackLeft.get());
    }
}

void BooksStackControl::posterCollected() {
    const plat::GameObject* poster = rocketPoster.get();
    if (!poster) {
        return;
    }
    for (BooksStack* stack : {stackRight.get(), stackLeft.get()}) {
        if (stack && stack->hasStackBook(*poster)) {
            stack->removeTopBook();
        }
    }
}

} // namespace game
