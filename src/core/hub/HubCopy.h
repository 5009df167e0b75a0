#pragma once

namespace plat {
class Component;
}

namespace game {

// A second hub of a kind that lives across scenes, made by a reloaded scene: it goes, and with it
// its object when that object is a root of its own, so nothing of the copy is left behind.
void destroyHubCopy(plat::Component& copy);

// Makes hub the registered one of its kind, kept across scenes when it is a root; a copy made by
// a reloaded scene goes instead. False for a copy.
template <class T>
bool registerKeptHub(T*& shared, T& hub);

void keepHubAcrossScenes(plat::Component& hub);

template <class T>
bool registerKeptHub(T*& shared, T& hub) {
    if (shared && shared != &hub) {
        destroyHubCopy(hub);
        return false;
    }
    shared = &hub;
    keepHubAcrossScenes(hub);
    return true;
}

} // namespace game
