/*
 * Builds the intro's objects in code and hands them to a CutSceneController by filling its
 * handles, together with the camera targets, colours and sounds it works with. Small helpers make
 * the sprites, skeletons, world texts and clips. The camera comes first because the two text
 * screens are its children, and the controller next because later pieces are stored in it. Objects
 * for later shots are built, wired and then switched off; the controller switches them on when
 * their turn comes.
 */
#include "ui/cutscene/CutSceneBuilder.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/locale/Localization.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMesh.h"
#include "ui/cutscene/CutSceneController.h"
#include "ui/menus/CaptionButton.h"

namespace game {

namespace {

// Clip lengths of the intro's stand-in animations and sounds, in seconds.
constexpr float kBoyClip = 2.0f;
constexpr float kDoorClip = 1.2f;
constexpr float kBirdsClip = 2.5f;

// The position is relative to the parent. The picture gets a hundred times the given size, so the
// door frame of 3.2 by 4.8 has a sprite size of 320 by 480.
plat::SpriteRenderer& sprite(plat::Engine& e, const char* name, plat::GameObject* parent, const char* picture,
                             glm::vec2 size, glm::vec2 pos, plat::Color color, int order) {
    auto& go = e.createObject(name, parent);
    go.transform().setLocalPosition({pos, 0.0f});
    plat::Sprite s;
    s.name = name;
    s.picture = picture;
    s.size = size * 100.0f;
    s.color = color;
    auto& sr = go.addComponent<plat::SpriteRenderer>(s);
    sr.setSortingOrder(order);
    return sr;
}

// The data holds one clip of the given length. The controller plays it by name and waits for its
// duration, so the names "close" and "animation" must stay the same on both sides.
plat::SkeletonAnimation& skeleton(plat::GameObject& go, const char* clip, float duration, const char* picture,
                                  glm::vec2 size) {
    auto data = std::make_shared<plat::SkeletonData>();
    data->addAnimation(clip, duration);
    auto& sk = go.addComponent<plat::SkeletonAnimation>(data);
    sk.setPicture(picture);
    sk.setSize(size);
    return sk;
}

// The camera looks from z -10, so -0.1 puts the words just in front of their parent. Order 50
// keeps them above both black screens, which use 40 and 45.
plat::TextMesh& worldText(plat::Engine& e, const char* name, plat::GameObject& parent,
                          const std::string& words, float size) {
    auto& go = e.createObject(name, &parent);
    go.transform().setLocalPosition({0.0f, 0.0f, -0.1f});
    auto& text = go.addComponent<plat::TextMesh>();
    text.setText(words);
    text.setFontSize(size);
    text.setColor(plat::Color::white());
    text.setAlignment(plat::HorizontalAlignment::Center, plat::VerticalAlignment::Middle);
    text.setBoxSize({14.0f, 3.0f});
    text.setSortingOrder(50);
    return text;
}

// Without an audio system the clip is made directly with the same name and length, so the
// controller can still time the door's growth by its duration.
plat::AudioClipRef clip(plat::Engine& e, const char* name, float seconds) {
    if (auto* audio = e.findSystem<plat::AudioSystem>()) {
        audio->setClipDuration(name, seconds);
        return audio->clip(name);
    }
    return std::make_shared<plat::AudioClip>(name, seconds);
}

// The English line is used when there is no localization system or the table has no such entry.
std::string laterWords(plat::Engine& e) {
    if (auto* locale = e.findSystem<plat::Localization>()) {
        if (auto found = locale->getString("CutSceneTexts", "laterText")) {
            return *found;
        }
    }
    return "That night, the boy did not come home.";
}

} // namespace

void buildCutScene(plat::Engine& e) {
    auto& camGo = e.createObject("Main Camera");
    camGo.transform().setPosition({0.0f, 0.0f, -10.0f});
    auto& cam = camGo.addComponent<plat::Camera>();
    cam.setMain(true);
    cam.setClearsBackground(true);

    auto& controllerGo = e.createObject("CutSceneController");
    auto& c = controllerGo.addComponent<CutSceneController>();
    c.cam = &cam;
    c.camLowPos = -1.5f;
    c.camRightPos = 4.0f;
    c.doorStartScale = 0.3f;
    c.camSheriffSize = 2.5f;
    // The same x and y as the "Sheriff" sprite below, so the two have to move together. The z of
    // -10 keeps the camera at its starting depth.
    c.camSheriffPos = {6.2f, -2.2f, -10.0f};
    // The alpha, 0.85, is where the controller's fade of the portal light ends.
    c.lightFinalColor = {0.7f, 0.85f, 1.0f, 0.85f};
    c.doorScaleSound = clip(e, "introDoorScale", 1.0f);
    c.doorOpenSound = clip(e, "introDoorOpen", 0.8f);
    c.portalSound = clip(e, "introPortal", 2.0f);
    c.cameraMoveSound = clip(e, "introCameraMove", 4.0f);
    c.typewriterSound = clip(e, "introTypewriter", 3.0f);
    c.doorAudioSource = &controllerGo.addComponent<plat::AudioSource>();
    // The camera's sound has a source of its own because the controller fades that source's volume
    // at the end, which must not touch the door or the portal.
    auto& camSoundGo = e.createObject("CameraMoveSound", &controllerGo);
    c.cameraMoveAudioSource = &camSoundGo.addComponent<plat::AudioSource>();
    auto& portalSoundGo = e.createObject("PortalSound", &controllerGo);
    c.portalAudioSource = &portalSoundGo.addComponent<plat::AudioSource>();

    // The room of the first shot: a dark wall, the growing door frame with the door and the boy.
    sprite(e, "Wall", nullptr, "", {20.0f, 12.0f}, {0.0f, 0.0f}, {0.12f, 0.1f, 0.16f, 1.0f}, -10);
    // The light, the door and the boy are children of the frame, so growing or hiding the frame
    // does the same to them.
    auto& frame =
        sprite(e, "DoorFrame", nullptr, "", {3.2f, 4.8f}, {0.0f, 0.0f}, {0.35f, 0.24f, 0.16f, 1.0f}, 0);
    c.doorFrame = &frame.gameObject();
    auto& light = sprite(e, "PortalLight", &frame.gameObject(), "", {2.6f, 4.2f}, {0.0f, 0.0f},
                         {0.75f, 0.9f, 1.0f, 1.0f}, 1);
    // The light starts clear through its material colour, the same entry the controller fades, and
    // not through the sprite's colour.
    light.material().setColor(c.COLOR_KEY, {1.0f, 1.0f, 1.0f, 0.0f});
    c.portalLight = &light;
    auto& doorGo = e.createObject("Door", &frame.gameObject());
    c.doorAnim = &skeleton(doorGo, "close", kDoorClip, "\U0001F6AA", {2.6f, 4.2f});
    // Light 1, boy 2, door 3: the door is drawn over the boy, and the boy over the light.
    c.doorAnim->setSortingOrder(3);
    auto& boyGo = e.createObject("Tolvan", &frame.gameObject());
    boyGo.transform().setLocalPosition({0.0f, -1.0f, 0.0f});
    c.tolvanAnim = &skeleton(boyGo, "animation", kBoyClip, "\U0001F466", {1.8f, 1.8f});
    c.tolvanAnim->setSortingOrder(2);
    frame.gameObject().setActive(false);

    // The town, with the birds and the sheriff at its right end.
    auto& town = e.createObject("OutsideView");
    // The wall at order -10 is not switched off with the door frame; the larger sky at -5 covers
    // it once the town is shown.
    sprite(e, "Sky", &town, "", {30.0f, 16.0f}, {3.0f, 1.0f}, {0.55f, 0.75f, 0.95f, 1.0f}, -5);
    sprite(e, "Ground", &town, "", {30.0f, 5.0f}, {3.0f, -4.5f}, {0.45f, 0.65f, 0.35f, 1.0f}, -4);
    sprite(e, "Houses", &town, "\U0001F3D8\uFE0F", {6.0f, 6.0f}, {-2.0f, -0.5f}, plat::Color::white(), -3);
    sprite(e, "Church", &town, "\u26EA", {3.0f, 3.0f}, {3.0f, -1.5f}, plat::Color::white(), -3);
    sprite(e, "Sheriff", &town, "\U0001F920", {2.0f, 2.0f}, {6.2f, -2.2f}, plat::Color::white(), 0);
    auto& birdsGo = e.createObject("Birds", &town);
    birdsGo.transform().setLocalPosition({0.0f, 3.0f, 0.0f});
    c.birdsAnim = &skeleton(birdsGo, "animation", kBirdsClip, "\U0001F426", {1.2f, 1.2f});
    town.setActive(false);
    c.outsideView = &town;

    // The typed place and year on black.
    auto& introScreen =
        sprite(e, "IntroTextScreen", &camGo, "", {20.0f, 12.0f}, {0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, 40);
    // The helper leaves z at 0, the camera's own depth. Nine units ahead is world z -1, and as a
    // child of the camera the screen follows it.
    introScreen.transform().setLocalPosition({0.0f, 0.0f, 9.0f});
    c.initIntroTextScreen = &introScreen.gameObject();
    c.initIntroText = &worldText(e, "IntroText", introScreen.gameObject(), "", 0.9f);
    introScreen.gameObject().setActive(false);

    // The black screen with its line, faded in over the first shot.
    auto& black =
        sprite(e, "TextBlackScreen", &camGo, "", {20.0f, 12.0f}, {0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, 45);
    // Same depth as the intro screen. This one starts with alpha 0, and the controller fades it in
    // and out.
    black.transform().setLocalPosition({0.0f, 0.0f, 9.0f});
    c.textBlackScreen = &black;
    c.laterText = &worldText(e, "LaterText", black.gameObject(), laterWords(e), 0.6f);
    black.gameObject().setActive(false);

    // Over everything: the skip button and the black cover of the end.
    auto& canvasGo = e.createObject("Canvas");
    canvasGo.addComponent<plat::Canvas>();
    plat::Button& skip = CaptionButton::build(e, canvasGo, "SkipButton", "Skip", {220.0f, 100.0f});
    auto& skipRt = plat::RectTransform::of(skip.gameObject());
    // Both anchors are the bottom right corner, so the offset keeps the button 150 to the left and
    // 90 up from it at any canvas size.
    skipRt.setAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    skipRt.setAnchoredPosition({-150.0f, 90.0f});
    // The press goes through a handle, so it does nothing once the controller is gone.
    plat::Handle<CutSceneController> ref(&c);
    skip.onClick.add([ref] {
        if (ref) {
            ref->SkipClicked();
        }
    });
    c.skipButton = &skip;
    auto& coverGo = e.createObject("DarkOverlay", &canvasGo);
    auto& coverRt = plat::RectTransform::of(coverGo);
    // Anchors in opposite corners with a zero size delta stretch the cover over the whole canvas.
    coverRt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    coverRt.setSizeDelta({0.0f, 0.0f});
    auto& cover = coverGo.addComponent<plat::Image>();
    cover.setColor({0.0f, 0.0f, 0.0f, 1.0f});
    c.darkOverlay = &cover;
    coverGo.setActive(false);
}

} // namespace game
