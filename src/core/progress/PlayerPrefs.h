#pragma once

#include <string>
#include <string_view>

namespace game {

// The game's door to the device's key-value preference store of the running engine. Every set is
// committed at once, so a kill right after it loses nothing.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // A stored flag: only 1 counts as true.
    static bool GetFlag(std::string_view key) { return GetInt(key, 0) == 1; }
    static void SetFlag(std::string_view key, bool on) { SetInt(key, on ? 1 : 0); }
};

} // namespace game
