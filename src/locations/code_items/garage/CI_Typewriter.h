#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/TextMesh.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace game {

class CI_Collectable;
class CI_TypewriterBtn;
class ClickCatcher;

// The typewriter close up: a keyboard laid out over its keys' area, the typed word on the sheet;
// a wrong word is pulled out by a hand and a fresh sheet fed in, the right one lifts the sheet
// over the code item.
class CI_Typewriter : public plat::Component {
public:
    static constexpr const char* KEY_WORD = "QZV";
    static constexpr const char* HAND_ANIM = "paper";

    std::vector<std::string> letters{"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    plat::Handle<CI_Collectable> codeItem;
    plat::Handle<CI_TypewriterBtn> btnSample;
    plat::Handle<plat::SpriteRenderer> buttonsArea;
    plat::Handle<plat::TextMesh> paperText;
    plat::Handle<plat::GameObject> paper;
    plat::Handle<ClickCatcher> darkBgCloser;
    plat::Handle<plat::SkeletonAnimation> handAnim;
    float paperShowSignPos = 0.0f;
    float paperTypingPos = 0.0f;
    float paperHiddenPos = 0.0f;
    plat::AudioClipRef paperCrumpleSound;
    plat::AudioClipRef keyClicked;
    plat::AudioClipRef pullOutPaper;
    float btnsSpace = 0.1f;
    float btnSizeFactor = 1.0f;

    glm::vec2 areaSize{0.0f};
    float btnSize = 0.0f;
    glm::vec2 leftTop{0.0f};
    glm::vec2 rightBottom{0.0f};
    float startX = 0.0f;
    std::vector<plat::Handle<CI_TypewriterBtn>> btns;
    std::string currentTypedText;
    bool isInited = false;

    void show();
    void hide();
    void init();
    void generateButtons(int lineIndex);
    void enableInteraction(bool enable);
    void OnBtnClicked(char letter);
    void removePaper();
    void handAnimEvent(const plat::TrackEntry& entry);
    void animEnded(const plat::TrackEntry&) {}
    void updateText();

private:
    void setPaperHeight(float y);

    ClipReactions clips_;
    plat::ListenerToken eventToken_ = 0;
    plat::Handle<plat::SkeletonAnimation> eventsOf_;
};

} // namespace game
