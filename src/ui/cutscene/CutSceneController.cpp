/*
 * Plays the intro as a chain of coroutines: StartCutScene awaits the typed text, then StartMoving,
 * which awaits the door, the black screen and the camera's travel in turn. The normal end and the
 * skip button meet in FinishCutScene, which puts up the black cover and loads the main scene. They
 * share isFinishing: the finish sets it, while the typing loop and StartCutScene read it to stop
 * early. Object handles are mostly tested before use, so a missing piece drops its own step and
 * the rest goes on.
 */
#include "ui/cutscene/CutSceneController.h"

#include "core/sound/SoundManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextMesh.h"
#include "services/FirebaseControl.h"

#include <fmt/format.h>

namespace game {

namespace {
constexpr const char* kTag = "CUT__";

std::string colorText(plat::Color c) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}
} // namespace

void CutSceneController::onStarted() {
    cutSceneCoroutine = startRoutine(StartCutScene());
}

// Replaces the alpha and keeps the material's red, green and blue.
void CutSceneController::setLightAlpha(float a) {
    if (plat::SpriteRenderer* light = portalLight.get()) {
        light->material().setColor(COLOR_KEY, light->material().getColor(COLOR_KEY).withAlpha(a));
    }
}

float CutSceneController::lightAlpha() const {
    const plat::SpriteRenderer* light = portalLight.get();
    return light ? light->material().getColor(COLOR_KEY).a : 0.0f;
}

plat::Routine CutSceneController::StartCutScene() {
    if (darkOverlay) {
        darkOverlay->gameObject().setActive(false);
    }
    if (plat::SkeletonAnimation* door = doorAnim.get()) {
        door->setAnimation(0, "close", false);
        door->setTimeScale(0.0f); // the door waits on its first frame
    }
    co_await TypeIntroTextMoving();
    co_await StartMoving();
    // After a skip the finish already runs as a routine of its own, so this one leaves without
    // starting another.
    if (isFinishing) {
        co_return;
    }
    // This has to come before the delayed call below, which is made through the same tween manager
    // and could be killed with the rest.
    engine().tweens().killAll();
    plat::Handle<CutSceneController> self(this);
    // Ends every routine of this component, this one included: the finish runs from a new start.
    engine().tweens().delayedCall(gameObject(), 0.0f, [self] {
        if (self) {
            self->stopAllRoutines();
            self->startRoutine(self->FinishCutScene());
        }
    });
}

// With 13 characters at 0.2 s each, the typing takes 2.6 s; the pauses of 0.3 s before and 0.7 s
// after make it about 3.6 s.
plat::Routine CutSceneController::TypeIntroTextMoving() {
    if (plat::TextMesh* text = initIntroText.get()) {
        text->setText("");
        text->gameObject().setActive(true);
    }
    if (initIntroTextScreen) {
        initIntroTextScreen->setActive(true);
    }
    co_await plat::WaitForSeconds{0.3f};
    typewriter_ = SoundManager::PlaySound(typewriterSound, 1.0f);
    std::string typed;
    for (std::size_t i = 0; !isFinishing && i < introTextValue.size(); ++i) {
        // One char is added per step, so the text has to be plain ASCII: a character of several
        // bytes would show half finished.
        typed.push_back(introTextValue[i]);
        if (plat::TextMesh* text = initIntroText.get()) {
            text->setText(typed);
        }
        co_await plat::WaitForSeconds{0.2f};
    }
    // The builder's typewriter clip lasts 3 s and the typing 2.6 s, so the sound is cut here when
    // the last letter is out.
    if (plat::AudioSource* s = typewriter_.get(); s && s->isPlaying()) {
        s->stop();
    }
    co_await plat::WaitForSeconds{0.7f};
    if (initIntroTextScreen) {
        initIntroTextScreen->setActive(false);
    }
}

plat::Routine CutSceneController::StartMoving() {
    // The light must be clear before the frame is switched on, or it would show before its fade.
    setLightAlpha(0.0f);
    plat::Log::info(kTag, "ShowDoorAndTolvanAnimation");
    co_await ShowDoorAndTolvanAnimation();
    plat::Log::info(kTag, "showTextBlackScreen");
    co_await showTextBlackScreen();
    plat::Log::info(kTag, "moveCameraToSheriff");
    co_await moveCameraToSheriff();
}

plat::Routine CutSceneController::ShowDoorAndTolvanAnimation() {
    plat::TweenManager& tweens = engine().tweens();
    if (doorFrame) {
        doorFrame->setActive(true);
    }
    plat::Log::info(kTag, "ShowDoorAndTolvanAnimation 11111");
    SoundManager::PlaySound(doorScaleSound, 1.0f);
    if (doorFrame) {
        doorFrame->transform().setLocalScale(glm::vec3(doorStartScale));
    }
    co_await plat::WaitForSeconds{0.5f};
    if (doorFrame) {
        const float length = doorScaleSound ? doorScaleSound->duration() : 1.0f;
        // Not awaited: a 1 s clip gives 1.4 s of growth, and the boy starts 0.4 s into it, while
        // the frame is still growing.
        tweens.scale(*doorFrame, 1.0f, 1.4f * length).setEase(plat::Ease::OutSine);
    }
    co_await plat::WaitForSeconds{0.4f};

    // Stays zero without a boy, so the wait and the light's delay below shrink to nothing.
    float boyTime = 0.0f;
    if (plat::SkeletonAnimation* boy = tolvanAnim.get()) {
        boy->setAnimation(0, "animation", false);
        boyTime = boy->animationDuration("animation");
    }
    if (plat::SpriteRenderer* light = portalLight.get()) {
        plat::Handle<CutSceneController> self(this);
        // With the boy's 2 s clip the fade starts after 1 s and runs for 2 s, so it ends while the
        // door is closing. The portal sound is tied to the fade's start, not to this call.
        lightTween =
            tweens
                .alpha(
                    *light,
                    [self] {
                        return self ? self->portalLight->material().getColor(self->COLOR_KEY) : plat::Color{};
                    },
                    [self](const plat::Color& c) {
                        if (self) {
                            self->portalLight->material().setColor(self->COLOR_KEY, c);
                        }
                    },
                    lightFinalColor.a, 2.0f)
                .setDelay(boyTime * 0.5f)
                .onStart([self] {
                    if (self) {
                        SoundManager::shared().PlaySound(self->portalAudioSource.get(), self->portalSound,
                                                         false, 0.0f);
                    }
                });
    }
    co_await plat::WaitForSeconds{boyTime};

    plat::Log::info(kTag, "ShowDoorAndTolvanAnimation 22222");
    float doorTime = 0.0f;
    if (plat::SkeletonAnimation* door = doorAnim.get()) {
        door->gameObject().setActive(true);
        door->setAnimation(0, "close", false);
        // StartCutScene froze the door with a time scale of 0; without this it would stay on its
        // first frame.
        door->setTimeScale(1.0f);
        doorTime = door->animationDuration("close");
    }
    if (plat::AudioSource* source = doorAudioSource.get()) {
        source->setVolume(1.0f);
        SoundManager::shared().PlaySound(source, doorOpenSound, false, 0.7f * doorTime);
    }
    co_await plat::WaitForSeconds{doorTime};
    co_await plat::WaitForSeconds{2.0f};
    plat::Log::info(kTag, "ShowDoorAndTolvanAnimation 33333");
    co_await plat::WaitForSeconds{2.0f};
    if (portalLight) {
        portalLight->gameObject().setActive(false);
    }
}

plat::Routine CutSceneController::showTextBlackScreen() {
    plat::TweenManager& tweens = engine().tweens();
    plat::SpriteRenderer* black = textBlackScreen.get();
    if (!black) {
        co_return;
    }
    black->gameObject().setActive(true);
    if (laterText) {
        laterText->gameObject().transform().setLocalScale(glm::vec3(0.9f));
    }
    // The getter and setter hold a handle, so a tween step that comes after the renderer is gone
    // changes nothing.
    plat::Handle<plat::SpriteRenderer> blackRef(black);
    auto getter = [blackRef] { return blackRef ? blackRef->color() : plat::Color{}; };
    auto setter = [blackRef](const plat::Color& c) {
        if (blackRef) {
            blackRef->setColor(c);
        }
    };
    // Awaited, so the room is swapped for the town behind a fully black screen and the cut is not
    // seen.
    co_await tweens.alpha(*black, getter, setter, 1.0f, 0.2f);
    if (laterText) {
        // At 2.6 s this outlasts the 2.5 s pause below, so the line is still growing when it is
        // hidden.
        tweens.scale(laterText->gameObject(), 1.1f, 2.6f).setEase(plat::Ease::Linear);
    }
    if (doorFrame) {
        doorFrame->setActive(false);
    }
    if (outsideView) {
        outsideView->setActive(true);
    }
    co_await plat::WaitForSeconds{2.5f};
    if (laterText) {
        laterText->gameObject().setActive(false);
    }
    if (blackRef) {
        co_await tweens.alpha(*blackRef, getter, setter, 0.0f, 0.1f);
    }
}

plat::Routine CutSceneController::moveCameraToSheriff() {
    plat::TweenManager& tweens = engine().tweens();
    // Usually on already, but showTextBlackScreen returns before showing the town when it has no
    // black screen.
    if (outsideView) {
        outsideView->setActive(true);
    }
    SoundManager::shared().PlaySound(cameraMoveAudioSource.get(), cameraMoveSound, true, 0.3f);
    if (plat::SkeletonAnimation* birds = birdsAnim.get()) {
        birds->setAnimation(0, "animation", false);
        co_await plat::WaitForSeconds{birds->animationDuration("animation")};
    }
    plat::Camera* camera = cam.get();
    if (!camera) {
        co_return;
    }
    plat::GameObject& camGo = camera->gameObject();
    // Speed based, so 3.0 is units per second: from y 0 to -1.5 takes 0.5 s, and the later move
    // from x 0 to 4 about 1.3 s.
    co_await tweens.moveLocalY(camGo, camLowPos, 3.0f).setSpeedBased().setEase(plat::Ease::InOutSine);
    co_await plat::WaitForSeconds{0.5f};
    co_await tweens.moveLocalX(camGo, camRightPos, 3.0f).setSpeedBased().setEase(plat::Ease::InOutQuad);
    co_await plat::WaitForSeconds{0.5f};
    if (cam) {
        // Not awaited: the zoom runs beside the move below, and both take 1.5 s.
        tweens.orthoSize(*cam, camSheriffSize, 1.5f);
        co_await tweens.moveLocal(camGo, camSheriffPos, 1.5f).setEase(plat::Ease::InOutQuad);
    }
    if (plat::AudioSource* source = cameraMoveAudioSource.get()) {
        plat::Handle<plat::AudioSource> s(source);
        // The fade lasts as long as the wait after it. A shorter wait would let killAll in
        // StartCutScene cut it off.
        tweens.to<float>(
            *source, [s] { return s ? s->volume() : 0.0f; },
            [s](const float& v) {
                if (s) {
                    s->setVolume(v);
                }
            },
            0.0f, 1.0f);
    }
    co_await plat::WaitForSeconds{1.0f};
}

plat::Routine CutSceneController::FinishCutScene() {
    // Set before the first wait, so a StartCutScene still running after a skip finds it at its
    // next check.
    isFinishing = true;
    if (lightTween.isActive()) {
        lightTween.kill(false);
    }
    plat::Log::info(kTag, "LL_ 11111");
    co_await plat::NextFrame{};
    if (darkOverlay) {
        darkOverlay->gameObject().setActive(true);
        darkOverlay->setColor({0.0f, 0.0f, 0.0f, 1.0f});
    }
    if (skipButton) {
        skipButton->gameObject().setActive(false);
    }
    plat::Log::info(kTag, "LL_ 2222");
    co_await plat::NextFrame{};
    // The word logged tells whether the cover is missing: "False" means it is there.
    plat::Log::info(kTag, "LL_ 2222+++: {}", darkOverlay ? "False" : "True");
    const plat::Color color = darkOverlay ? darkOverlay->color() : plat::Color{};
    plat::Log::info(kTag, "LL_ 2222+++: {}", colorText(color));
    // With this wait, two frames pass between raising the cover and loading, so the black is up
    // before the scene changes.
    co_await plat::NextFrame{};
    plat::Log::info(kTag, "LL_ 2222----: {}", colorText(color));
    if (darkOverlay) {
        darkOverlay->setColor({0.0f, 0.0f, 0.0f, 1.0f});
    }
    plat::Log::info(kTag, "LL_ 3333");
    LoadScene();
}

void CutSceneController::LoadScene() {
    plat::Log::info(kTag, "StartLoad 222");
    engine().scenes().loadScene(kMainScene);
    plat::Log::info(kTag, "StartLoad 333");
}

// The Firebase state is just logged; the finish starts either way.
void CutSceneController::SkipClicked() {
    plat::Log::info(kTag, "SkipClicked FirebaseControl.shared.IsFirebaseReady(): {}",
                    FirebaseControl::IsFirebaseReady() ? "True" : "False");
    startRoutine(FinishCutScene());
}

} // namespace game
