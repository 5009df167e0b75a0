#pragma once

#include "data/Sound.h"

namespace game {

// Location sounds shared by several locations (data asset "LocSFXData").
struct SFXData {
    plat::AudioClipRef paperCrumpledSound;
    plat::AudioClipRef doorOpen;
    plat::AudioClipRef shortCircuit;
    plat::AudioClipRef keyPick;
    plat::AudioClipRef portalOpenSound;
};

// Interface and common item sounds (data asset "UIAndCommonSounds").
struct SoundsData {
    plat::AudioClipRef mapIconUnlocked;
    SoundCommon found;
    SoundCommon wrongClicked;
    SoundCommon justClicked;
    SoundCommon swiped;
    SoundCommon itemPickBeforeDragSound;
    SoundCommon itemDropAfterDragSound;
    SoundLocation lockerOpen;
};

} // namespace game
