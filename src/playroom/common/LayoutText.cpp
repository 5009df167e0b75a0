/*
 * Builds a text mesh on a layout object, taking box, colour, layer and order from the layout entry
 * and only the string and font size from the caller.
 */
#include "playroom/common/LayoutText.h"

#include "interaction/layout/LocationBuilder.h"
#include "platform/ui/TextMesh.h"

namespace game::PlayRoom {

plat::TextMesh& layoutText(LocationBuilder& b, const std::string& name, const std::string& parent,
                           float fontSize, const std::string& text) {
    const LocationLayout::ObjectLayout& l = b.layout().object(name);
    plat::GameObject& go = b.object(name, parent);
    auto& mesh = go.addComponent<plat::TextMesh>();
    mesh.setText(text);
    mesh.setBoxSize(l.size);
    mesh.setFontSize(fontSize);
    mesh.setColor(l.color);
    mesh.setAlignment(plat::HorizontalAlignment::Center, plat::VerticalAlignment::Middle);
    mesh.setSortingLayerName(l.layer);
    mesh.setSortingOrder(l.order);
    // Returned by reference so that a caller can replace settings made here, such as the
    // alignment.
    return mesh;
}

} // namespace game::PlayRoom
