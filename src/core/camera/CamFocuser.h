#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <glm/glm.hpp>
#include <optional>

namespace game {

class CamFocusData;

// Zooms the orthographic camera onto a point and back to where it stood when the scene started.
// Every motion is two tweens started together, on the object's position and on the camera's size;
// the completion hangs on the size tween.
class CamFocuser : public plat::Component {
public:
    plat::Handle<plat::Camera> cam;

    glm::vec3 originPos() const { return originPos_; }
    glm::vec3 originLocalPos() const { return originLocalPos_; }
    float originSize() const { return originSize_; }

    void onStarted() override;

    void focusOnPosition(const CamFocusData& data, std::function<void()> onComplete);
    void focusOnPosition(glm::vec3 targetPos, float orthoSize, float duration,
                         std::function<void()> onComplete);
    void focusOnLocalPosition(glm::vec3 targetPos, float orthoSize, float duration,
                              std::function<void()> onComplete);
    void focusOnLocalPosition(glm::vec3 targetPos, float orthoSize, float duration, float delay,
                              std::function<void()> onComplete);
    void focusOnOriginPos(float duration, std::function<void()> onComplete);
    void KillTweens();
    void resetToDefaultSize();

private:
    void focus(glm::vec3 target, bool local, float orthoSize, float duration, float delay,
               std::optional<plat::Ease> ease, std::function<void()> onComplete);

    glm::vec3 originPos_{0.0f};
    glm::vec3 originLocalPos_{0.0f};
    float originSize_ = 5.0f;
};

} // namespace game
