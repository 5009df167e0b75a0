#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

// Developer test: logs how many objects its locations hold, each counted with everything below it.
class ObjectsCounter : public plat::Component {
public:
    std::vector<plat::Handle<plat::GameObject>> locations;

    int totalCount() const;
    void onStarted() override;
};

} // namespace game
