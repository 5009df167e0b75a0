#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
class SpriteRenderer;
} // namespace plat

namespace game {

class ItemDefClick;
class ItemDefDrag_2;
class ItemInter;

// The vase with the camera inside: the hammer breaks it, the brush scrubs the dust off the camera.
// The hammer and the brush each lie under something that must be moved first.
class CameraControl : public plat::Component {
public:
    static constexpr float DUST_FADE_LENGTHS = 5.0f;
    static constexpr float BRUSH_ANGLE = -120.0f;
    static constexpr int BRUSH_STROKES = 5;

    plat::Handle<ItemDefClick> cam;
    plat::Handle<ItemInter> hammer;
    plat::Handle<ItemDefDrag_2> brush;
    plat::Handle<plat::GameObject> brushAnimated;
    plat::Handle<plat::GameObject> vase;
    plat::Handle<plat::GameObject> vaseBroken;
    plat::Handle<plat::SpriteRenderer> cameraDust;
    plat::AudioClipRef dustCleaningSound;

    bool isHammerPlaced() const { return isHammerPlaced_; }
    bool isCameraAvailable() const { return isCameraAvailable_; }

    void onStarted() override;
    // Bound in the scene.
    void rock1Moved();
    void rock2Moved();
    void hummerAboveHummerMoved();
    void hummerAboveBrushMoved();
    void hammerPlaced();
    void brushPlaced();
    void brushAnimFinished();

private:
    void enableCamera();
    static void wake(ItemInter* item);

    bool isHammerPlaced_ = false;
    bool isCameraAvailable_ = false;
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
