#pragma once

#include "interaction/goals/DigitLockRules.h"
#include "interaction/goals/ItemSafeNumBtn.h"
#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/SceneEvent.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace game {

// The classroom safe: a click zooms it into a panel of digit buttons; the right code (the rules
// are DigitLockRules') zooms it back and opens the door.
class ItemSafe : public ItemInter {
public:
    static constexpr float MINIMIZE_DUR = 0.6f;
    static constexpr int MAX_DIGIT = 9;

    std::vector<plat::Handle<ItemSafeNumBtn>> btns; // in code order
    std::vector<int> password;
    plat::Handle<plat::GameObject> safePanel;
    glm::vec3 minPos{0.0f};
    glm::vec3 minScale{1.0f};
    glm::vec3 maxPos{0.0f};
    glm::vec3 maxScale{1.0f};
    plat::Handle<plat::SpriteRenderer> selfSR;
    plat::Handle<plat::SpriteRenderer> openedState;
    plat::Handle<plat::GameObject> darkBg;
    plat::Handle<plat::GameObject> outsideClick;
    plat::Handle<plat::GameObject> outsideClickBlocker;
    plat::Handle<plat::GameObject> safeClick;
    plat::SceneEvent<> safeUnlocked;
    plat::Handle<plat::AudioSource> safeCloseAudioSource;
    bool isAnimating = false;

    void Initialize(Location* loc) override;
    void setPassword(std::vector<int> pass);
    // Bound in the scene.
    void safeClickedMinimized();
    void outsideClicked();

private:
    void minimize(bool minimized);
    void numBtnClicked(int index);
    void enableButtons(bool enable);
    plat::Routine openSafe();

    std::optional<DigitLockRules> rules_;
};

} // namespace game
