#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <vector>

namespace plat {
class AudioSource;
class GameObject;
class Random;
} // namespace plat

namespace game {

// The forest's goal: the owl takes off with a ticket once everything is found and flies round the
// scene; a tap makes it drop the ticket, the camera follows it down and the location ends.
class ItemOwlLast : public ItemLastElementToFind {
public:
    static constexpr const char* IDLE = "animation";
    static constexpr const char* WRONG = "animation2";
    static constexpr const char* FLY_TICKET = "animation3";
    static constexpr const char* FLY_NO_TICKET = "animation4";
    static constexpr int PATH_POINTS = 20;

    plat::Handle<plat::GameObject> ticket;
    glm::vec2 leftDownBound{0.0f};
    glm::vec2 rightTopBound{0.0f};
    plat::Handle<plat::GameObject> ticketTargetPosTr;
    plat::AudioClipRef owlSound;
    plat::AudioClipRef ticketSound;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    bool isMoving = false;

    void Initialize(Location* loc) override;
    void clicked() override;
    void activate() override;
    void animCompleted(const plat::TrackEntry& entry);

    // A point on the border of the flight rectangle.
    static glm::vec3 borderPoint(plat::Random& rnd, glm::vec2 leftDown, glm::vec2 rightTop);

private:
    void fly();
    void dropTicket();
    void ticketLanded();

    plat::Handle<plat::AudioSource> audioSource_;
    ClipReactions clips_;
};

} // namespace game
