#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plat {

// Key state as it stands in this frame. Keys are SDL names ("Space", "Left", "A"...), compared
// without regard to case. Changes reported between frames take effect at the next frame; a key
// pressed and released before a frame counts as pressed in that frame and released in the next,
// so no press is lost.
class Keyboard {
public:
    bool isDown(std::string_view key) const;
    bool wasPressed(std::string_view key) const;  // went down in this frame
    bool wasReleased(std::string_view key) const; // went up in this frame

    // From the backend, between frames.
    void keyChanged(std::string_view key, bool down);
    // Start of a frame: applies the reported changes.
    void beginFrame();
    void clear(); // everything up, nothing pending (focus lost)

private:
    struct State {
        bool down = false;
        bool pressed = false;
        bool released = false;
    };
    static std::string normalise(std::string_view key);
    const State* find(std::string_view key) const;

    std::unordered_map<std::string, State> keys_;
    std::vector<std::pair<std::string, bool>> pending_;
};

} // namespace plat
