#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>

namespace plat {
class GameObject;
}

namespace game {

class CamFocusData;
class CamFocuser;
class ClickCatcher;
class ItemSafeBase;

// The three-digit safe: the triangle and the hexagon in their places make it clickable, a click
// zooms onto its buttons, and the code turns the lock wheel and opens it.
class SafeCodeControl : public plat::Component {
public:
    static constexpr std::array<int, 3> PASSWORD{8, 1, 9};
    static constexpr int MAX_DIGIT = 9;
    static constexpr float ZOOM_BACK_DUR = 1.0f;
    static constexpr float OPENED_ZOOM_BACK_DELAY = 0.55f;
    static constexpr float OPENED_ZOOM_BACK_DUR = 1.3f;

    plat::Handle<ItemSafeBase> safe;
    plat::Handle<plat::GameObject> safeLock;
    plat::Handle<ClickCatcher> outsideClicker;
    plat::Handle<CamFocusData> camFocusData;

    bool isTrianglePlaced() const { return isTrianglePlaced_; }
    bool isHexagonPlaced() const { return isHexagonPlaced_; }
    bool isUnlocked() const { return isUnlocked_; }

    void onStarted() override;
    // Bound in the scene.
    void safeClicked();
    void safeOutsideClicked();
    void safeUnlocked();
    void trianglePlaced();
    void hexagonPlaced();

private:
    void shapePlaced();
    plat::Routine openAndZoomBack();

    plat::Handle<CamFocuser> camFocuser_;
    bool isTrianglePlaced_ = false;
    bool isHexagonPlaced_ = false;
    bool isUnlocked_ = false;
};

} // namespace game
