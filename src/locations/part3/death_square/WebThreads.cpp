/*
 * Keeps a one-stroke drawing as a list of segments plus, for each dot, the dots its threads lead
 * to. A press starts a moving segment; Drag stretches it, and on reaching a paired dot fixes it as
 * a thread and starts the next from there. While a segment is moving it is the last in the list,
 * so the list is then one longer than the threads drawn.
 */
#include "locations/part3/death_square/WebThreads.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <stdexcept>

namespace game {

// _connected is sized from _dots after the move, which relies on _dots being declared first. Pairs
// are checked here because Drag indexes with them unchecked.
WebThreads::WebThreads(std::vector<Dot> dots) : _dots(std::move(dots)), _connected(_dots.size()) {
    for (const Dot& d : _dots) {
        for (int p : d.pairs) {
            if (p < 0 || p >= dotCount()) {
                throw std::invalid_argument("a web dot is paired with a dot the web lacks");
            }
        }
    }
}

bool WebThreads::joined(int from, int to) const {
    const auto& c = _connected[static_cast<std::size_t>(from)];
    return std::find(c.begin(), c.end(), to) != c.end();
}

// A thread is stored only under the dot it was drawn from, so the sum counts it once.
int WebThreads::threads() const {
    int n = 0;
    for (const auto& c : _connected) {
        n += static_cast<int>(c.size());
    }
    return n;
}

bool WebThreads::AddNewLineFromDot(int dot) {
    if (dot < 0 || dot >= dotCount()) {
        return false;
    }
    plat::Log::line("AddNewLineFromDot");
    const glm::vec2 at = _dots[static_cast<std::size_t>(dot)].position;
    // When the tenth thread lands, its segment is the tenth in the list and no moving one has been
    // added yet, so the size is exactly 10.
    if (static_cast<int>(_lines.size()) >= THREADS_TO_WIN) {
        if (_moving) {
            _lines.back().end = at;
        }
        return true;
    }
    _currentDot = dot;
    _lines.push_back({at, at, dot});
    _moving = true;
    return false;
}

bool WebThreads::Drag(glm::vec2 p) {
    if (_currentDot < 0) {
        return false;
    }
    if (_moving) {
        _lines.back().end = p;
    }
    for (int pair : _dots[static_cast<std::size_t>(_currentDot)].pairs) {
        const Dot& d = _dots[static_cast<std::size_t>(pair)];
        if (glm::length(p - d.position) > d.radius) {
            continue;
        }
        // Order matters: the previous dot is joined to this one as well, so the undo must be tried
        // before joined(pair, _currentDot), or stepping back would be ignored as a repeat.
        if (joined(_currentDot, pair)) {
            plat::Log::line("Ignore");
        } else if (pair == _previousDot) {
            // Back along the last thread: it and the moving segment go, and a new moving one
            // starts from that dot. The previous dot stays, so only one step is undone in a row.
            _lines.resize(_lines.size() >= 2 ? _lines.size() - 2 : 0);
            auto& c = _connected[static_cast<std::size_t>(pair)];
            c.erase(std::remove(c.begin(), c.end(), _currentDot), c.end());
            _moving = false;
            return AddNewLineFromDot(pair);
        } else if (joined(pair, _currentDot)) {
            plat::Log::line("Ignore");
        } else if (_moving) {
            _lines.back().end = d.position;
            _connected[static_cast<std::size_t>(_currentDot)].push_back(pair);
            _previousDot = _currentDot;
            return AddNewLineFromDot(pair);
        } else {
            plat::Log::line("_currentWebLineController is null");
        }
        return false;
    }
    return false;
}

void WebThreads::Reset() {
    _lines.clear();
    for (auto& c : _connected) {
        c.clear();
    }
    _previousDot = -1;
    _moving = false;
}

} // namespace game
