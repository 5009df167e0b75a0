#pragma once

namespace game {

class NarrativeCloud;

// A speech cloud's default parts, for a holder whose clouds are not wired: the typed cloud with
// its text, sizing copy and four corner graphics, the voiced cloud with its masked text, scroll
// area and scroll bar, and the holder's touch area.
class NarrativeCloudLayout {
public:
    static void build(NarrativeCloud& holder);
};

} // namespace game
