/*
 * Queues key reports under lower-case names and applies them to the per-key state once a frame.
 * The queries read only that applied state, so their answers hold steady between two beginFrame()
 * calls.
 */
#include "platform/input/Keyboard.h"

#include <algorithm>
#include <cctype>

namespace plat {

std::string Keyboard::normalise(std::string_view key) {
    std::string s(key);
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

const Keyboard::State* Keyboard::find(std::string_view key) const {
    auto it = keys_.find(normalise(key));
    // A key never reported has no entry, and the queries then answer false.
    return it == keys_.end() ? nullptr : &it->second;
}

bool Keyboard::isDown(std::string_view key) const {
    const State* s = find(key);
    return s && s->down;
}

bool Keyboard::wasPressed(std::string_view key) const {
    const State* s = find(key);
    return s && s->pressed;
}

bool Keyboard::wasReleased(std::string_view key) const {
    const State* s = find(key);
    return s && s->released;
}

void Keyboard::keyChanged(std::string_view key, bool down) {
    if (!key.empty()) {
        pending_.emplace_back(normalise(key), down);
    }
}

void Keyboard::beginFrame() {
    for (auto& [name, s] : keys_) {
        s.pressed = false;
        s.released = false;
    }
    // One change per key per frame; later changes of the same key wait for the next frame.
    std::vector<std::pair<std::string, bool>> later;
    // Names that really changed in this frame; duplicates are not added, so they don't hold back a
    // later real change.
    std::vector<std::string> changed;
    for (auto& [name, down] : pending_) {
        if (std::find(changed.begin(), changed.end(), name) != changed.end()) {
            // With A up, the reports down, up, down give a press now, a release next frame and a
            // press in the one after.
            later.emplace_back(std::move(name), down);
            continue;
        }
        State& s = keys_[name];
        if (s.down == down) {
            continue; // key repeat or a duplicate report
        }
        s.down = down;
        (down ? s.pressed : s.released) = true;
        changed.push_back(name);
    }
    pending_ = std::move(later);
}

void Keyboard::clear() {
    keys_.clear();
    pending_.clear();
}

} // namespace plat
