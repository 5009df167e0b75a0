#pragma once

#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game::PlayRoom::Games::DuckGame {

// One duck of the gallery: it pops up to its size, can be shot while up, and drops back down.
class Duck : public plat::Component {
public:
    static constexpr float APPEAR_DUR = 0.3f;
    static constexpr float HIDE_DUR = 0.3f;
    static constexpr float SHOT_DUR = 0.15f;

    plat::Handle<plat::Collider2D> col;
    plat::Handle<plat::GameObject> tr;
    plat::Handle<plat::SpriteRenderer> sr;
    float originScale = 1.0f;
    glm::vec3 hiddenStateScale{1.0f, 0.0f, 1.0f};

    bool IsShootable() const { return _isShootable; }

    void Initialize();
    void MakeShootable(bool shootable);
    void Show(float time, float delay);
    void AnimateAppearance(float timeToShow, float startDelay);
    void Hide();
    void Shot();
    // Whether the aim's world x and y lie inside the duck as it stands now.
    bool IsUnderAttack(const plat::GameObject& aim) const;

private:
    bool _isShootable = false;
};

} // namespace game::PlayRoom::Games::DuckGame
