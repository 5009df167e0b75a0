#pragma once

#include "interaction/gestures/SwipeDirection.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class AudioSource;
class GameObject;
} // namespace plat

namespace game {

class BooksInteractor;

// Pulls the drawer's documents out one at a time, back and forth through the drawer; what a
// document carries can be touched only while it is out.
class DocsControl : public plat::Component {
public:
    static constexpr float MOVE_DUR = 0.3f;

    plat::Handle<BooksInteractor> booksInteractor;
    std::vector<plat::Handle<plat::GameObject>> books;
    plat::AudioClipRef swipeClip;
    float moveShiftX = 0.3f;

    bool anyBookOut() const { return anyBookOut_; }
    int current() const { return ind_; }

    void onStarted() override;
    void swiped(SwipeDirection dir);

private:
    void move(int index, bool out);

    bool anyBookOut_ = false;
    int ind_ = 0;
    int sign_ = 1;
    std::vector<float> restX_; // each document's place in the drawer
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
