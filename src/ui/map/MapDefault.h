#pragma once

#include "platform/scene/Action.h"
#include "ui/map/Map.h"

namespace plat {
class Image;
}

namespace game {

// The first two story parts on one map; the second one's area stays covered and out of reach until it is
// open.
class MapDefault : public Map {
public:
    static constexpr float PART_1_SCROLL_END_VALUE = 0.4424869f;
    plat::Handle<plat::Image> woodPart;

    MapType mapType() const override { return MapType::MapDefault; }
    void Show(NoConnectionScreen* noConnectionScreen, bool isFromPackMenu, bool& isNewLocationOpened,
              std::function<void()> onCompleted) override;
    void UpdatePart_2_Availability();
    void onValueChanged(glm::vec2 v);
    void onEnabled() override {}
    void onDisabled() override;

private:
    void unsubscribe();
    plat::Handle<plat::ScrollView> subscribedTo_;
    plat::ListenerToken valueToken_ = 0;
};

} // namespace game
