#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class CamFocuser;
class GameKeysBunker;
class ItemDraggedFromAnim;
class NarrativeCloud;
class SherifAnimationController;

// The bunker's goal. First visit: the cassette pops up, goes into the device, the boy speaks from
// the tape, the device opens and the sheriff speaks before the code-item hunt; ends without the
// clue. Second visit: the key panel, the sheriff's words and the portal scene; ends with the clue.
class ItemLastBunker : public ItemLastElementToFind {
public:
    static constexpr const char* CLOSED = "1_close_idle";
    static constexpr const char* CASSETTE_UP = "2_cassette_up";
    static constexpr const char* CASSETTE_IDLE = "3_cassette_idle";
    static constexpr const char* CASSETTE_PLACED = "4_tape_in";
    static constexpr const char* TOLVAN_TALKING = "5_tolvan";
    static constexpr const char* OPENING_DEVICE = "6_open";
    static constexpr const char* STONE_IN_IDLE = "7_open_rock_idle";
    static constexpr const char* NO_STONE_IDLE = "8_open_idle";
    static constexpr const char* STONE_PLACED_IDLE = "9_rock_in_idle";
    static constexpr const char* START_PORTAL = "10_portal";
    static constexpr const char* PORTAL_IDLE = "11_portal_idle";
    static constexpr float CAM_FOCUS_DURATION = 1.0f;

    plat::Handle<ItemDraggedFromAnim> cassette;
    plat::Handle<ItemDraggedFromAnim> stone;
    plat::Handle<plat::SkeletonAnimation> anim;
    plat::Handle<NarrativeCloud> tolvanNarrative;
    plat::Handle<GameKeysBunker> keysGame;
    float camScaleSize = 5.0f;
    glm::vec2 camScalePos{0.0f};
    plat::AudioClipRef cassettePopupSound;
    plat::AudioClipRef showPortalDeviceSound;
    plat::AudioClipRef videoPlayingBg;
    plat::Handle<SherifAnimationController> _sherifAnimationController;

    plat::AudioSource* audioSource() const { return audioSource_.get(); }

    void Initialize(Location* loc) override;
    void activate() override;

    void locStartedCallback();
    void locEnded(Location* loc, bool isClueFound);
    void onGameOver();
    void animEnded(const plat::TrackEntry& entry);
    void tolvanNarrativeClosed();
    void OnCassetteTouchedDown();
    void OnCassetteTouchedUp(bool isCassettePlaced);
    void OnStoneTouchedDown();
    void OnStoneTouchedUp(bool isItemPlaced);

private:
    void loop(const char* clip);
    void once(const char* clip);
    void sheriffBeforeHuntClosed();

    plat::Handle<plat::AudioSource> audioSource_;
    plat::Handle<CamFocuser> camFocuser_;
    plat::ListenerToken gameOverToken_ = 0;
    ClipReactions clips_;
    bool isWired_ = false; // its drags and the location's callbacks
    bool gameOverSubscribed_ = false;
};

} // namespace game
