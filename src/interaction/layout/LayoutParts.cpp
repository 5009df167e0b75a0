/*
 * Bundles LocationBuilder calls into helpers that return the object or text they made, so the
 * caller can go on setting it up. pictured and layoutText throw when the layout has no object of
 * the given name; hostedRoot needs no such entry.
 */
#include "interaction/layout/LayoutParts.h"

#include "interaction/layout/LocationBuilder.h"
#include "platform/ui/TextMesh.h"

namespace game {

plat::GameObject& pictured(LocationBuilder& b, const std::string& name, const std::string& parent) {
    plat::GameObject& go = b.object(name, parent);
    // sprite() finds its object by name, so the object has to be built first.
    b.sprite(name);
    return go;
}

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
    return mesh;
}

plat::GameObject& hostedRoot(LocationBuilder& b, const std::string& name, plat::GameObject* parent) {
    plat::GameObject& root = b.root(name);
    if (parent) {
        // The background already hangs under this root, so it comes along.
        root.transform().setParent(&parent->transform(), false);
    }
    return root;
}

} // namespace game
