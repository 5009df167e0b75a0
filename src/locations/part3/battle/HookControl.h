#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

class CamFocusData;
class CamFocuser;
class ItemDefDrag_2;
class ItemInter;
class ItemSafeBase;

// The lock of three symbol wheels on the sliding door: a click on its body zooms in and out,
// the right symbols open its shackle, the door slides away and the hook behind it can be taken,
// once the rope hangs for it.
class HookControl : public plat::Component {
public:
    static constexpr float FOCUS_DUR = 0.8f;
    static constexpr float SHACKLE_TIME = 0.8f;
    static constexpr float PAUSE = 0.3f;
    static constexpr float BACK_TIME = 1.0f;

    plat::Handle<ItemDefDrag_2> hook;
    plat::Handle<ItemInter> rope;
    plat::Handle<ItemSafeBase> safe;
    plat::Handle<CamFocusData> camFocusData;
    plat::Handle<plat::GameObject> door;
    plat::Handle<plat::GameObject> shackleOpened;
    plat::Handle<plat::GameObject> shackleClosed;
    glm::vec2 shackleClosedTopPos{0.0f};
    float doorOpenedPos = 0.0f;
    plat::AudioClipRef unlockSound;
    plat::AudioClipRef woodSlideSound;
    // The symbol of each wheel that opens the lock.
    std::vector<int> code;
    bool isSafeFocused = false;

    bool isUnlocked() const { return _unlocked; }
    bool isDoorOpen() const { return _doorOpen; }

    void onStarted() override;
    void OnSafeClicked();
    void OnSafeUnlocked();

private:
    plat::Routine unlock();
    void switchLock(bool body, bool wheels);

    plat::Handle<CamFocuser> camFocuser;
    bool _unlocked = false;
    bool _doorOpen = false;
};

} // namespace game
