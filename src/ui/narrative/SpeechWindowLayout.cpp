/*
 * Builds a speech window in code and hands its parts to the window. The root is stretched over its
 * parent and holds an items object anchored to the bottom centre, and the figure, the two clouds
 * and the close button go under that object. Each cloud comes from the same helper, which returns
 * pointers that build then copies into the window's fields. Taps travel back through handles to
 * the window: a cloud calls narrativeButtonClicked and the close button calls hide. Each call
 * creates a new set of objects and points the window's fields at it.
 */
#include "ui/narrative/SpeechWindowLayout.h"

#include "platform/anim/SkeletonData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "ui/narrative/CharacterNarrative.h"

#include <memory>
#include <string>

namespace game {

namespace {

// Leaves the anchors alone, so the position counts from whatever anchors the object has by then.
plat::RectTransform& place(plat::GameObject& go, glm::vec2 position, glm::vec2 size) {
    auto& rect = plat::RectTransform::of(go);
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(position);
    return rect;
}

// Registers the figure's animations by name, each one second long, so that they can be played and
// timed by name.
std::shared_ptr<const plat::SkeletonData> figureData() {
    auto data = std::make_shared<plat::SkeletonData>();
    for (const char* name : {"1_idle", "1_speech", "2_idle", "2_speech", "idle", "idle_talk"}) {
        data->addAnimation(name, 1.0f);
    }
    return data;
}

constexpr plat::Color kCloudColor{1.0f, 0.98f, 0.92f, 1.0f}; // paper, under black letters

// What buildCloud made, for wiring into the window. The pointers own nothing: the objects belong
// to the scene.
struct Cloud {
    plat::Image* cloud;
    plat::Text* text;
    plat::Text* fitter;
    plat::RectTransform* arrow;
};

// Makes one cloud, centred on at. The two texts are children of parent, beside the cloud and not
// inside it, so hiding the cloud does not hide its text and the two have to be switched together.
// The arrow is a child of the cloud and is placed relative to it.
Cloud buildCloud(CharacterNarrative& window, plat::GameObject& parent, const std::string& name, glm::vec2 at,
                 glm::vec2 size) {
    plat::Engine& e = window.engine();
    auto& cloudObject = e.createObject("Cloud" + name, &parent);
    place(cloudObject, at, size);
    auto& image = cloudObject.addComponent<plat::Image>();
    image.setSprite("speech_cloud_" + name);
    image.setColor(kCloudColor);
    // A quarter of the height: 70 for the dialog cloud of 280, 80 for the monolog cloud of 320.
    image.setCornerRadius(size.y * 0.25f);
    auto& button = cloudObject.addComponent<plat::Button>();
    // Captured as a handle, so a tap that comes after the window is gone does nothing.
    plat::Handle<CharacterNarrative> self(&window);
    button.onClick.add([self] {
        if (self) {
            self->narrativeButtonClicked();
        }
    });

    // Shared by the message and its sizing copy, so both have the same box, wrapping and
    // alignment. A size found on the copy is therefore valid for the message.
    auto makeText = [&](const std::string& textName) -> plat::Text& {
        auto& go = e.createObject(textName, &parent);
        // Smaller than the cloud by 80 across and 60 down: a cloud of 1000 by 280 gets a text box
        // of 920 by 220.
        place(go, at, size - glm::vec2(80.0f, 60.0f));
        auto& text = go.addComponent<plat::Text>();
        text.setRaycastTarget(false); // the cloud under it takes the touch
        text.setRichText(false);      // typing counts the units of the text as written
        text.setWrap(true);
        text.setColor(plat::Color::black());
        text.setAlignment(plat::HorizontalAlignment::Left, plat::VerticalAlignment::Middle);
        text.setFontSize(40.0f);
        return text;
    };
    plat::Text& message = makeText("Message" + name + "Text");
    plat::Text& fitter = makeText("Tmp" + name + "FontSizeFitter");
    // The copy alone picks its own size, between 18 and 40, while the message keeps the size it is
    // given. It stays inactive so that it is not seen over the message.
    fitter.setBestFit(true, 18.0f, 40.0f);
    fitter.gameObject().setActive(false);

    auto& arrowObject = e.createObject("Arrow" + name, &cloudObject);
    // Near the lower right corner, measured from the cloud's centre: (450, -110) for the dialog
    // cloud of 1000 by 280, (600, -130) for the monolog cloud of 1300 by 320.
    auto& arrowRect = place(arrowObject, {size.x * 0.5f - 50.0f, -size.y * 0.5f + 30.0f}, {36.0f, 36.0f});
    auto& arrowImage = arrowObject.addComponent<plat::Image>();
    arrowImage.setSprite("speech_arrow");
    arrowImage.setPicture("\U0001F53D"); // tap on: a downward button
    arrowImage.setRaycastTarget(false);
    return {&image, &message, &fitter, &arrowRect};
}

} // namespace

void SpeechWindowLayout::build(CharacterNarrative& window) {
    plat::Engine& e = window.engine();
    plat::Engine::Batch batch(e);
    plat::GameObject& root = window.gameObject();
    // A window already placed under a canvas uses that one; only a window without one gets its
    // own.
    if (!root.getComponentInParent<plat::Canvas>()) {
        root.addComponent<plat::Canvas>();
    }
    // Anchors on opposite corners with a zero size delta make the root exactly as large as its
    // parent.
    plat::RectTransform::of(root).setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    plat::RectTransform::of(root).setSizeDelta({0.0f, 0.0f});

    auto& items = e.createObject("ItemsParent", &root);
    auto& itemsRect = plat::RectTransform::of(items);
    // Bottom centre, so the 220 below is a height above the root's lower edge on a screen of any
    // size.
    itemsRect.setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    place(items, {0.0f, 220.0f}, {1800.0f, 400.0f});
    window.itemsParent = &items;

    auto& figureObject = e.createObject("Figure", &items);
    place(figureObject, {-720.0f, 0.0f}, {320.0f, 400.0f});
    auto& figure = figureObject.addComponent<plat::SkeletonAnimation>(figureData());
    figure.setScreenSpace(true);
    figure.setSize({320.0f, 400.0f});
    figure.setPicture("\U0001F920"); // the sheriff
    window.sheriffAnim = &figure;

    const Cloud dialog = buildCloud(window, items, "Dialog", {-60.0f, 40.0f}, {1000.0f, 280.0f});
    const Cloud monolog = buildCloud(window, items, "Monolog", {80.0f, 40.0f}, {1300.0f, 320.0f});
    window.cloudDialog = dialog.cloud;
    window.messageDialogText = dialog.text;
    window.tmpDialogFontSizeFitter = dialog.fitter;
    window.arrowDialog = dialog.arrow;
    // Read after the arrow is placed, so it holds the resting height, -110 here, to which a moved
    // arrow can return.
    window.arrowDialogOriginY = dialog.arrow->anchoredPosition().y;
    window.cloudMonolog = monolog.cloud;
    window.messageMonologText = monolog.text;
    window.tmpMonologFontSizeFitter = monolog.fitter;
    window.arrowMonolog = monolog.arrow;
    window.arrowMonologOriginY = monolog.arrow->anchoredPosition().y;

    auto& closeObject = e.createObject("CloseButton", &items);
    place(closeObject, {760.0f, 190.0f}, {80.0f, 80.0f});
    auto& closeImage = closeObject.addComponent<plat::Image>();
    closeImage.setSprite("speech_close");
    closeImage.setPicture("\u274C"); // a cross
    auto& close = closeObject.addComponent<plat::Button>();
    plat::Handle<CharacterNarrative> self(&window);
    close.onClick.add([self] {
        if (self) {
            self->hide();
        }
    });
    window.closeButton = &close;

    window.dialogsTextTyping = &root.addComponent<DialogsTextTyping>();
}

} // namespace game
