/*
 * Turns a table and entry pair into text through the Localization system of the engine current at
 * the call, with an empty string whenever no text can be had.
 */
#include "platform/locale/LocalizedString.h"

#include "platform/locale/Localization.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

namespace plat {

std::string LocalizedString::getLocalizedString() const {
    if (isEmpty()) {
        return {};
    }
    Engine* engine = Engine::currentOrNull();
    // A missing engine and an engine without the system lead to the same error.
    Localization* loc = engine ? engine->findSystem<Localization>() : nullptr;
    if (!loc) {
        Log::error("LOCALE", "no localisation installed to read '{}/{}'", table, entry);
        return {};
    }
    return loc->getString(table, entry).value_or(std::string());
}

} // namespace plat
