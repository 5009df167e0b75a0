#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;
class ItemDefSwipe_2;

// The poster over the clue: once the goal is on it wiggles until swiped away, and a click on the
// paper behind it completes the clue.
class CluePaper_StoreInside : public plat::Component {
public:
    plat::Handle<ItemDefSwipe_2> _poster;
    plat::Handle<ItemDefClick> FF_poster;
    plat::Action<> OnClueComplete;

    void EnableClue();
};

} // namespace game
