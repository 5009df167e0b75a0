#pragma once

#include "data/Sound.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

#include <optional>

namespace plat {
class SkeletonAnimation;
class SpriteRenderer;
} // namespace plat

namespace game {

class CamFocusData;
class CamFocuser;
class GirlControl_NYLivingroom;
class ItemDefClick;

// The goal scene: the tree flashes, a gift box grows under it and, opened, brings the old man;
// the camera visits him and comes back, and a click on the room ends the location.
class ClueControl_NYLivingroom : public plat::Component {
public:
    enum class OldManAnimNames { happy_idle5 = 0, happy_idle4 = 1, happy_idle3 = 2 };
    static const char* nameOf(OldManAnimNames n);

    static constexpr float LIGHTS_STEP = 0.2f;
    static constexpr float BOX_DELAY = 1.5f;
    static constexpr float BOX_GROW = 0.85f;
    static constexpr float DARK_IN = 1.2f;
    static constexpr float DARK_OUT = 0.6f;
    static constexpr float CAMERA_BACK = 3.0f;

    plat::Handle<plat::SpriteRenderer> _treeLights;
    plat::Handle<ItemDefClick> _box;
    plat::Handle<GirlControl_NYLivingroom> _girl;
    plat::Handle<plat::SkeletonAnimation> _oldMan;
    plat::Handle<CamFocusData> _cameraTargetInitial;
    plat::Handle<CamFocusData> _cameraTargetForMan;
    plat::Handle<ItemDefClick> _locBg;
    plat::Handle<plat::SpriteRenderer> _blackBg;
    plat::AudioClipRef _boxAppearSound;
    plat::AudioClipRef _oldManHoHoHo;
    std::optional<SoundLocation> _christmasMusic;

    plat::Action<> OnClueComplete;

    void onStarted() override;
    void onDestroyed() override;

    void EnableClue();
    void RegisterOnBoxClicked();

private:
    void cameraTo(const CamFocusData* target, std::function<void()> then);
    plat::Routine OldManVisit();

    plat::Handle<CamFocuser> _camFocuser;
    plat::TweenRef _treeLightAnimation;
    plat::TweenRef _musicTween;
    bool _boxOpened = false;
};

} // namespace game
