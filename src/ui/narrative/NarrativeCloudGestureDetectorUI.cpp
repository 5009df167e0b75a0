/*
 * Passes an image's presses, drags and releases to one scroll listener, in screen positions and
 * without a camera. Interaction is switched through the image's raycast target.
 */
#include "ui/narrative/NarrativeCloudGestureDetectorUI.h"

#include "platform/scene/GameObject.h"
#include "ui/narrative/INarrativeScrollGestureEventsHandler.h"

namespace game {

void NarrativeCloudGestureDetectorUI::onStarted() {
    _image = gameObject().getComponent<plat::Image>();
}

void NarrativeCloudGestureDetectorUI::EnableInteraction(bool enable) {
    // EnableInteraction can come before onStarted, so the image is looked up here if it is still
    // unset.
    if (!_image) {
        _image = gameObject().getComponent<plat::Image>();
    }
    if (plat::Image* i = _image.get()) {
        i->setRaycastTarget(enable);
    }
}

void NarrativeCloudGestureDetectorUI::onPointerPressed(const plat::PointerEventData& e) {
    if (INarrativeScrollGestureEventsHandler* l = _currentListener.get()) {
        // NarrativeCloud_Scroll reads only y, and only as the difference between two events, so z
        // can stay 0.
        l->TouchedDown({e.position, 0.0f});
    }
}

void NarrativeCloudGestureDetectorUI::onDrag(const plat::PointerEventData& e) {
    if (INarrativeScrollGestureEventsHandler* l = _currentListener.get()) {
        l->Dragged({e.position, 0.0f});
    }
}

void NarrativeCloudGestureDetectorUI::onPointerReleased(const plat::PointerEventData&) {
    if (INarrativeScrollGestureEventsHandler* l = _currentListener.get()) {
        l->TouchedUp();
    }
}

} // namespace game
