#pragma once

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/dialogs/DialogAssets.h"

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <type_traits>

namespace game {

// The pieces every dialog asset is built from: its frame (canvas, backdrop, panel with a title bar
// and a close button, the blocker), labels and buttons.
namespace DialogParts {

constexpr int kDialogSortingOrder = 50; // over the map screen, under the loading screen
constexpr glm::vec2 kPanelSize{1000.0f, 760.0f};
constexpr float kTitleBarHeight = 110.0f;
constexpr glm::vec2 kButtonSize{320.0f, 110.0f};
constexpr float kCloseSize = 96.0f; // a finger's width at any window size
constexpr glm::vec2 kMainButtonPos{0.0f, -200.0f};

// A button action that reaches its dialog only while it exists.
template <class T, class Owner>
std::function<void()> callOn(T& target, void (Owner::*op)()) {
    static_assert(std::is_base_of_v<Owner, T>);
    plat::Handle<T> ref(&target);
    return [ref, op] {
        if (T* t = ref.get()) {
            (t->*op)();
        }
    };
}

void stretch(plat::RectTransform& rt);

plat::Text& label(plat::Engine& e, plat::GameObject& parent, const std::string& name,
                  const std::string& words, glm::vec2 pos, glm::vec2 size);

// The text follows the language from the "Dialogs" table, the English words standing in.
plat::Text& localized(plat::Text& text, const char* entry, const char* english);

plat::Button& button(plat::Engine& e, plat::GameObject& parent, const std::string& name, glm::vec2 pos,
                     std::function<void()> onClick, const char* labelEntry = "button_close",
                     const char* englishLabel = "X", glm::vec2 size = kButtonSize);

// The parts of the frame that do not depend on the dialog's type.
struct Frame {
    plat::GameObject* root;
    plat::GameObject* panel;
    plat::Image* darkImage;
    plat::GameObject* blocker;
};
Frame frameParts(plat::Engine& e, const std::string& key, const char* titleEntry, const char* englishTitle,
                 glm::vec2 panelSize);

template <class T>
T& frame(plat::Engine& e, const std::string& key, plat::GameObject*& panelOut, const char* titleEntry,
         const char* englishTitle, glm::vec2 panelSize = kPanelSize) {
    const Frame f = frameParts(e, key, titleEntry, englishTitle, panelSize);
    auto& dialog = f.root->addComponent<T>();
    dialog.dialogTr = &plat::RectTransform::of(*f.panel);
    dialog.darkImage = f.darkImage;
    dialog.raycastBlocker = f.blocker;
    button(e, *f.panel, "CloseButton",
           {panelSize.x * 0.5f - kCloseSize * 0.5f - 20.0f, (panelSize.y - kTitleBarHeight) * 0.5f},
           callOn(dialog, &T::hide), "button_close", "X", glm::vec2(kCloseSize));
    panelOut = f.panel;
    return dialog;
}

} // namespace DialogParts

} // namespace game
