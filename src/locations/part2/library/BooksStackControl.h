#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/Handle.h"

namespace game {

class BooksStack;

// The two piles on the reading table: a swipe right moves the top book from the left pile to the
// right one, a swipe left moves it back. The rocket poster is hidden among the books.
class BooksStackControl : public ItemInter {
public:
    plat::Handle<BooksStack> stackRight;
    plat::Handle<BooksStack> stackLeft;
    plat::Handle<plat::GameObject> rocketPoster;

    void swiped(SwipeDirection dir) override;
    // Bound in the scene.
    void posterCollected();
};

} // namespace game
