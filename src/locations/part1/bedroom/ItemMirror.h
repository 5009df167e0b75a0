#pragma once

#include "interaction/drag/ItemDefDrag.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

namespace plat {
class GameObject;
class LineRenderer;
} // namespace plat

namespace game {

class ItemLastMoon;

// A mirror that slides only sideways; inside the moonlight it reflects a ray, and dropped there
// once the moon shines it stays.
class ItemMirror : public ItemDefDrag {
public:
    plat::Handle<ItemLastMoon> moon;
    float leftLightPos = 0.0f; // the open band of local x that the light falls on
    float rightLightPos = 0.0f;
    plat::Handle<plat::LineRenderer> line; // the reflected ray
    plat::Handle<plat::GameObject> reflectionPoint;
    plat::Handle<plat::GameObject> rayDestPoint;
    plat::Action<> mirrorPlacedCallback;

    void Initialize(Location* loc) override;
    using ItemDefDrag::touchDown;
    void touchDown() override;
    void dragged(glm::vec3 mouseWorldPos) override;
    void touchUp(bool isDragged) override;
    void actionFinished() override;
    bool isOverDestPlace() override;

private:
    void showRay(bool show);
    void lineToMirrorLayer();
};

} // namespace game
