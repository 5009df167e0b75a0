#include "ui/narrative/NarrativeCloud_Scroll.h"

#include "platform/scene/GameObject.h"
#include "ui/narrative/INarrativeCloudGestureDetection.h"

#include <algorithm>

namespace game {

void NarrativeCloud_Scroll::onStarted() {
    for (const auto& c : gameObject().components()) {
        if (auto* detector = dynamic_cast<INarrativeCloudGestureDetection*>(c.get())) {
            detector->AddListener(this);
            break;
        }
    }
    if (plat::Text* t = _text.get()) {
        _initialTextLocalPos = plat::RectTransform::of(t->gameObject()).anchoredPosition();
    }
    if (plat::GameObject* bg = _scrollBg.get()) {
        bg->setActive(false);
    }
}

float NarrativeCloud_Scroll::textY() const {
    plat::Text* t = _text.get();
    return t ? plat::RectTransform::of(t->gameObject()).anchoredPosition().y : 0.0f;
}

void NarrativeCloud_Scroll::setTextY(float y) {
    if (plat::Text* t = _text.get()) {
        auto& rt = plat::RectTransform::of(t->gameObject());
        rt.setAnchoredPosition({rt.anchoredPosition().x, y});
    }
}

void NarrativeCloud_Scroll::TouchedDown(glm::vec3 position) {
    plat::Text* t = _text.get();
    if (!t || t->characterCount() == 0) {
        _canScroll = false;
        return;
    }
    const float last = t->character(t->characterCount() - 1).bottom;
    const float y = textY();
    if (y + last >= y - plat::RectTransform::of(t->gameObject()).size().y * 0.5f) {
        _canScroll = false; // the whole text fits
        return;
    }
    _canScroll = true;
    _prevPosY = position.y;
    _boarderScrollDownY = _initialTextLocalPos.y - last;
    if (plat::GameObject* bg = _scrollBg.get()) {
        bg->setActive(true);
    }
    placePointer();
    OnTouchedDown.invoke();
}

void NarrativeCloud_Scroll::Dragged(glm::vec3 position) {
    if (!_canScroll) {
        return;
    }
    const float y = std::clamp(position.y - _prevPosY + textY(), _initialTextLocalPos.y, _boarderScrollDownY);
    setTextY(y);
    _prevPosY = position.y;
    placePointer();
}

void NarrativeCloud_Scroll::TouchedUp() {
    if (plat::GameObject* bg = _scrollBg.get()) {
        bg->setActive(false);
    }
    OnTouchedUp.invoke();
}

void NarrativeCloud_Scroll::placePointer() {
    plat::RectTransform* pointer = _scrollPointer.get();
    if (!pointer) {
        return;
    }
    const float span = _boarderScrollDownY - _initialTextLocalPos.y;
    const float t = span == 0.0f ? 0.0f : std::clamp((textY() - _initialTextLocalPos.y) / span, 0.0f, 1.0f);
    pointer->setAnchoredPosition(
        {pointer->anchoredPosition().x, _startPointerYPos + (_endPointerYPos - _startPointerYPos) * t});
}

} // namespace game
