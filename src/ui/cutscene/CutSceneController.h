#pragma once

#include "data/SceneNames.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Color.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace plat {
class AudioSource;
class Button;
class Camera;
class GameObject;
class Image;
class SkeletonAnimation;
class SpriteRenderer;
class TextMesh;
} // namespace plat

namespace game {

class LoadingScreen;

// The intro, shown once before the main scene: a typed place and year, the door and the boy with
// the portal light, a black screen with a line of text, the town and the camera's travel to the
// sheriff. A skip, or the end, covers the screen in black and loads "MainScene".
class CutSceneController : public plat::Component {
public:
    static constexpr const char* kMainScene = SceneNames::MAIN;
    static constexpr const char* kIntroText = "Zivudar, 1990";

    plat::Handle<plat::Camera> cam;
    plat::Handle<plat::Image> darkOverlay;
    plat::Handle<plat::Button> skipButton;
    plat::Handle<LoadingScreen> loadingScreen;
    plat::Handle<plat::GameObject> outsideView;
    plat::Handle<plat::GameObject> doorFrame;
    plat::Handle<plat::SkeletonAnimation> tolvanAnim;
    plat::Handle<plat::SkeletonAnimation> doorAnim;
    plat::Handle<plat::SkeletonAnimation> birdsAnim;
    plat::Handle<plat::SpriteRenderer> textBlackScreen;
    plat::Handle<plat::SpriteRenderer> portalLight;
    plat::Handle<plat::GameObject> initIntroTextScreen;
    plat::Handle<plat::TextMesh> initIntroText;
    plat::Handle<plat::TextMesh> laterText;
    float camLowPos = 0.0f;
    float camRightPos = 0.0f;
    float doorStartScale = 0.3f;
    float camSheriffSize = 2.5f;
    glm::vec3 camSheriffPos{0.0f};
    plat::Color lightFinalColor = plat::Color::white();
    plat::Handle<plat::AudioSource> doorAudioSource;
    plat::Handle<plat::AudioSource> cameraMoveAudioSource;
    plat::Handle<plat::AudioSource> portalAudioSource;
    plat::AudioClipRef doorScaleSound;
    plat::AudioClipRef doorOpenSound;
    plat::AudioClipRef portalSound;
    plat::AudioClipRef cameraMoveSound;
    plat::AudioClipRef typewriterSound;
    // The light's material colour whose alpha fades it in.
    const std::string COLOR_KEY = "_Color";
    plat::TweenRef lightTween;
    const std::vector<char> introTextValue{kIntroText, kIntroText + 13};
    bool isFinishing = false;
    plat::RoutineHandle cutSceneCoroutine;

    void onStarted() override;
    void SkipClicked();
    void LoadScene();

    plat::Routine StartCutScene();
    plat::Routine TypeIntroTextMoving();
    plat::Routine StartMoving();
    plat::Routine ShowDoorAndTolvanAnimation();
    plat::Routine showTextBlackScreen();
    plat::Routine moveCameraToSheriff();
    plat::Routine FinishCutScene();

private:
    void setLightAlpha(float a);
    float lightAlpha() const;
    plat::Handle<plat::AudioSource> typewriter_;
};

} // namespace game
