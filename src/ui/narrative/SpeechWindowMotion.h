#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

#include <initializer_list>

namespace plat {
class Button;
class Component;
class GameObject;
class Graphic;
class Text;
} // namespace plat

namespace game {

// What the speech windows do alike when a line opens.
struct SpeechWindowMotion {
    static constexpr float kFadeDelay = 0.3f;
    static constexpr float kFadeDuration = 0.7f;

    // From transparent to opaque over 0.7 s after 0.3 s.
    static void fadeIn(plat::Graphic& graphic);
    // Hidden at once, shown again after delay seconds.
    static plat::Routine showLater(plat::Handle<plat::Button> button, float delay);
    // Of a window's layouts only the chosen cloud and text show.
    static void showOnly(std::initializer_list<plat::Component*> all, plat::Component* cloud,
                         plat::Component* text);
    // Mirrors the window's items for a speaker on the right, the text back so it reads forwards.
    static void mirror(plat::GameObject* itemsParent, plat::Text* text, bool isLeft);
};

} // namespace game
