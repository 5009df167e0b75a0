/*
 * Maps clip roles to and from their manifest names by a linear search through one small table, and
 * tells which roles have a placeholder tone.
 */
#include "platform/audio/ClipRole.h"

#include <array>
#include <utility>

namespace plat {

namespace {
constexpr std::array<std::pair<ClipRole, std::string_view>, 7> kNames{{
    {ClipRole::None, "none"},
    {ClipRole::Found, "found"},
    {ClipRole::Wrong, "wrong"},
    {ClipRole::Button, "button"},
    {ClipRole::Swipe, "swipe"},
    {ClipRole::Drop, "drop"},
    {ClipRole::Music, "music"},
}};
} // namespace

std::optional<ClipRole> clipRoleFromName(std::string_view name) {
    for (const auto& [role, n] : kNames) {
        if (n == name) {
            return role;
        }
    }
    // An unknown name gives no value, not None, since "none" is itself a name that can be looked
    // up.
    return std::nullopt;
}

std::string_view clipRoleName(ClipRole role) {
    for (const auto& [r, n] : kNames) {
        if (r == role) {
            return n;
        }
    }
    return "none";
}

bool clipRoleHasTone(ClipRole role) {
    return role != ClipRole::None && role != ClipRole::Music;
}

} // namespace plat
