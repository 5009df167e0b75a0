#pragma once

#include "interaction/items/ItemDefClick.h"

#include <cstdint>

namespace game {

// One tile of the photo: the cell it lies in now and its home cell; a click flips its selection.
class PhotoPuzzleItem : public ItemDefClick {
public:
    std::int32_t CurrentI = 0;
    std::int32_t CurrentJ = 0;
    std::int32_t TargetI = 0;
    std::int32_t TargetJ = 0;
    bool IsSelected = false;

    void clicked() override;
};

} // namespace game
