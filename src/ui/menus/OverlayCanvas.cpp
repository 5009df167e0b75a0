/*
 * Creates a root with its own canvas and a backdrop stretched over it, and returns the backdrop so
 * the caller can add content on top. Overlays built here share one sorting layer, so sortingOrder
 * decides which of them lies above.
 */
#include "ui/menus/OverlayCanvas.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

plat::GameObject& OverlayCanvas::build(plat::Engine& e, const char* rootName, const char* backdropName,
                                       int sortingOrder, plat::Color backdrop) {
    auto& root = e.createObject(rootName);
    auto& canvas = root.addComponent<plat::Canvas>();
    canvas.setSortingLayerName("VeryTop");
    canvas.setSortingOrder(sortingOrder);

    auto& back = e.createObject(backdropName, &root);
    back.addComponent<plat::Image>().setColor(backdrop); // a raycast target: it takes the presses
    auto& rt = plat::RectTransform::of(back);
    rt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // A zero delta between opposite corner anchors makes the backdrop follow the root's size.
    rt.setSizeDelta({0.0f, 0.0f});
    rt.setAnchoredPosition({0.0f, 0.0f});
    return back;
}

} // namespace game
