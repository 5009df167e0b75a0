/*
 * Holds the scroll view to the first part of the map while part 2 is not available. Each Show
 * checks the availability anew, shows or hides the boards in woodPart and, while part 2 is locked,
 * listens to the scroll view to push it back. Disabling the component ends the listening.
 */
#include "ui/map/MapDefault.h"

#include "core/hub/GameInfoManager.h"
#include "core/progress/DataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace game {

void MapDefault::Show(NoConnectionScreen* noConnectionScreen, bool isFromPackMenu, bool& isNewLocationOpened,
                      std::function<void()> onCompleted) {
    Map::Show(noConnectionScreen, isFromPackMenu, isNewLocationOpened, std::move(onCompleted));
    UpdatePart_2_Availability();
}

void MapDefault::UpdatePart_2_Availability() {
    GameInfoManager* info = GameInfoManager::shared();
    const bool available = info && DataManager::IsPartAvailable(info->Part_2_Info());
    // Dropped first, so repeated shows never leave two listeners behind.
    unsubscribe();
    if (auto* scroll = scrollRect.get(); scroll && !available) {
        plat::Handle<MapDefault> self(this);
        valueToken_ = scroll->onValueChanged.add([self](glm::vec2 v) {
            if (self) {
                self->onValueChanged(v);
            }
        });
        // Remembers the view that issued the token, as SetScroller may replace scrollRect before
        // the listener is removed.
        subscribedTo_ = scroll;
    }
    if (auto* wood = woodPart.get()) {
        wood->gameObject().setActive(!available);
    }
}

void MapDefault::onValueChanged(glm::vec2 v) {
    if (auto* scroll = scrollRect.get()) {
        const float x = std::clamp(v.x, 0.0f, PART_1_SCROLL_END_VALUE);
        // Written back only when the limit changed it, so a notice caused by this write goes no
        // further.
        if (x != v.x) {
            scroll->setNormalizedPosition({x, v.y});
        }
    }
}

void MapDefault::onDisabled() {
    unsubscribe();
}

void MapDefault::unsubscribe() {
    if (auto* scroll = subscribedTo_.get()) {
        scroll->onValueChanged.remove(valueToken_);
    }
    subscribedTo_ = {};
}

} // namespace game
