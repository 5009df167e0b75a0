#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

#include <glm/glm.hpp>
#include <string>

namespace game {

// The text of a voiced cloud: interface text on the canvas (local height = anchored height) or
// text in the location (local height = local position, in world units, so a finger dragged in
// world units moves it as far). Empty when it names neither or its text is gone.
class CloudText {
public:
    CloudText() = default;
    CloudText(plat::Text* text) : ui_(text) {}
    CloudText(plat::TextMesh* text) : world_(text) {}

    explicit operator bool() const { return ui_ || world_; }
    plat::Text* ui() const { return ui_.get(); }
    plat::TextMesh* world() const { return world_.get(); }
    plat::GameObject* gameObject() const;

    const std::string& text() const;
    glm::vec2 localPosition() const;
    // z is set to 0.
    void setLocalPosition(glm::vec2 p) const;
    // Height of the text's rectangle (its box in the location).
    float rectHeight() const;
    int characterCount() const;
    // Relative to the text's own origin, y up.
    plat::TextLayout::CharacterInfo character(int unit) const;
    void forceUpdate() const;

private:
    plat::Handle<plat::Text> ui_;
    plat::Handle<plat::TextMesh> world_;
};

} // namespace game
