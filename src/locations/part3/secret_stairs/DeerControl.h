#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The deer on the landing takes its horns back; with the last one on, it can be taken.
class DeerControl : public plat::Component {
public:
    plat::Handle<ItemDefClick> _deer;
    std::vector<plat::Handle<ItemDefDrag_2>> _horns;

    void onStarted() override;
};

} // namespace game
