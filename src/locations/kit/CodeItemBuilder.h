#pragma once

#include <string>

namespace game {

class CI_Collectable;
class LocationBuilder;
class LocationCI;

// The code item of a code-item location and its effect. The layout gives the code item's object
// `name` (picture, collider), the sound "codeItemShowEffect" and the showcase's tunables
// "codeItemShowcasePos" (x, y) and "codeItemShowcaseSize" (its width in world units). index is the
// code item's bit in the stored code items: it must never change.
class CodeItemBuilder {
public:
    static CI_Collectable& build(LocationBuilder& b, LocationCI& location, const std::string& name,
                                 int index);
};

} // namespace game
