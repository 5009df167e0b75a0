#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The quiver fills with the arrows strewn on the stairs; full, it can be taken.
class QuiverControl : public plat::Component {
public:
    std::vector<plat::Handle<ItemDefDrag_2>> _dragableArrows;
    plat::Handle<ItemDefClick> _collectableClickCatcher;

    void onStarted() override;
};

} // namespace game
