/*
 * Builds a speech cloud's objects under a holder and stores handles to them in the holder and its
 * clouds. The typed cloud is made on each build, the voiced one only when the holder has none, and
 * the touch collider only when the holder's object has none. The voiced cloud's collider, gesture
 * detector and scroll share one object, because the scroll looks for its detector there.
 */
#include "ui/narrative/NarrativeCloudLayout.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "ui/narrative/NarrativeCloud.h"
#include "ui/narrative/NarrativeCloudGestureDetector.h"

#include <string>

namespace game {

namespace {
// Sizes are in the scene's units; the placeholder sprites take them times 100, so this cloud asks
// for a 300 by 160 sprite.
constexpr glm::vec2 kCloudSize{3.0f, 1.6f};
constexpr glm::vec2 kTextBox{2.6f, 1.2f};
// The voiced cloud's text leaves room for its scroll bar on the right; the margin around the
// scroll area is the cloud's own touch area, which closes it.
constexpr glm::vec2 kVoicedTextBox{2.3f, 1.1f};
// A box 2.3 wide centred at -0.15 spans -1.3 to 1.0. The bar at 1.2 is 0.08 wide and starts at
// 1.16, so it stays clear of the text.
constexpr glm::vec2 kVoicedTextAt{-0.15f, 0.0f};
constexpr float kBarX = 1.2f;
// How far the pointer's centre goes up or down from the bar's centre. The pointer is 0.2 high, so
// at 0.45 its edge is at 0.55, just the end of the 1.1 high bar. Change the three sizes together.
constexpr float kPointerTravel = 0.45f;

// Each corner graphic is as large as the whole cloud and sits at its centre, so the corners are
// alternatives: only the one made with on set starts visible.
plat::SpriteRenderer* corner(plat::Engine& e, plat::GameObject& parent, const char* name, bool on) {
    auto& go = e.createObject(name, &parent);
    auto& sprite = go.addComponent<plat::SpriteRenderer>(
        plat::Sprite::placeholder(std::string("speech_cloud_") + name, kCloudSize * 100.0f));
    go.setActive(on);
    return &sprite;
}

// The order decides what covers what in the voiced cloud: text 1, bar 2, pointer 3.
plat::SpriteRenderer& box(plat::Engine& e, plat::GameObject& parent, const char* name, glm::vec2 at,
                          glm::vec2 size, plat::Color color, int order) {
    auto& go = e.createObject(name, &parent);
    go.transform().setLocalPosition({at, 0.0f});
    plat::Sprite sprite = plat::Sprite::placeholder(name, size * 100.0f);
    sprite.color = color;
    auto& sr = go.addComponent<plat::SpriteRenderer>(sprite);
    sr.setSortingOrder(order);
    return sr;
}

void buildVoiced(plat::Engine& e, NarrativeCloud& holder) {
    auto& cloudObject = e.createObject("NarrativeCloud_Scrollable", &holder.gameObject());
    auto& cloud = cloudObject.addComponent<NarrativeCloud_Scrollable>();
    cloud._rightUp = corner(e, cloudObject, "RightUp", true);
    cloud._leftUp = corner(e, cloudObject, "LeftUp", false);
    cloud._leftDown = corner(e, cloudObject, "LeftDown", false);
    cloud._rightDown = corner(e, cloudObject, "RightDown", false);

    // The text climbs inside a mask of its box.
    auto& maskObject = e.createObject("TextMask", &cloudObject);
    // The mask is a sibling of the text, not its parent or child, so it stays in place while
    // scrolling moves the text.
    maskObject.transform().setLocalPosition({kVoicedTextAt, 0.0f});
    maskObject.addComponent<plat::SpriteMask>().setSize(kVoicedTextBox);
    auto& textObject = e.createObject("MessageText", &cloudObject);
    textObject.transform().setLocalPosition({kVoicedTextAt, 0.0f});
    auto& text = textObject.addComponent<plat::TextMesh>();
    text.setBoxSize(kVoicedTextBox);
    text.setFontSize(0.26f);
    text.setColor(plat::Color::black());
    text.setRichText(true); // the reveal hides the rest of the line with a colour tag
    text.setAlignment(plat::HorizontalAlignment::Left, plat::VerticalAlignment::Top);
    text.setMaskInteraction(plat::MaskInteraction::VisibleInsideMask);
    text.setSortingOrder(1);
    cloud._text = &text;

    // The scroll area over the text takes the finger; it stands before the cloud's touch area.
    auto& area = cloudObject.addComponent<plat::BoxCollider2D>();
    // Inside the 3.0 by 1.6 cloud this leaves a margin of 0.2 on the left, 0.5 on the right and
    // 0.25 above and below.
    area.setSize(kVoicedTextBox);
    area.setOffset(kVoicedTextAt);
    cloudObject.addComponent<NarrativeCloudGestureDetector>();
    auto& scroll = cloudObject.addComponent<NarrativeCloud_Scroll>();
    scroll._text = &text;

    plat::SpriteRenderer& bar = box(e, cloudObject, "ScrollBar", {kBarX, 0.0f}, {0.08f, kVoicedTextBox.y},
                                    {0.55f, 0.45f, 0.35f, 1.0f}, 2);
    // As a child of the bar the pointer is placed relative to it, and hiding the bar hides the
    // pointer too.
    plat::SpriteRenderer& pointer = box(e, bar.gameObject(), "Pointer", {0.0f, kPointerTravel}, {0.16f, 0.2f},
                                        {0.2f, 0.15f, 0.1f, 1.0f}, 3);
    scroll._scrollBg = &bar.gameObject();
    scroll._scrollPointer = &pointer.gameObject();
    // The pointer goes down from 0.45 to -0.45 while the text moves up.
    scroll._startPointerYPos = kPointerTravel;
    scroll._endPointerYPos = -kPointerTravel;
    cloud._scroll = &scroll;

    cloudObject.setActive(false);
    holder._narrativeCloudScrollable = &cloud;
}

} // namespace

void NarrativeCloudLayout::build(NarrativeCloud& holder) {
    plat::Engine& e = holder.engine();
    // Lives until build returns, so it also spans the objects made by buildVoiced.
    plat::Engine::Batch batch(e);
    plat::GameObject& root = holder.gameObject();
    // A collider already on the holder is kept, with its own size.
    if (!root.getComponent<plat::Collider2D>()) {
        root.addComponent<plat::BoxCollider2D>().setSize(kCloudSize);
    }

    auto& cloudObject = e.createObject("NarrativeCloudTouchToType", &root);
    auto& cloud = cloudObject.addComponent<NarrativeCloudTouchToType>();
    cloud.dialogsTextTyping = &cloudObject.addComponent<DialogsTextTyping>();

    cloud.RightUp = corner(e, cloudObject, "RightUp", true);
    cloud.LeftUp = corner(e, cloudObject, "LeftUp", false);
    cloud.LeftDown = corner(e, cloudObject, "LeftDown", false);
    cloud.RightDown = corner(e, cloudObject, "RightDown", false);

    auto text = [&](const char* name) -> plat::TextMesh& {
        auto& go = e.createObject(name, &cloudObject);
        go.transform().setLocalPosition({0.0f, 0.0f, -0.01f});
        auto& mesh = go.addComponent<plat::TextMesh>();
        mesh.setBoxSize(kTextBox);
        mesh.setFontSize(0.3f);
        mesh.setColor(plat::Color::black());
        mesh.setRichText(false); // typing counts the units of the text as written
        mesh.setAlignment(plat::HorizontalAlignment::Center, plat::VerticalAlignment::Middle);
        return mesh;
    };
    cloud.messageText = &text("MessageText");
    plat::TextMesh& corrector = text("MessageFontCorrector");
    // This copy stays hidden and only measures: OnPartTypingStarted gives it the part's text and
    // copies the size it settles on to the visible text. The upper bound equals the normal size of
    // 0.3, so long parts shrink and short ones do not grow.
    corrector.setBestFit(true, 0.12f, 0.3f);
    corrector.gameObject().setActive(false);
    cloud.messageFontCorrector = &corrector;

    holder._narrativeCloudTouchToType = &cloud;
    if (!holder._narrativeCloudScrollable) {
        buildVoiced(e, holder);
    }
}

} // namespace game
