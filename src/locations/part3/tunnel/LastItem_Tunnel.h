#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"
#include "playroom/common/LocationGameplayListener.h"

#include <vector>

namespace plat {
class ParticleSystem;
}

namespace game {

class INarrativeCloud;
class LightMiniGame;

// The tunnel's way out: Tolvan brings a bomb, the light puzzle lights its fuse, the bomb is carried
// to the rocks and blows them apart, and the tunnel ends with its clue. The pipeline runs once per
// visit; a second activation is ignored.
class LastItem_Tunnel : public ItemLastElementToFind, public PlayRoom::LocationGameplayListener {
public:
    static constexpr const char* APPEAR = "apperar";
    static constexpr const char* IDLE = "idle3";
    static constexpr float BOMB_MOVE = 1.3f;
    static constexpr float AFTER_LEAVE = 0.5f;
    static constexpr float AFTER_EXPLOSION = 0.5f;
    static constexpr float ROCK_FLIGHT_MIN = 0.7f;
    static constexpr float ROCK_FLIGHT_MAX = 1.1f;
    static constexpr float ROCK_JUMP = 0.5f;
    static constexpr float BEFORE_END = 0.5f;

    plat::Handle<LightMiniGame> lightGame;
    plat::Handle<plat::SkeletonAnimation> tolvanAnim;
    plat::Handle<INarrativeCloud> tolvanNarrative;
    plat::Handle<plat::GameObject> bombOnRock;
    plat::Handle<plat::GameObject> bombAtTolvan;
    plat::Handle<plat::GameObject> bombMoving;
    plat::Handle<plat::GameObject> bombMoveTarget;
    plat::Handle<plat::ParticleSystem> explosionParticles;
    std::vector<plat::Handle<plat::GameObject>> rocksToMove;
    std::vector<plat::Handle<plat::GameObject>> rocksTarget; // one per rock, same order
    plat::AudioClipRef moveRocksSound;
    plat::AudioClipRef explosionSound;
    bool isGameFinished = false;

    plat::SkeletonAnimation* TolvanAnimation() const { return tolvanAnim.get(); }
    bool isPipelineRunning() const { return _pipelineStarted && !_completed; }
    // Seconds of the longest rock flight of this run (0 before the rocks fly).
    float longestRockFlight() const { return _longestFlight; }

    void Initialize(Location* loc) override;
    void activate() override;

    void OnGameFinished() override;
    virtual void OnGameStarted() {}
    virtual void OnShouldSaveData() {}
    void OnGameOver();

    plat::Routine StartCluePipeline();
    plat::Routine MoveBombToRock();

protected:
    std::string ListenerName() const override { return "LastItem_Tunnel"; }

private:
    plat::Routine playOnce(const char* clip, bool backwards);
    plat::Routine flyTheRocks();

    float _longestFlight = 0.0f;
    bool _pipelineStarted = false;
    bool _completed = false;
};

} // namespace game
