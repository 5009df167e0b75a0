#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class GameObject;
class SpriteRenderer;
} // namespace plat

namespace game {

class ItemDefDrag_2;
class ItemScissors;

// The grass over the bell: each cut of the scissors fades one patch; with n patches there are
// n - 1 cuts, the last patch stays, and the bell can be taken after the last cut.
class BellControl : public plat::Component {
public:
    static constexpr float dur = 2.0f;

    plat::Handle<ItemDefDrag_2> bell;
    plat::Handle<ItemScissors> scissors;
    std::vector<plat::Handle<plat::SpriteRenderer>> grasses;
    plat::Handle<plat::GameObject> startPos;
    plat::Handle<plat::GameObject> endPos;

    int cuts() const { return index_; }

    void onStarted() override;

private:
    void animStarted();
    void animEnded();
    bool canCut() const { return index_ + 1 < static_cast<int>(grasses.size()); }

    int index_ = 0;
};

} // namespace game
