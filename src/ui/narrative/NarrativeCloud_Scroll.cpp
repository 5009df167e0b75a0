/*
 * Moves a text with the finger between its starting height and an upper limit worked out on each
 * press from its last character. A press decides whether scrolling is possible, drags move the
 * text and the bar's pointer, and a release hides the bar. The text must be laid out by the time
 * of the press.
 */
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
    if (_text) {
        // The lower limit of scrolling and the base of the upper one, so it has to be read before
        // anything moves the text.
        _initialTextLocalPos = _text.localPosition();
    }
    if (plat::GameObject* bg = _scrollBg.get()) {
        bg->setActive(false);
    }
}

void NarrativeCloud_Scroll::TouchedDown(glm::vec3 position) {
    const int count = _text.characterCount();
    if (count == 0) {
        _canScroll = false;
        return;
    }
    const float last = _text.character(count - 1).bottom;
    // The text's height cancels out, so scrolling does not affect the test. With a box 1.1 high, a
    // last character ending at -0.5 fits and one at -0.9 does not, as the edge is at -0.55.
    const float y = textY();
    if (y + last >= y - _text.rectHeight() * 0.5f) {
        _canScroll = false; // the whole text fits
        return;
    }
    _canScroll = true;
    _prevPosY = position.y;
    // Starting at 0 with the last character ending at -0.9, the limit is 0.9. The test above makes
    // last negative, so the limit lies above the start, as std::clamp in Dragged requires.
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
    // Updated even when the text is held at a limit, so it follows at once when the finger turns
    // back.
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
    plat::GameObject* pointer = _scrollPointer.get();
    if (!pointer) {
        return;
    }
    const float span = _boarderScrollDownY - _initialTextLocalPos.y;
    // The zero check avoids a division by zero. Halfway, t is 0.5, and a pointer running from 0.45
    // to -0.45 stands at 0.
    const float t = span == 0.0f ? 0.0f : std::clamp((textY() - _initialTextLocalPos.y) / span, 0.0f, 1.0f);
    const float y = _startPointerYPos + (_endPointerYPos - _startPointerYPos) * t;
    if (auto* rect = pointer->getComponent<plat::RectTransform>()) {
        rect->setAnchoredPosition({rect->anchoredPosition().x, y});
    } else {
        pointer->transform().setLocalPosition({pointer->transform().localPosition().x, y, 0.0f});
    }
}

} // namespace game
