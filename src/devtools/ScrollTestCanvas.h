#pragma once

#include "devtools/MyScroller.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

// Developer scroll-view test: hands the list its twenty numbered rows.
class ScrollTestCanvas : public plat::Component {
public:
    static constexpr int CELLS_COUNT = 20;

    plat::Handle<MyScroller> scrollView;

    void onStarted() override;
};

} // namespace game
