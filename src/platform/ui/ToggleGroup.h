#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {

class Toggle;

// At most one of its toggles is on; with allowSwitchOff false the one on cannot be clicked off.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    void add(Toggle& t);
    void remove(Toggle& t);
    // Turns every other toggle of the group off (they notify).
    void notifyToggleOn(Toggle& t);
    bool anyTogglesOn() const;
    Toggle* activeToggle() const;

private:
    std::vector<Handle<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

} // namespace plat

// Handles to toggles need the whole type.
#include "platform/ui/Toggle.h"
