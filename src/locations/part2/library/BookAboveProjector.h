#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;
class ItemInter;

// The projector on the top shelf: the ladder moved away frees the book lying on it, and the book
// moved away frees the projector.
class BookAboveProjector : public plat::Component {
public:
    plat::Handle<ItemInter> bookAboveProj;
    plat::Handle<ItemDefClick> projector;

    // Bound in the scene.
    void ladderMoved();
    void bookMoved();
};

} // namespace game
