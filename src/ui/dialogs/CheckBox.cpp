/*
 * Keeps a two-picture switch in step with the bool its callback returns, so a press with no
 * callback leaves the picture as it was.
 */
#include "ui/dialogs/CheckBox.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {
const char* trueFalse(bool b) {
    return b ? "True" : "False";
}
} // namespace

void CheckBox::updateState(bool isOn) {
    if (plat::Image* i = image.get()) {
        i->setPicture(isOn ? stateON : stateOFF);
    }
}

void CheckBox::setCallback(CheckBoxClickedDelegate cb) {
    checkBoxClickedCallback = std::move(cb);
    // Tests the member, since cb has just been moved from and its state is unspecified.
    plat::Log::line(std::string("is null: ") + trueFalse(!checkBoxClickedCallback) +
                    ", name: " + gameObject().name());
}

void CheckBox::clicked() {
    plat::Log::line("1111, name: " + gameObject().name());
    plat::Log::line(std::string("is null: ") + trueFalse(!checkBoxClickedCallback));
    if (checkBoxClickedCallback) {
        plat::Log::line("2222");
        updateState(checkBoxClickedCallback());
    }
}

} // namespace game
