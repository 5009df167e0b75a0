#pragma once

#include "platform/render/Color.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {

// A row of dots under a carousel: one dot per item, the active one lit. When clickable, a click
// on a dot raises onElementClicked with its index.
class DotProgressView : public Component {
public:
    Action<int> onElementClicked;

    // Builds count dots as children, replacing any built before.
    void setup(int count);
    void setActiveIndex(int index);
    int activeIndex() const { return active_; }
    int count() const { return static_cast<int>(dots_.size()); }
    GameObject* dot(int index) const;
    bool clickable() const { return clickable_; }
    void setClickable(bool on) { clickable_ = on; }
    void setDotSize(float pixels, float spacing);
    void setColors(Color on, Color off);

private:
    void paint(int index, bool on);

    std::vector<Handle<GameObject>> dots_;
    int active_ = -1;
    bool clickable_ = false;
    float size_ = 20.0f;
    float spacing_ = 12.0f;
    Color on_ = Color::white();
    Color off_{1.0f, 1.0f, 1.0f, 0.35f};
};

} // namespace plat
