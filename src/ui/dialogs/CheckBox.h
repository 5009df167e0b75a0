#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Image.h"

#include <functional>
#include <string>

namespace game {

// The on/off picture switch of the settings dialog. A press runs the callback, which flips the
// setting and answers its new state; the picture follows that answer, not the press.
class CheckBox : public plat::Component {
public:
    using CheckBoxClickedDelegate = std::function<bool()>;

    plat::Handle<plat::Image> image;
    std::string stateON;
    std::string stateOFF;
    CheckBoxClickedDelegate checkBoxClickedCallback;

    void setState(bool isOn) { updateState(isOn); }
    void updateState(bool isOn);
    void setCallback(CheckBoxClickedDelegate cb);
    void clicked();
};

} // namespace game
