#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class ItemDefClick;
class ItemInter;
class PolaroidDrag;

// The instant camera's shot: over the right spot the photo to find comes out; anywhere else a
// spoilt photo drops away and the camera can be tried again.
class PolaroidControl : public plat::Component {
public:
    static constexpr float FLASH = 0.2f;
    static constexpr float PHOTO_OUT = 0.7f;
    static constexpr float DROP = 1.8f;
    static constexpr float ROCK = 0.2f;
    static constexpr float ROCK_ANGLE = 6.0f;

    plat::Handle<PolaroidDrag> polaroid;
    plat::Handle<ItemInter> photoCollect;
    plat::Handle<plat::GameObject> wrongPhotoSample;
    plat::Handle<plat::SpriteRenderer> shutterImage;
    plat::Handle<ItemDefClick> shutterButton;
    glm::vec2 wrongPhotoPosStart{0.0f};
    glm::vec2 wrongPhotoPosEnd{0.0f};
    glm::vec2 wrongPhotoPosBottom{0.0f};
    float targetScaleFactor = 1.0f;
    plat::AudioClipRef shutterClip;
    plat::Handle<plat::AudioSource> audioSource;

    bool rightPlaced() const { return isRightPlaced; }

    // Bound to the camera's drops outside and inside its spot, and to the shutter.
    void OnTouchUpWrong() { isRightPlaced = false; }
    void OnTouchUpRight() { isRightPlaced = true; }
    void OnShutterClicked();
    void TakeRightPhoto();
    void TakeWrongPhoto();

private:
    void enableCamera(bool enable);
    void dropWrongPhoto(plat::GameObject& photo);

    bool isRightPlaced = false;
};

} // namespace game
