#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

namespace plat {

class Object;

// Active while a hierarchy is cloned: handles copied during the clone are recorded and, once every
// clone exists, pointed at the clone of their target when the target lies inside the cloned tree.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* active();

    void map(const Object* original, Object* clone) { map_[original] = clone; }
    Object* cloneOf(const Object* original) const;
    void defer(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
    void resolve();

private:
    std::unordered_map<const Object*, Object*> map_;
    std::vector<std::function<void()>> fixups_;
    CloneContext* previous_;
};

} // namespace plat
