#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/RectTransform.h"
#include "ui/narrative/CloudText.h"
#include "ui/narrative/INarrativeScrollGestureEventsHandler.h"

namespace game {

// Dragging a voiced cloud's text between its start and its end, with a scroll bar shown while a
// touch scrolls. A text that fits does not scroll.
class NarrativeCloud_Scroll : public plat::Component, public INarrativeScrollGestureEventsHandler {
public:
    CloudText _text;
    plat::Handle<plat::GameObject> _scrollBg;
    // Its local height moves (anchored on the canvas, local position in the location).
    plat::Handle<plat::GameObject> _scrollPointer;
    float _startPointerYPos = 0.0f;
    float _endPointerYPos = 0.0f;
    plat::Action<> OnTouchedUp;
    plat::Action<> OnTouchedDown;

    void onStarted() override;
    void Dragged(glm::vec3 position) override;
    void TouchedDown(glm::vec3 position) override;
    void TouchedUp() override;

    bool canScroll() const { return _canScroll; }
    float borderScrollDownY() const { return _boarderScrollDownY; }
    float initialTextY() const { return _initialTextLocalPos.y; }

private:
    void placePointer();
    float textY() const { return _text.localPosition().y; }
    void setTextY(float y) { _text.setLocalPosition({_text.localPosition().x, y}); }

    float _prevPosY = 0.0f;
    glm::vec2 _initialTextLocalPos{0.0f};
    float _boarderScrollDownY = 0.0f;
    bool _canScroll = false;
};

} // namespace game
