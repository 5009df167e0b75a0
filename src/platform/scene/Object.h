#pragma once

#include <cstdint>
#include <memory>

namespace plat {

using InstanceId = std::int32_t;

// Base of everything the engine owns and hands out by weak handle: game objects and components.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Unique among live objects; a decimal number in tracking keys.
    InstanceId instanceId() const { return id_; }
    std::weak_ptr<const void> weakSelf() const { return weak_from_this(); }

private:
    InstanceId id_;
};

} // namespace plat
