#pragma once

namespace game {

// Remote configuration. Stand-in until the remote configuration step: only the New Year switch
// the map screen reads, off unless set.
class FirebaseControl {
public:
    static inline bool IsXmasAvailable = false;
};

} // namespace game
