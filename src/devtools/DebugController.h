#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Toggle.h"

namespace game {

// The hidden debug panel: every 7th tap on the hidden button opens it (and turns debugging on),
// the next tap closes it. Its switches draw placing areas and colliders.
class DebugController : public plat::Component {
public:
    static constexpr int kTapsToOpen = 7;

    plat::Handle<plat::Toggle> showAreaToggle;
    plat::Handle<plat::Toggle> showColliderToggle;
    plat::Handle<plat::GameObject> panel; // the panel's object; its own when unset
    int clickOnToDebugCounter = 0;

    void OnDebugConsoleBtnClicked();
    void UpdateDebugPanel();
    void ResetState();
    void OnDrawAreaSelected(bool on);
    void OnShowCollidersSelected(bool on);
};

} // namespace game
