#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "locations/kit/ClipReactions.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class AudioSource;
class GameObject;
class SkeletonAnimation;
struct SkeletonEvent;
class TrackEntry;
} // namespace plat

namespace game {

class ClickCatcher;
class CamFocuser;
class ItemDefDrag_2;
class RadiationCheck;

// The laboratory's goal: the radiation meter finds the spot, sparks light the dynamite's fuse,
// the stick flies onto the bunker's hatch and blows it open; a click on the open bunker zooms in
// and ends the location with the clue.
class ItemLastLaboratory : public ItemLastElementToFind {
public:
    static constexpr const char* EXPLOIT = "exploit";
    static constexpr float FLIGHT_DUR = 1.3f;
    static constexpr int FLIGHT_RESOLUTION = 10;
    static constexpr float SPARK_DELAY = 0.5f;
    static constexpr float ZOOM_DUR = 1.0f;

    plat::Handle<RadiationCheck> radChecker;
    plat::Handle<ItemDefDrag_2> dynamite;
    plat::Handle<plat::GameObject> dynamiteAnim;
    plat::Handle<ClickCatcher> bunkerClicker;
    plat::Handle<plat::GameObject> bunkerClosed;
    plat::Handle<plat::GameObject> bunkerOpened;
    plat::Handle<plat::SkeletonAnimation> bunkerAnim;
    plat::Handle<plat::GameObject> dynamiteOnBunkerPos;
    plat::AudioClipRef explodeSound;
    plat::AudioClipRef sparkSound;
    glm::vec2 camFocusPos{0.0f};
    float camFocusSize = 3.0f;

    bool isSparkReady() const { return isSparkReady_; }
    bool isFlying() const { return isFlying_; }

    void Initialize(Location* loc) override;
    void activate() override;
    void onSparksReady();
    // Bound in the scene.
    void dynamiteGetsFired();
    void bunkerClicked();

private:
    void animEnded(const plat::TrackEntry& entry);
    void onBunkerAnimEvent(const plat::TrackEntry& entry, const plat::SkeletonEvent& event);
    void explode();

    ClipReactions clips_;
    plat::Handle<CamFocuser> camFocuser_;
    plat::Handle<plat::AudioSource> audioSource_;
    bool isSparkReady_ = false;
    bool isFlying_ = false;
    bool listening_ = false;
};

} // namespace game
