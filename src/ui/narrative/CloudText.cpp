/*
 * Forwards each request to whichever kind of text the object names, so callers can measure and
 * move it without knowing which. The interface text is asked first and the location text second,
 * and the handles are read afresh on each call. A text that is gone therefore falls through to a
 * neutral result: null, an empty string, zero or no action.
 */
#include "ui/narrative/CloudText.h"

#include "platform/ui/RectTransform.h"

namespace game {

plat::GameObject* CloudText::gameObject() const {
    if (plat::Text* t = ui()) {
        return &t->gameObject();
    }
    if (plat::TextMesh* t = world()) {
        return &t->gameObject();
    }
    return nullptr;
}

const std::string& CloudText::text() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    if (plat::Text* t = ui()) {
        return t->text();
    }
    if (plat::TextMesh* t = world()) {
        return t->text();
    }
    return none;
}

glm::vec2 CloudText::localPosition() const {
    if (plat::Text* t = ui()) {
        return plat::RectTransform::of(t->gameObject()).anchoredPosition();
    }
    if (plat::TextMesh* t = world()) {
        return glm::vec2(t->transform().localPosition());
    }
    return glm::vec2(0.0f);
}

// Writing back what localPosition gave flattens a location text: (1, 2, 5) is read as (1, 2) and
// stored as (1, 2, 0).
void CloudText::setLocalPosition(glm::vec2 p) const {
    if (plat::Text* t = ui()) {
        plat::RectTransform::of(t->gameObject()).setAnchoredPosition(p);
    } else if (plat::TextMesh* t = world()) {
        t->transform().setLocalPosition({p, 0.0f});
    }
}

float CloudText::rectHeight() const {
    if (plat::Text* t = ui()) {
        return plat::RectTransform::of(t->gameObject()).size().y;
    }
    if (plat::TextMesh* t = world()) {
        return t->boxSize().y;
    }
    return 0.0f;
}

int CloudText::characterCount() const {
    if (plat::Text* t = ui()) {
        return t->characterCount();
    }
    if (plat::TextMesh* t = world()) {
        return t->characterCount();
    }
    return 0;
}

plat::TextLayout::CharacterInfo CloudText::character(int unit) const {
    if (plat::Text* t = ui()) {
        return t->character(unit);
    }
    if (plat::TextMesh* t = world()) {
        return t->character(unit);
    }
    return {};
}

void CloudText::forceUpdate() const {
    if (plat::Text* t = ui()) {
        t->forceUpdate();
    } else if (plat::TextMesh* t = world()) {
        t->forceUpdate();
    }
}

} // namespace game
