#include "ui/narrative/NarrativeCloudLayout.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

namespace {
constexpr glm::vec2 kCloudSize{3.0f, 1.6f};
constexpr glm::vec2 kTextBox{2.6f, 1.2f};
} // namespace

void NarrativeCloudLayout::build(NarrativeCloud& holder) {
    plat::Engine& e = holder.engine();
    plat::Engine::Batch batch(e);
    plat::GameObject& root = holder.gameObject();
    if (!root.getComponent<plat::Collider2D>()) {
        root.addComponent<plat::BoxCollider2D>().setSize(kCloudSize);
    }

    auto& cloudObject = e.createObject("NarrativeCloudTouchToType", &root);
    auto& cloud = cloudObject.addComponent<NarrativeCloudTouchToType>();
    cloud.dialogsTextTyping = &cloudObject.addComponent<DialogsTextTyping>();

    auto corner = [&](const char* name, bool on) {
        auto& go = e.createObject(name, &cloudObject);
        auto& sprite = go.addComponent<plat::SpriteRenderer>(
            plat::Sprite::placeholder(std::string("speech_cloud_") + name, kCloudSize * 100.0f));
        go.setActive(on);
        return &sprite;
    };
    cloud.RightUp = corner("RightUp", true);
    cloud.LeftUp = corner("LeftUp", false);
    cloud.LeftDown = corner("LeftDown", false);
    cloud.RightDown = corner("RightDown", false);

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
    corrector.setBestFit(true, 0.12f, 0.3f);
    corrector.gameObject().setActive(false);
    cloud.messageFontCorrector = &corrector;

    holder._narrativeCloudTouchToType = &cloud;
}

} // namespace game
