#pragma once

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace game {

class DragSlot;
class IronFormDragToSlots;

// One metal form of the wood cutting: its drag item, the carriage's path that cuts its outline,
// the black outline it leaves on the plank and the shadow that shows the empty cutting slot.
class WoodMetalForm : public plat::Component {
public:
    plat::Handle<plat::SpriteRenderer> _shadowClone;
    plat::Sprite _blackFormClone;
    plat::Handle<IronFormDragToSlots> _metalDragComponent;
    std::vector<glm::vec3> _cutMoveingPath; // local points of the carriage
    plat::Handle<DragSlot> _dragSlot;

    int BitIndex() const { return _bitIndex; }
    void SetBitIndex(int index) { _bitIndex = index; }
    IronFormDragToSlots* GetMetalDragComponent() const { return _metalDragComponent.get(); }
    const std::vector<glm::vec3>& GetCutMoveingPath() const { return _cutMoveingPath; }
    std::optional<plat::Sprite> GetShadowSprite() const;
    const plat::Sprite& GetBlackFormSprite() const { return _blackFormClone; }
    // Back to the tray at its own size.
    void ReturnToInitialPos();

    void onStarted() override;

private:
    void showShadow(bool show);

    int _bitIndex = 0;
    glm::vec3 _initialScale{1.0f};
};

} // namespace game
