#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace game {

class ItemSafe;

// The riddle paper that gives the safe its code: opened to read, closed again; once the safe is
// open only its plain side is left.
class ItemCodePaper : public plat::Component {
public:
    static const std::vector<int>& code();

    plat::Handle<ItemSafe> safe;
    plat::Handle<plat::GameObject> paperCode;
    plat::Handle<plat::GameObject> paperEmpty;
    bool isSafeUnlocked = false;

    void onStarted() override;
    // Bound in the scene.
    void paperEmptyClicked() { showCode(true); }
    void paperCodeClicked() { showCode(false); }
    void safeUnlocked();

private:
    void showCode(bool show);
};

} // namespace game
