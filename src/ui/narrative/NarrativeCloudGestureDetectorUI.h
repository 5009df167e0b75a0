/*
 * Declares the canvas counterpart of the collider-based detector. Both take their listener through
 * INarrativeCloudGestureDetection, so the same scroll code works with either: it looks among the
 * components of its own object for one that has this interface and registers itself there.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"
#include "ui/narrative/INarrativeCloudGestureDetection.h"
#include "ui/narrative/ScrollListenerRef.h"

namespace game {

// The scroll touches of a voiced cloud on the interface canvas: its image's presses and drags, in
// screen positions.
class NarrativeCloudGestureDetectorUI : public plat::Component,
                                        public plat::PointerHandler,
                                        public INarrativeCloudGestureDetection {
public:
    void AddListener(INarrativeScrollGestureEventsHandler* listener) override {
        _currentListener.set(listener);
    }
    void EnableInteraction(bool enable);

    // The wanted kinds of pointer event are joined as bits into one mask.
    unsigned handledPointerEvents() const override {
        return plat::PointerEvents::Press | plat::PointerEvents::Drag;
    }
    void onStarted() override;
    void onPointerPressed(const plat::PointerEventData& e) override;
    void onDrag(const plat::PointerEventData& e) override;
    void onPointerReleased(const plat::PointerEventData& e) override;

private:
    ScrollListenerRef _currentListener;
    // Filled by onStarted, or by EnableInteraction if that comes first.
    plat::Handle<plat::Image> _image;
};

} // namespace game
