#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class ScrollView;
class Scrollbar;
} // namespace plat

namespace game {

// The bar's icon row: lays the active icons out left to right on its content (a hidden slot
// takes no room) and keeps the row's scroll view at the scroll bar's value, also while the bar
// value is set with nothing to scroll. A drag of the row moves the scroll bar along.
class UIItemsRow : public plat::Component {
public:
    plat::Handle<plat::ScrollView> scrollView;
    plat::Handle<plat::Scrollbar> scrollbar;
    float spacing = 160.0f;
    float padding = 10.0f;

    int executionOrder() const override { return -50; } // laid out before the bar reads it
    void onCreated() override;
    void onStarted() override { layout(); }
    void onFrame() override { layout(); }

    // Places the icons; re-applies the bar's value when the row's width changed.
    void layout();

private:
    void applyBarValue();

    bool applying_ = false;
    float width_ = -1.0f;
};

} // namespace game
