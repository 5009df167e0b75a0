#pragma once

#include "locations/part3/mercado/BottleBox_Bottle.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <deque>

namespace game {

class ItemDefDrag_2;
class ItemDefSwipe_2;

// The crate of bottles: the crowbar prises its cover off, then each swipe sends one bottle out.
class BottleBoxControl : public plat::Component {
public:
    static constexpr float PRISE_DELAY = 0.4f;
    static constexpr float PRISE_TIME = 0.2f;
    static constexpr float PRISE_ANGLE = 140.0f;

    plat::Handle<ItemDefDrag_2> _crowbar;
    plat::Handle<plat::GameObject> _boxCover;
    glm::vec3 _boxCoverOpenedPos{0.0f};    // local
    std::deque<BottleBox_Bottle> _bottles; // a deque: each bottle's event stays where it is bound
    plat::Handle<ItemDefSwipe_2> _swipeDetector;
    plat::AudioClipRef _chestOpen;

    int swipes() const { return _swipeIndex; }

    void onStarted() override;

private:
    void crowbarPlaced();
    void boxSwiped();

    int _swipeIndex = 0;
};

} // namespace game
