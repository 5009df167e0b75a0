#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

namespace LocationsData::Locations::Part_3::_11_Tunnel::Scripts {

// The icicles on the tunnel's roof: a click knocks one down to the floor, where it can be picked
// up; the bucket fills, and shows, once every piece is in it.
class BucketControl : public plat::Component {
public:
    static constexpr float FALL_TIME = 0.8f;

    std::vector<plat::Handle<ItemDefDrag_2>> dragFragments;
    std::vector<plat::Handle<plat::GameObject>> fallFragments; // same order
    plat::Handle<ItemDefClick> bucket;
    plat::AudioClipRef iceCrackHit;
    int count = 0;

    void onStarted() override { count = 0; }
    // Bound to the click on fallen fragment i.
    void OnFragmentClicked(int index);
    // Bound to each fragment's drop into the bucket.
    void OnFragmentCollectedToBucket();
};

} // namespace LocationsData::Locations::Part_3::_11_Tunnel::Scripts

} // namespace game
