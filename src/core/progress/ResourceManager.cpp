/*
 * Keeps the two counters in memory and mirrors them to PlayerPrefs. The constructor loads them,
 * falling back to 3 hints and 2 skips when nothing is stored, and the add and use methods change
 * them. Subscribers run between the change and the save, so they see the new count while the store
 * may still hold the old one.
 */
#include "core/progress/ResourceManager.h"

#include "core/progress/PlayerPrefs.h"
#include "core/run/Location.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace game {

ResourceManager& ResourceManager::shared() {
    if (!_derahs) {
        _derahs = std::make_shared<ResourceManager>();
    }
    return *_derahs;
}

std::weak_ptr<ResourceManager> ResourceManager::sharedWeak() {
    shared();
    return _derahs;
}

void ResourceManager::ResetSingleton() {
    _derahs.reset();
}

ResourceManager::ResourceManager()
    : hintsCount_(PlayerPrefs::GetInt(HINTS_COUNT_KEY, 3)),
      skipsCount_(PlayerPrefs::GetInt(SKIPS_COUNT_KEY, 2)) {}

std::string ResourceManager::hintUsedKey(const Location& loc, int itemIndex) {
    // The index follows the name directly, so changing the prefix, the name text or the item order
    // detaches flags already stored.
    return std::string(IS_HINT_USED_KEY) + std::string(toString(loc.locName())) + std::to_string(itemIndex);
}

void ResourceManager::AddHint(int hintsAmount) {
    hintsCount_ += hintsAmount;
    OnHintCountChanged.invoke();
    SaveHints();
}

bool ResourceManager::UseHint(const Location* loc, int itemIndex) {
    if (hintsCount_ <= 0) {
        return false;
    }
    --hintsCount_;
    OnHintCountChanged.invoke();
    SaveHints();
    // The flag is written after the count is saved; a null location still costs the hint but
    // leaves no flag.
    SaveHintUsedForItem(loc, itemIndex);
    return true;
}

void ResourceManager::UseHintForMiniGame() {
    if (hintsCount_ <= 0) {
        return;
    }
    --hintsCount_;
    OnHintCountChanged.invoke();
    SaveHints();
}

bool ResourceManager::IsHintUsedFor(const Location* loc, int itemIndex) const {
    // Without a location there is no key to read.
    return loc && PlayerPrefs::GetInt(hintUsedKey(*loc, itemIndex), 0) != 0;
}

void ResourceManager::SaveHintUsedForItem(const Location* loc, int itemIndex) {
    if (loc) {
        PlayerPrefs::SetInt(hintUsedKey(*loc, itemIndex), 1);
    }
}

void ResourceManager::AddSkip(int skipAmount) {
    skipsCount_ += skipAmount;
    OnSkipCountChanged.invoke();
    SaveSkips();
}

void ResourceManager::UseSkip() {
    // Clamped at zero: 2 becomes 1, and 0 stays 0, though the event and the save still run.
    skipsCount_ = std::max(0, skipsCount_ - 1);
    OnSkipCountChanged.invoke();
    SaveSkips();
}

void ResourceManager::SaveHints() {
    PlayerPrefs::SetInt(HINTS_COUNT_KEY, hintsCount_);
}

void ResourceManager::SaveSkips() {
    plat::Log::line("SkipsCount in SaveSkip: " + std::to_string(skipsCount_));
    PlayerPrefs::SetInt(SKIPS_COUNT_KEY, skipsCount_);
}

} // namespace game
