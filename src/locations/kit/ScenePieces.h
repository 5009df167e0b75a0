#pragma once

#include "data/LocName.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"

#include <glm/glm.hpp>
#include <initializer_list>
#include <string>
#include <vector>

namespace plat {
class SkeletonAnimation;
class SpriteRenderer;
class TextMesh;
} // namespace plat

namespace game {

class CamFocusData;
class ClickCatcher;
class Location;
class LocationKit;
class MiniGameUI;
class ObjectSwitch;

// The pieces a builder puts together, each placed by its layout entry of the same name; an
// object is built under parent (the location's root when empty).

// A click target built here whose click calls the operation of target; drawn as its picture
// unless it is only an area of something drawn already.
ClickCatcher& clickTarget(LocationKit& kit, const std::string& name, const std::string& target,
                          const std::string& operation, const std::string& parent = {}, bool pictured = true);

// A switch on object name that shows and hides the named objects when an event calls it.
ObjectSwitch& objectSwitch(LocationBuilder& b, const std::string& name,
                           std::initializer_list<const char*> show, std::initializer_list<const char*> hide);

// A focus point of the camera: its tunable of the same name holds the camera size and the
// seconds of the move.
CamFocusData& focusPoint(LocationBuilder& b, const std::string& name, const std::string& parent = {});

// The object's own sprite with another picture: a second look of it.
plat::Sprite look(LocationBuilder& b, const std::string& object, const std::string& pictureTunable);

plat::AudioClipRef clip(const LocationBuilder& b, const std::string& name);

// The name of the i-th of a layout's row of like objects: prefix0, prefix1, ...
std::string numbered(const std::string& prefix, int i);

// A puzzle's hint, skip and restart strip under parent, at the local point of the tunable; the
// buttons the puzzle has no use for are left out, so none of them spends a hint for nothing.
MiniGameUI& puzzleStrip(LocationBuilder& b, const std::string& parent, const std::string& miniGameName,
                        LocName location, const std::string& centreTunable, bool withHint, bool withRestart);

// A layout object's position as a point (z 0); local to its parent's when it has one.
glm::vec3 layoutPoint(const LocationLayout& layout, const std::string& name);
// The positions of prefix0, prefix1, ... in a row: a path's points, drawn from the layout.
std::vector<glm::vec3> layoutPoints(const LocationLayout& layout, const std::string& prefix);

} // namespace game
