/*
 * Moves a cow along a path once every brick is placed, then lets clicks on it collect something.
 * Each brick's finished action re-checks the full set; the last one starts the walk, and arrival
 * sets _actionCompleted, which OnCowClicked tests before it reports a collection.
 */
#include "locations/part3/forest_edge/CowControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "locations/part3/forest_edge/ForestEdgeAudioManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <array>

namespace game {

std::string_view CowControl::nameOf(CowAnimationNames n) {
    // The order must match the enum, since the value is the index; at() throws for a value outside
    // it.
    static constexpr std::array<std::string_view, 3> names{"idle", "walk", "eat"};
    return names.at(static_cast<std::size_t>(n));
}

void CowControl::onStarted() {
    plat::Handle<CowControl> self(this);
    for (auto& h : _bricks) {
        if (ItemDefDrag_2* brick = h.get()) {
            brick->actionFinishedCallback.add([self] {
                if (CowControl* c = self.get()) {
                    c->RegisterBridgeBrickInstallation();
                }
            });
        }
    }
}

void CowControl::RegisterBridgeBrickInstallation() {
    for (auto& h : _bricks) {
        if (ItemDefDrag_2* brick = h.get(); brick && !brick->isPlaced()) {
            return;
        }
    }
    plat::SkeletonAnimation* cow = _cow.get();
    // _walking is never cleared, so the walk starts at most once even if a brick reports again.
    if (!cow || _walking) {
        return;
    }
    _walking = true;
    cow->setAnimation(0, nameOf(CowAnimationNames::walk), true);
    ForestEdgeAudioManager::Play(ForestEdgeSoundNames::CowWalking);
    std::vector<glm::vec3> points;
    for (auto& h : _cowPath) {
        if (plat::GameObject* p = h.get()) {
            points.push_back(p->transform().position());
        }
    }
    plat::Handle<CowControl> self(this);
    // Shared by both endings: the path tween's completion and the direct call when there are no
    // path points.
    auto arrived = [self] {
        CowControl* c = self.get();
        if (!c) {
            return;
        }
        ForestEdgeAudioManager::Play(ForestEdgeSoundNames::CowChunig);
        if (plat::SkeletonAnimation* sk = c->_cow.get()) {
            sk->setAnimation(0, nameOf(CowAnimationNames::eat), true);
        }
        c->_actionCompleted = true;
        c->OnActionComplete.invoke();
    };
    if (points.empty()) {
        arrived();
        return;
    }
    engine()
        .tweens()
        .path(cow->gameObject(), points, WALK, plat::PathType::Linear, 10)
        .setEase(plat::Ease::Linear)
        .onComplete(arrived);
}

void CowControl::OnCowClicked() {
    ForestEdgeAudioManager::Play(ForestEdgeSoundNames::CowMoo);
    // Clicks before arrival only moo; after it, each click also raises the collect event.
    if (_actionCompleted) {
        OnCowCollectComplete.invoke();
    }
}

} // namespace game
