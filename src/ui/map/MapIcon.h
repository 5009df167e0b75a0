#pragma once

#include "data/LocName.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace plat {
class Button;
class Image;
class RectTransform;
class SkeletonAnimation;
class TrackEntry;
} // namespace plat

namespace game {

// One location on a story map: its frame animation tells locked, active or completed, and a
// click raises clickedCallback with its location.
class MapIcon : public plat::Component {
public:
    using ItemClicked = std::function<void(LocName)>;

    LocName locName = LocName::PoliceRoom;
    plat::Handle<plat::RectTransform> selTr;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Handle<plat::Button> btn;
    plat::Handle<plat::Image> iconImage;
    // Shown on a locked and on a completed icon.
    plat::Handle<plat::GameObject> lockedMark;
    plat::Handle<plat::GameObject> completedMark;
    std::string iconSprite;
    ItemClicked clickedCallback;
    glm::vec2 percentPosOnMap{0.0f};

    virtual std::string ACTIVE_IDLE() const { return "active_green_idle_code"; }
    virtual std::string ACTIVATING() const { return "unlock_green_code"; }
    virtual std::string COMPLETED_IDLE() const { return "completed_idle_code"; }
    virtual std::string COMPLETING() const { return "completed_code"; }
    virtual std::string LOCKED() const { return "locked_idle_code"; }

    void init(glm::vec2 perPos);
    virtual void UpdateItem(bool isLocCompleted, bool isActiveIcon, bool isJustCompleted,
                            bool isJustActivated, float& animDuration);
    virtual void clicked();

    void onDestroyed() override;

private:
    void animEnded(plat::TrackEntry& entry);
    plat::ListenerToken animToken_ = 0;
    bool subscribed_ = false;
};

} // namespace game
