/*
 * Carries a part's stored data together with its place in the carousel and its two access flags.
 * It has no setters, so a change of availability means building a new entry and handing the list
 * to the carousel again.
 */
#pragma once

#include "data/PartData.h"

namespace game {

// One entry of the part chooser's carousel.
class PackageDataAdapter {
public:
    PackageDataAdapter() = default;
    PackageDataAdapter(PackagesDataStorage dataStorage, int index, bool isAvailable, bool isUnlocked)
        : dataStorage_(std::move(dataStorage)), index_(index), isAvailable_(isAvailable),
          isUnlocked_(isUnlocked) {}

    const PackagesDataStorage& dataStorage() const { return dataStorage_; }
    int index() const { return index_; }
    bool isAvailable() const { return isAvailable_; }
    bool isUnlocked() const { return isUnlocked_; }

private:
    PackagesDataStorage dataStorage_;
    int index_ = 0;
    // Both flags start false, so a default-built entry counts as closed.
    bool isAvailable_ = false;
    bool isUnlocked_ = false;
};

} // namespace game
