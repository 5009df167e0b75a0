/*
 * Holds the lookup and logging shared by the header's templates, which pass their type in as a
 * type_index.
 */
#include "platform/assets/DataAssets.h"

#include "platform/log/Log.h"

namespace plat {

DataAssets::Entry* DataAssets::find(const std::string& name, std::type_index type, const char* typeName) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        Log::error("ASSETS", "no data asset named '{}'", name);
        return nullptr;
    }
    // load() casts the stored void pointer statically, so the type must match exactly; asking for
    // a base class is refused.
    if (it->second.type != type) {
        Log::error("ASSETS", "data asset '{}' is a {}, not a {}", name, it->second.type.name(), typeName);
        return nullptr;
    }
    return &it->second;
}

void DataAssets::replaced(const std::string& name) {
    Log::warn("ASSETS", "data asset '{}' registered again; the new factory replaces the old one", name);
}

} // namespace plat
