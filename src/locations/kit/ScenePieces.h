#pragma once

#include "data/LocName.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"

#include <initializer_list>
#include <string>

namespace plat {
class SkeletonAnimation;
class SpriteRenderer;
class TextMesh;
} // namespace plat

namespace game {

class CamFocusData;
class ClickCatcher;
class Location;
class MiniGameUI;
class ObjectSwitch;

// The pieces a builder puts together, each placed by its layout entry of the same name; an
// object is built under parent (the location's root when empty).

// An object drawn as its layout picture.
plat::SpriteRenderer& picture(LocationBuilder& b, const std::string& name, const std::string& parent = {});

// A pictured click item; findable at index when index is not negative.
template <class T = ItemDefClick>
T& clickItem(LocationBuilder& b, Location& loc, const std::string& name, int index = -1,
             const std::string& parent = {}) {
    picture(b, name, parent);
    T& item = b.item<T>(name);
    if (index >= 0) {
        b.findable(loc, name, index);
    }
    return item;
}

// A pictured drag item dropped on target's place, within target's layout radius. The target is
// built here when the layout has it as a point of its own, else it is the object already built.
template <class T = ItemDefDrag_2>
T& dropItem(LocationBuilder& b, const std::string& name, const std::string& target,
            const std::string& parent = {}) {
    picture(b, name, parent);
    T& item = b.item<T>(name);
    item.destPosTransform = b.has(target) ? &b.find(target) : &b.object(target, parent);
    item.placingAreaRadius = b.layout().object(target).radius;
    return item;
}

// A click target whose click calls the operation of target; drawn as its picture unless it is
// only an area of something drawn already.
ClickCatcher& clickTarget(LocationBuilder& b, const std::string& name, const std::string& target,
                          const std::string& operation, const std::string& parent = {}, bool pictured = true);

// A text box of the layout's size and colour; its text is set by the game.
plat::TextMesh& text(LocationBuilder& b, const std::string& name, const std::string& parent, float fontSize);

// A switch on object name that shows and hides the named objects when an event calls it.
ObjectSwitch& objectSwitch(LocationBuilder& b, const std::string& name,
                           std::initializer_list<const char*> show, std::initializer_list<const char*> hide);

// A focus point of the camera: its tunable of the same name holds the camera size and the
// seconds of the move.
CamFocusData& focusPoint(LocationBuilder& b, const std::string& name, const std::string& parent = {});

// The object's own sprite with another picture: a second look of it.
plat::Sprite look(LocationBuilder& b, const std::string& object, const std::string& pictureTunable);

plat::AudioClipRef clip(const LocationBuilder& b, const std::string& name);

// A puzzle's hint, skip and restart strip under parent, at the local point of the tunable; the
// buttons the puzzle has no use for are left out, so none of them spends a hint for nothing.
MiniGameUI& puzzleStrip(LocationBuilder& b, const std::string& parent, const std::string& miniGameName,
                        LocName location, const std::string& centreTunable, bool withHint, bool withRestart);

} // namespace game
