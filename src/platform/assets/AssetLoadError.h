#pragma once

#include <stdexcept>
#include <string>

namespace plat {

// Why the asset store could not deliver a key: unknown key, failed download or build, failed size
// query. It reaches the caller through the operation or task, never thrown at the call.
class AssetLoadError : public std::runtime_error {
public:
    AssetLoadError(std::string key, const std::string& message)
        : std::runtime_error(message), key_(std::move(key)) {}
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

} // namespace plat
