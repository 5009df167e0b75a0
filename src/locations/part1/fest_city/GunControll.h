#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/locale/LocalizedString.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/TextMesh.h"

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace game {

// The stall's gun panel: it slides up from the bottom of the screen; a finger on it moves the gun
// and its aim sideways across the gallery (the whole playable width maps onto the aim's range),
// and the release shoots at the aim. It shows the loaded shots and a duck icon per duck still to
// hit, dips out of sight to reload after a miss, and takes no shot while its recoil or a reload
// runs.
class GunControll : public plat::Component {
public:
    static constexpr float PANEL_MOVE_DUR = 0.5f;
    static constexpr float RECOIL_DUR = 0.2f;
    static constexpr float RECOIL_OUT_DUR = 0.06f;
    static constexpr float RECOIL_BACK_DUR = 0.14f;
    static constexpr float RELOAD_DELAY = 0.4f;

    plat::Handle<plat::GameObject> gun;
    plat::Handle<plat::GameObject> aim;
    std::vector<plat::Handle<plat::SpriteRenderer>> ducks;
    std::optional<plat::Sprite> duckActive;
    std::optional<plat::Sprite> duckPassive;
    plat::Handle<plat::TextMesh> bulletInfoText;
    float gunLeftPos = -1.0f;
    float gunRightPos = 1.0f;
    float aimLeftPos = -1.0f;
    float aimRightPos = 1.0f;
    float panelUpPos = 0.0f;
    float panelLowPos = -3.0f;
    plat::Handle<plat::TextMesh> missedText;
    plat::LocalizedString missedLabel; // its words, read in the language of the moment
    plat::AudioClipRef reloadSound;
    plat::AudioClipRef shotSound;
    // The world width, centred on the screen, that the finger sweeps to move the aim end to end.
    float playableWidth = 1.0f;
    float leftBordX = 0.0f;
    float rightBordX = 0.0f;
    float playableAreaWidth = 0.0f;
    glm::vec2 recoilPosDelta{0.0f, 0.1f};
    glm::vec3 recoilRotDelta{0.0f, 0.0f, 8.0f};

    std::function<bool(glm::vec2)> shotFiredCallback;
    std::function<void()> loadedCallback;
    std::function<void()> animFinishedCallback;

    bool isInitialized() const { return isInitialized_; }
    bool isReloading() const { return isReloading_; }
    plat::Collider2D* col() const { return col_.get(); }

    void onStarted() override;
    void initialize();
    void show();
    void hide();
    void loadGun(int ducksToShootCount);
    void reloadGun(int ducksToShootCount);
    void updateInfo(int curDucksCount, int totalDucksCount, int bulletCount);
    float getTOfMousePos() const;
    void updateAimPos(float normalT);
    void playRecoilAnim();
    void playMissedAnim();

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

private:
    void enableCol(bool on);
    void showAim(bool on);

    plat::Handle<plat::AudioSource> audioSource_;
    plat::Handle<plat::Collider2D> col_;
    plat::Handle<plat::Camera> camera_;
    bool isInitialized_ = false;
    bool isReloading_ = false;
    bool isRecoiling_ = false;
};

} // namespace game
