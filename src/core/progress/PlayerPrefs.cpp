/*
 * Forwards each typed read and write to the preference system of the current engine, adding no
 * cache or key prefix of its own.
 */
#include "core/progress/PlayerPrefs.h"

#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {
// Looked up on every call instead of being held, so the store always belongs to the engine that is
// current at that moment; an engine must therefore exist before any preference is used.
plat::Prefs& store() {
    return plat::Engine::current().system<plat::Prefs>();
}
} // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return store().getInt(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    store().setInt(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return store().getFloat(key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    store().setFloat(key, value);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return store().getString(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    store().setString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return store().hasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    store().deleteKey(key);
}

} // namespace game
