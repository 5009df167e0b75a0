#pragma once

#include "ui/menus/PackageCell.h"
#include "ui/menus/PackageDataAdapter.h"
#include "ui/menus/SnapCarouselView.h"

namespace game {

// The part chooser's carousel.
class PackageCarouselView : public SnapCarouselView<PackageDataAdapter, PackageCell> {};

} // namespace game
