#pragma once

#include "platform/scene/Action.h"

#include <memory>
#include <string>

namespace game {

class Location;

// The player's hints and skips, kept in the preference store, and for which findable of which
// location a hint was spent (so its text stays free). One instance, made on first use from the
// stored counts. Every change: the count, then the change event, then the save.
class ResourceManager {
public:
    static constexpr const char* HINTS_COUNT_KEY = "hint_count_key";
    static constexpr const char* SKIPS_COUNT_KEY = "skips_count_key";
    static constexpr const char* IS_HINT_USED_KEY = "is_hint_used_key_";

    static ResourceManager& shared();
    // The instance as a weak reference, so a subscriber can tell whether it is still the same one.
    static std::weak_ptr<ResourceManager> sharedWeak();
    // Forgets the instance; the next use reads the stored counts afresh.
    static void ResetSingleton();

    ResourceManager();

    // The setters only store the value: no event, no save.
    int HintsCount() const { return hintsCount_; }
    void setHintsCount(int value) { hintsCount_ = value; }
    int SkipsCount() const { return skipsCount_; }
    void setSkipsCount(int value) { skipsCount_ = value; }

    plat::Action<> OnHintCountChanged;
    plat::Action<> OnSkipCountChanged;

    void AddHint(int hintsAmount);
    bool UseHint(const Location* loc, int itemIndex);
    void UseHintForMiniGame();
    bool HasEnoughHints() const { return hintsCount_ > 0; }
    bool IsHintUsedFor(const Location* loc, int itemIndex) const;
    void SaveHintUsedForItem(const Location* loc, int itemIndex);
    void AddSkip(int skipAmount);
    void UseSkip();
    void SaveHints();
    void SaveSkips();

    // The flag key of one item: prefix, location name and index, without separator.
    static std::string hintUsedKey(const Location& loc, int itemIndex);

private:
    static inline std::shared_ptr<ResourceManager> _derahs;
    int hintsCount_ = 0;
    int skipsCount_ = 0;
};

} // namespace game
