#include "platform/scene/Object.h"

namespace plat {

namespace {
// Main thread only, like the rest of the scene graph.
InstanceId g_nextId = 1;
} // namespace

Object::Object() : id_(g_nextId++) {}
Object::Object(const Object&) : enable_shared_from_this(), id_(g_nextId++) {}

} // namespace plat
