#pragma once

#include "platform/anim/ClipMotion.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"
#include "platform/render/Color.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class SpriteRenderer;

// The skeletal-animation stand-in: clips by name on tracks, with the callbacks and timing the game
// relies on. Drawn as its picture (else a box of its box colour) moved by the motion of the clip on
// track 0 (ClipMotion), then what its slots show: an attachment bound to another object's sprite
// renderer draws that sprite where it stands, moved along, also while that renderer is disabled.
// The debug view writes the object's name and clip over it.
//
// Timing rules:
// - Tracks advance in onFrame by the scaled frame time (unscaled with ignoreTimeScale) times
//   timeScale, stateTimeScale and the entry's timeScale. 0 freezes.
// - A one-shot completes once, at its end, and holds its last pose; a looping clip completes at
//   the end of every pass. Several passes inside one frame each complete.
// - Events fire once as their time is crossed, in the order crossed, before the completion of
//   that pass. An event at time 0 fires at the start of every pass.
// - Backwards (negative scale): time runs towards 0 and the pass completes there; a looping clip
//   wraps to its end. An entry whose scale is negative before it moved starts from its end.
// - setAnimation replaces the track's entry: the old one raises onEnd (inside the call) and never
//   completes; the new one raises onStart inside the call. The queue of the track is dropped.
// - addAnimation queues after the last entry of the track: it starts `delay` seconds (skeleton
//   time) after the previous entry's next completion, the previous one going on meanwhile (a
//   one-shot holds its end). On an empty track it starts after `delay` seconds.
// - Unknown names log and return an empty entry; the track is left as it was.
class SkeletonAnimation : public Renderer {
public:
    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);
    // A copy takes the data and the look (skin, attachments, colour, size, time scale, starting
    // animation) but no track: it starts its starting animation afresh.
    SkeletonAnimation(const SkeletonAnimation& other);

    const SkeletonData* skeletonData() const { return data_.get(); }
    void setSkeletonData(std::shared_ptr<const SkeletonData> data); // clears the tracks

    // The clip played on track 0 when the component is created (or at once if it already is).
    void setStartingAnimation(std::string name, bool loop);

    TrackEntryRef setAnimation(int track, std::string_view name, bool loop);
    TrackEntryRef addAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    void clearTrack(int track);
    void clearTracks();
    TrackEntryRef current(int track = 0) const; // null when the track is empty
    std::string currentAnimationName(int track = 0) const;

    bool hasAnimation(std::string_view name) const;
    float animationDuration(std::string_view name) const; // 0 and a log line when unknown

    // Slots back to their set-up attachments (of the skin); the tracks keep playing.
    void setToSetupPose();
    bool setSkin(std::string_view name); // false (logged) for an unknown skin
    const std::string& skin() const { return skin_; }
    // attachment empty: the slot shows nothing. False (logged) for an unknown slot.
    bool setAttachment(std::string_view slot, std::string_view attachment);
    std::string attachment(std::string_view slot) const; // what the slot shows now, empty for none

    // Two global factors, as the phone runtime has them: the component's and its animation
    // state's. Both multiply every track.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale); // NaN and infinities turned away
    float stateTimeScale() const { return stateTimeScale_; }
    void setStateTimeScale(float scale); // NaN and infinities turned away
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void setIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

    Color color() const { return color_; } // the whole skeleton's tint and alpha
    void setColor(Color c);
    // The box drawn without a picture is the box colour x the colour.
    Color boxColor() const { return boxColor_; }
    void setBoxColor(Color c);
    // An emoji sequence or image file (see Sprite::picture); empty: the box.
    const std::string& picture() const { return picture_; }
    void setPicture(std::string picture) { picture_ = std::move(picture); }
    // What an attachment name shows: that renderer's sprite.
    void bindAttachment(std::string attachment, Handle<SpriteRenderer> renderer);
    // The motion the clip on track 0 shows now.
    ClipMotion motion() const;
    float alpha() const { return color_.a; }
    void setAlpha(float a);
    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 size);
    bool screenSpace() const override { return screenSpace_; }
    void setScreenSpace(bool s) { screenSpace_ = s; } // on an interface canvas: size in pixels

    // Raised for every entry, after the entry's own callbacks.
    Action<TrackEntry&> onStart;
    Action<TrackEntry&> onComplete;
    Action<TrackEntry&> onEnd;
    Action<TrackEntry&, const SkeletonEvent&> onEvent;

    // Advances every track by seconds of frame time (the frame loop calls it from onFrame).
    void update(float seconds);

    void onCreated() override;
    void onFrame() override;
    void draw(RenderContext& ctx) override;
    Bounds bounds() const override;

private:
    TrackEntryRef makeEntry(int track, std::string_view name, bool loop, const char* what);
    bool validTrack(int track, const char* what) const;
    TrackEntryRef& slotFor(int track);
    void advanceTrack(int track, double seconds);
    double playEntry(int track, TrackEntryRef e, double seconds);
    bool fireEvents(int track, TrackEntryRef e, double from, double to, bool forward, bool closeEnd);
    void begin(TrackEntryRef e);
    void complete(TrackEntryRef e);
    void end(TrackEntryRef e);
    void switchToNext(int track, TrackEntryRef e);
    std::vector<glm::vec3> corners() const;
    void applySlotEvent(const SkeletonEvent& ev);
    void drawAttachments(RenderContext& ctx, const ClipMotion& m, glm::vec3 base);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<TrackEntryRef> tracks_;
    std::string skin_;
    std::map<std::string, std::string, std::less<>> attachmentOverrides_;
    std::optional<std::pair<std::string, bool>> starting_;
    float timeScale_ = 1.0f;
    float stateTimeScale_ = 1.0f;
    bool ignoreTimeScale_ = false;
    Color color_ = Color::white();
    Color boxColor_ = Color::white();
    std::string picture_;
    std::map<std::string, Handle<SpriteRenderer>, std::less<>> bound_;
    glm::vec2 size_{1.0f, 1.0f};
    bool screenSpace_ = false;
    bool created_ = false;
};

} // namespace plat
