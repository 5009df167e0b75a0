#pragma once

#include <optional>
#include <string_view>

namespace plat {

// What a clip is for, as the sound manifest names it ("found", "wrong", "button", "swipe",
// "drop", "music"). A clip without a file plays its role's placeholder tone, so the player hears
// finds and touches before any sound is recorded; music and clips without a role stay silent.
enum class ClipRole { None, Found, Wrong, Button, Swipe, Drop, Music };

std::optional<ClipRole> clipRoleFromName(std::string_view name);
std::string_view clipRoleName(ClipRole role);
bool clipRoleHasTone(ClipRole role);

} // namespace plat
