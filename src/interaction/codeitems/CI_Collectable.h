#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>

namespace game {

class CodeItemFX;
class ItemDefClick;

// The code item of a code-item location: the finish of the click item on its object plays the
// code-item effect, then reports the item collected, once.
class CI_Collectable : public plat::Component {
public:
    std::function<void(CI_Collectable*)> OnItemCollected;
    plat::Handle<CodeItemFX> codeItemFX;

    ItemDefClick* defClicker() const { return defClicker_.get(); }
    int index() const { return index_; }
    bool isCollecting() const { return isCollecting_; }

    void init(int id, std::function<void(CI_Collectable*)> onCollectedCallback);
    void OnClicked();

private:
    plat::Handle<ItemDefClick> defClicker_;
    int index_ = 0;
    bool isBound_ = false;
    bool isCollecting_ = false; // a second finish of the click must not collect again
};

} // namespace game
