#pragma once

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The lathe: the wood put on it spins, the chisel held to it turns it into a figure amid smoke.
class WoodFigureControl : public plat::Component {
public:
    static constexpr float CHISEL_SHIFT = 0.3f;
    static constexpr float CHISEL_TIME = 0.2f;
    static constexpr int CHISEL_LEGS = 15;
    static constexpr float TURN_TIME = 3.0f;

    plat::Handle<plat::Animator> _woodAnimator;
    plat::Handle<plat::ParticleSystem> _smokeEffect;
    plat::Handle<ItemDefDrag_2> _woodTool;
    glm::vec3 _woodToolAnimPos{0.0f}; // local
    plat::Handle<ItemDefClick> _collectableFigure;
    std::vector<plat::Handle<plat::ParticleSystem>> _figureParticles;
    plat::Handle<plat::AudioSource> _woodSource;
    plat::AudioClipRef _woodSpin, _woodSpinWorking;

    void onStarted() override;
    // Bound in the scene: the wood was put on the lathe.
    void RegisterWoodPlacing();

private:
    void turn();
    void figureDone();

    plat::Handle<plat::SpriteRenderer> _collectableFigureSpriteRenderer;
    plat::Handle<plat::SpriteRenderer> _woodSpriteRenderer;
};

} // namespace game
