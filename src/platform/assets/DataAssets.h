#pragma once

#include "platform/scene/EngineSystem.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace plat {

// Named built-in data assets (sound lists, text references...). A name is registered with the
// factory of its type; the first load makes the asset and every later load returns that same
// instance. An unknown name or a load with the wrong type answers nullptr with a log line, so a
// missing asset shows in the log instead of ending the game.
class DataAssets : public EngineSystem {
public:
    template <class T>
    void registerAsset(const std::string& name, std::function<std::shared_ptr<T>()> factory);
    template <class T>
    std::shared_ptr<T> load(const std::string& name);
    bool has(const std::string& name) const { return entries_.count(name) != 0; }

private:
    struct Entry {
        std::type_index type = typeid(void);
        std::function<std::shared_ptr<void>()> factory;
        std::shared_ptr<void> instance;
    };
    // The entry when name holds a T, else nullptr (logged).
    Entry* find(const std::string& name, std::type_index type, const char* typeName);
    void replaced(const std::string& name);

    std::map<std::string, Entry> entries_;
};

template <class T>
void DataAssets::registerAsset(const std::string& name, std::function<std::shared_ptr<T>()> factory) {
    if (entries_.count(name)) {
        replaced(name);
    }
    Entry& e = entries_[name];
    e.type = typeid(T);
    e.factory = [f = std::move(factory)]() -> std::shared_ptr<void> { return f(); };
    e.instance.reset();
}

template <class T>
std::shared_ptr<T> DataAssets::load(const std::string& name) {
    Entry* e = find(name, typeid(T), typeid(T).name());
    if (!e) {
        return nullptr;
    }
    if (!e->instance) {
        e->instance = e->factory();
    }
    return std::static_pointer_cast<T>(e->instance);
}

} // namespace plat
