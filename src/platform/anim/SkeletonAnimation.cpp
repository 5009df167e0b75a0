/*
 * Plays clips on numbered tracks, each holding a current entry with a chain of queued ones, and
 * draws the result as a moved picture or box with bound attachments. update() scales the frame
 * time and hands it to advanceTrack, which deals with waits and switches and leaves the clip time
 * to playEntry, which in turn raises events and completions. Handlers may set or clear tracks at
 * these points, so after a callback the code checks that its entry is still current. Track 0 alone
 * drives the drawn motion and the show and hide events of slots.
 */
#include "platform/anim/SkeletonAnimation.h"

#include "platform/log/Log.h"
#include "platform/render/PictureDrawing.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plat {

namespace {
constexpr double kEps = 1e-6;
constexpr int kMaxTracks = 16;
constexpr int kGuard = 1000; // passes and switches inside one frame

bool finiteColor(const Color& c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}
} // namespace

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (data_) {
        skin_ = data_->defaultSkin();
    }
}

// Tracks, bound renderers and the state time scale are not taken over. The starting animation is,
// so the copy begins its own entry in onCreated.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Renderer(other), data_(other.data_), skin_(other.skin_),
      attachmentOverrides_(other.attachmentOverrides_), starting_(other.starting_),
      timeScale_(other.timeScale_), ignoreTimeScale_(other.ignoreTimeScale_), color_(other.color_),
      boxColor_(other.boxColor_), picture_(other.picture_), size_(other.size_),
      screenSpace_(other.screenSpace_) {}

void SkeletonAnimation::setSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // Comes first, so end handlers still see the old data. Skin and overrides are reset below
    // because their names belong to it.
    clearTracks();
    data_ = std::move(data);
    skin_ = data_ ? data_->defaultSkin() : std::string{};
    attachmentOverrides_.clear();
}

void SkeletonAnimation::setStartingAnimation(std::string name, bool loop) {
    starting_ = std::make_pair(std::move(name), loop);
    // Before creation the choice is only stored for onCreated. name has been moved from by now,
    // hence starting_->first.
    if (created_ && !current(0)) {
        setAnimation(0, starting_->first, loop);
    }
}

void SkeletonAnimation::onCreated() {
    created_ = true;
    // An animation set before creation has the track already and wins over the starting one.
    if (starting_ && !current(0)) {
        setAnimation(0, starting_->first, starting_->second);
    }
}

// ---- tracks

bool SkeletonAnimation::validTrack(int track, const char* what) const {
    if (track < 0 || track >= kMaxTracks) {
        Log::warn("SKELETON", "{} on track {} of '{}' ignored", what, track, gameObject().name());
        return false;
    }
    return true;
}

// The reference is into tracks_ and lasts until the vector grows, which a callback can cause;
// setAnimation therefore indexes again after end().
TrackEntryRef& SkeletonAnimation::slotFor(int track) {
    if (static_cast<std::size_t>(track) >= tracks_.size()) {
        tracks_.resize(static_cast<std::size_t>(track) + 1);
    }
    return tracks_[static_cast<std::size_t>(track)];
}

// Hands back an entry in any case: for an unknown name, one that is already ended and has no clip,
// which callers return without touching the track. A wrong name thus leaves the current animation
// playing.
TrackEntryRef SkeletonAnimation::makeEntry(int track, std::string_view name, bool loop, const char* what) {
    auto e = std::make_shared<TrackEntry>();
    e->track_ = track;
    const SkeletonClip* clip = data_ ? data_->findAnimation(name) : nullptr;
    if (!clip) {
        Log::warn("SKELETON", "'{}' has no animation '{}': {} ignored", gameObject().name(), name, what);
        e->ended_ = true;
        return e;
    }
    e->name_ = clip->name;
    e->clip_ = clip;
    // clip_ points into the data, so the entry holds the data too, and a handle kept after
    // setSkeletonData still has a valid clip.
    e->keepData_ = data_;
    e->duration_ = clip->duration;
    e->loop_ = loop;
    // Time runs backwards, so the clip starts at its end.
    if (timeScale_ * stateTimeScale_ < 0.0f) {
        e->animTime_ = clip->duration;
    }
    return e;
}

TrackEntryRef SkeletonAnimation::setAnimation(int track, std::string_view name, bool loop) {
    if (!validTrack(track, "setAnimation")) {
        auto e = std::make_shared<TrackEntry>();
        e->ended_ = true;
        return e;
    }
    TrackEntryRef e = makeEntry(track, name, loop, "setAnimation");
    if (e->isEmpty()) {
        return e;
    }
    TrackEntryRef old = slotFor(track);
    // The new entry is in place before the old one ends, so an onEnd handler that asks for the
    // current entry finds it. The old entry's queue is dropped.
    tracks_[static_cast<std::size_t>(track)] = e;
    if (old) {
        old->next_.reset();
        end(old);
    }
    // The onEnd handler may have set or cleared the track itself; then its choice stands and e
    // does not start.
    if (tracks_[static_cast<std::size_t>(track)] == e) {
        begin(e);
    }
    return e;
}

TrackEntryRef SkeletonAnimation::addAnimation(int track, std::string_view name, bool loop, float delay) {
    if (!validTrack(track, "addAnimation")) {
        auto e = std::make_shared<TrackEntry>();
        e->ended_ = true;
        return e;
    }
    if (!std::isfinite(delay)) {
        Log::warn("SKELETON", "delay {} of '{}' turned away: 0", delay, name);
        delay = 0.0f;
    }
    TrackEntryRef e = makeEntry(track, name, loop, "addAnimation");
    if (e->isEmpty()) {
        return e;
    }
    e->delay_ = std::max(0.0f, delay);
    TrackEntryRef& cur = slotFor(track);
    // An empty track has no completion to wait for, so the delay counts from now; without a delay
    // the entry starts at once.
    if (!cur) {
        cur = e;
        e->startDelay_ = e->delay_;
        if (e->startDelay_ <= 0.0) {
            begin(e);
        }
        return e;
    }
    TrackEntryRef last = cur;
    while (last->next_) {
        last = last->next_;
    }
    last->next_ = e;
    // Otherwise playEntry starts the countdown at a later completion. A holding entry completes no
    // more, so it has to start here.
    if (last == cur && last->holding_) {
        // A finished one-shot: the wait runs from now.
        last->countingDown_ = true;
        last->countdown_ = e->delay_;
    }
    return e;
}

void SkeletonAnimation::clearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) {
        return;
    }
    TrackEntryRef e = tracks_[static_cast<std::size_t>(track)];
    // Emptied before end(), so a handler sees a free track and can set a new animation on it.
    tracks_[static_cast<std::size_t>(track)].reset();
    if (e) {
        e->next_.reset();
        end(e);
    }
}

void SkeletonAnimation::clearTracks() {
    for (std::size_t t = 0; t < tracks_.size(); ++t) {
        clearTrack(static_cast<int>(t));
    }
}

TrackEntryRef SkeletonAnimation::current(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) {
        return nullptr;
    }
    return tracks_[static_cast<std::size_t>(track)];
}

std::string SkeletonAnimation::currentAnimationName(int track) const {
    auto e = current(track);
    return e ? e->animationName() : std::string{};
}

bool SkeletonAnimation::hasAnimation(std::string_view name) const {
    return data_ && data_->findAnimation(name);
}

float SkeletonAnimation::animationDuration(std::string_view name) const {
    const SkeletonClip* c = data_ ? data_->findAnimation(name) : nullptr;
    if (!c) {
        Log::warn("SKELETON", "'{}' has no animation '{}': duration 0", gameObject().name(), name);
        return 0.0f;
    }
    return c->duration;
}

// ---- callbacks (entries are held by value: a handler may replace or clear the track)

void SkeletonAnimation::begin(TrackEntryRef e) {
    // Starts an entry once; one that a handler ended in the meantime stays silent.
    if (e->started_ || e->ended_) {
        return;
    }
    e->started_ = true;
    e->onStart(*e);
    onStart(*e);
}

void SkeletonAnimation::complete(TrackEntryRef e) {
    ++e->completions_;
    e->onComplete(*e);
    onComplete(*e);
}

void SkeletonAnimation::end(TrackEntryRef e) {
    if (e->ended_) {
        return;
    }
    // Set before the handlers run, so an end() from inside them returns at once. An entry that was
    // still waiting for its start ends without a callback.
    e->ended_ = true;
    if (!e->started_) {
        return;
    }
    e->onEnd(*e);
    onEnd(*e);
}

void SkeletonAnimation::switchToNext(int track, TrackEntryRef e) {
    TrackEntryRef next = e->next_;
    e->next_.reset();
    e->countingDown_ = false;
    // As in setAnimation, the slot changes before end() and is checked after it, since the handler
    // may have replaced next.
    tracks_[static_cast<std::size_t>(track)] = next;
    end(e);
    if (next && current(track) == next) {
        next->startDelay_ = 0.0;
        begin(next);
    }
}

// ---- time

void SkeletonAnimation::onFrame() {
    update(ignoreTimeScale_ ? engine().time().unscaledDeltaTime() : engine().time().deltaTime());
}

void SkeletonAnimation::update(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        return;
    }
    // The sign gives the direction. A product of 0 freezes the clips and the waits too.
    const double s = static_cast<double>(seconds) * timeScale_ * stateTimeScale_;
    if (s == 0.0) {
        return;
    }
    for (std::size_t t = 0; t < tracks_.size(); ++t) {
        advanceTrack(static_cast<int>(t), s);
    }
}

void SkeletonAnimation::advanceTrack(int track, double s) {
    // Each turn spends part of the step on a wait, a switch or the clip and carries the rest on.
    // The limit ends a chain of switches that would not use the step up.
    for (int guard = 0; guard < kGuard && s != 0.0; ++guard) {
        TrackEntryRef e = current(track);
        if (!e) {
            return;
        }
        const double mag = std::abs(s);
        const double sign = s > 0.0 ? 1.0 : -1.0;
        if (e->startDelay_ > 0.0) {
            if (mag < e->startDelay_ - kEps) {
                e->startDelay_ -= mag;
                return;
            }
            // With 0.05 s of delay left and a step of 0.08, the entry starts and plays 0.03 s in
            // this frame. Waits use the size of the step, so they also run down when time goes
            // backwards.
            s = sign * std::max(0.0, mag - e->startDelay_);
            e->startDelay_ = 0.0;
            begin(e);
            continue;
        }
        // The current entry goes on looping or holding while the next one waits. Its playEntry
        // result can be ignored here, as leftover time comes back only when a countdown begins.
        if (e->countingDown_) {
            if (mag < e->countdown_ - kEps) {
                e->countdown_ -= mag;
                playEntry(track, e, s);
                return;
            }
            // Countdown 0.1, step 0.25: 0.1 s still goes to the current entry and 0.15 s to the
            // next, after the switch.
            const double used = std::max(0.0, e->countdown_);
            if (used > 0.0) {
                playEntry(track, e, sign * used);
            }
            // A handler took over the track: the rest of the step is dropped.
            if (current(track) != e || e->ended_) {
                return;
            }
            switchToNext(track, e);
            s = sign * std::max(0.0, mag - used);
            continue;
        }
        s = playEntry(track, e, s);
    }
}

// Plays s seconds of track time and returns the part left for the next entry, which is 0 unless a
// countdown has just begun. It works pass by pass: up to the boundary, events and completion, then
// a rewind or a hold.
double SkeletonAnimation::playEntry(int track, TrackEntryRef e, double s) {
    const double ts = e->timeScale_;
    if (ts == 0.0 || s == 0.0) {
        return 0.0;
    }
    const double d = s * ts;
    const bool fwd = d > 0.0;
    double rem = std::abs(d);
    const double dur = e->duration_;
    // The pose stays at the boundary; trackTime_ alone goes on.
    if (e->holding_) {
        e->trackTime_ += rem;
        return 0.0;
    }
    for (int guard = 0; guard < kGuard; ++guard) {
        const double a = e->animTime_;
        const double toBoundary = std::max(0.0, fwd ? dur - a : a);
        if (rem < toBoundary - kEps) {
            const double to = fwd ? a + rem : a - rem;
            // The entry's time moves after the events; if a handler took the track, the entry is
            // left as it was.
            if (!fireEvents(track, e, a, to, fwd, false)) {
                return 0.0;
            }
            e->animTime_ = to;
            e->trackTime_ += rem;
            return 0.0;
        }
        // The boundary itself counts here, since after a rewind an event lying exactly on it would
        // be missed. A looping 1 s clip at 0.9 with a step of 0.3 fires 0.9 to 1 inclusive,
        // completes, then goes on from 0 to 0.2.
        if (!fireEvents(track, e, a, fwd ? dur : 0.0, fwd, true)) {
            return 0.0;
        }
        e->animTime_ = fwd ? dur : 0.0;
        e->trackTime_ += toBoundary;
        rem = std::max(0.0, rem - toBoundary);
        complete(e);
        if (current(track) != e || e->ended_) {
            return 0.0;
        }
        if (e->loop_) {
            e->animTime_ = fwd ? 0.0 : dur;
        } else {
            e->holding_ = true;
        }
        // The delay of a queued entry counts from a completion, so a loop finishes its pass first.
        if (e->next_ && !e->countingDown_) {
            e->countingDown_ = true;
            e->countdown_ = e->next_->delay_;
            // Back from entry time to track time: at scale 2 a step of 0.5 is 1.0 of clip; with
            // 0.4 to the boundary 0.6 is left, so 0.3 is returned. The sign comes out as that of
            // s.
            return (fwd ? rem : -rem) / ts;
        }
        if (!e->loop_) {
            e->trackTime_ += rem;
            return 0.0;
        }
        if (dur <= kEps) {
            return 0.0; // a zero-length loop completes once a frame
        }
    }
    return 0.0;
}

// Raises the events between two times in play order and returns false once a handler has replaced
// or ended the entry, which tells the caller to stop.
bool SkeletonAnimation::fireEvents(int track, TrackEntryRef e, double from, double to, bool forward,
                                   bool closeEnd) {
    if (!e->clip_ || e->clip_->events.empty()) {
        return true;
    }
    const auto& events = e->clip_->events;
    auto fire = [&](const SkeletonEvent& ev) {
        // Done before the handlers, so they see the new attachment.
        if (track == 0) {
            applySlotEvent(ev);
        }
        e->onEvent(*e, ev);
        onEvent(*e, ev);
        return current(track) == e && !e->ended_;
    };
    if (forward) {
        for (const auto& ev : events) {
            // Closed at from, open at to: an event at 0.5 is passed over in a frame from 0.4 to
            // 0.5 and fires in the one from 0.5 to 0.6.
            if (ev.time >= from && (ev.time < to || (closeEnd && ev.time <= to)) && !fire(ev)) {
                return false;
            }
        }
    } else {
        // Backwards, the list is walked from its end and the range is mirrored.
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->time <= from && (it->time > to || (closeEnd && it->time >= to)) && !fire(*it)) {
                return false;
            }
        }
    }
    return true;
}

// ---- look

void SkeletonAnimation::setToSetupPose() {
    attachmentOverrides_.clear();
}

bool SkeletonAnimation::setSkin(std::string_view name) {
    if (!data_ || !data_->hasSkin(name)) {
        Log::warn("SKELETON", "'{}' has no skin '{}'", gameObject().name(), name);
        return false;
    }
    skin_ = std::string(name);
    return true;
}

bool SkeletonAnimation::setAttachment(std::string_view slot, std::string_view attachment) {
    if (!data_ || !data_->findSlot(slot)) {
        Log::warn("SKELETON", "'{}' has no slot '{}'", gameObject().name(), slot);
        return false;
    }
    // The slot was checked, the attachment name is not: one without a bound renderer draws
    // nothing.
    attachmentOverrides_[std::string(slot)] = std::string(attachment);
    return true;
}

// Looks in the overrides, the skin, then the setup pose. An empty override counts as found, so a
// hidden slot does not fall back to the skin.
std::string SkeletonAnimation::attachment(std::string_view slot) const {
    if (auto it = attachmentOverrides_.find(slot); it != attachmentOverrides_.end()) {
        return it->second;
    }
    if (!data_) {
        return {};
    }
    if (const std::string* s = data_->skinAttachment(skin_, slot)) {
        return *s;
    }
    const SkeletonData::Slot* s = data_->findSlot(slot);
    return s ? s->setupAttachment : std::string{};
}

void SkeletonAnimation::setTimeScale(float scale) {
    // Negative values pass, as they play the clips backwards.
    if (!std::isfinite(scale)) {
        Log::warn("SKELETON", "time scale {} of '{}' turned away", scale, gameObject().name());
        return;
    }
    timeScale_ = scale;
}

void SkeletonAnimation::setStateTimeScale(float scale) {
    if (!std::isfinite(scale)) {
        Log::warn("SKELETON", "state time scale {} of '{}' turned away", scale, gameObject().name());
        return;
    }
    stateTimeScale_ = scale;
}

void SkeletonAnimation::setColor(Color c) {
    if (!finiteColor(c)) {
        Log::warn("SKELETON", "colour of '{}' turned away (not finite)", gameObject().name());
        return;
    }
    color_ = {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
              std::clamp(c.a, 0.0f, 1.0f)};
}

void SkeletonAnimation::setBoxColor(Color c) {
    if (!finiteColor(c)) {
        Log::warn("SKELETON", "box colour of '{}' turned away (not finite)", gameObject().name());
        return;
    }
    boxColor_ = c;
}

void SkeletonAnimation::bindAttachment(std::string attachment, Handle<SpriteRenderer> renderer) {
    // Keyed by attachment, not by slot: binding the same name again replaces the renderer.
    bound_[std::move(attachment)] = std::move(renderer);
}

void SkeletonAnimation::applySlotEvent(const SkeletonEvent& ev) {
    const bool show = ev.name == SkeletonData::SHOW_EVENT;
    // The event's string names the slot and the attachment alike: showing hat puts attachment hat
    // into slot hat, hiding it stores an empty name. Unknown slots are left alone.
    if ((show || ev.name == SkeletonData::HIDE_EVENT) && data_ && data_->findSlot(ev.stringValue)) {
        attachmentOverrides_[ev.stringValue] = show ? ev.stringValue : std::string{};
    }
}

void SkeletonAnimation::setAlpha(float a) {
    // Goes through setColor for its checks: 1.5 becomes 1, NaN changes nothing.
    setColor(color_.withAlpha(a));
}

void SkeletonAnimation::setSize(glm::vec2 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x < 0.0f || size.y < 0.0f) {
        Log::warn("SKELETON", "size ({}, {}) of '{}' turned away", size.x, size.y, gameObject().name());
        return;
    }
    size_ = size;
}

// ---- drawing

std::vector<glm::vec3> SkeletonAnimation::corners() const {
    // Bottom left, bottom right, top right, top left: the order goes round the picture, as the
    // outline in draw() needs.
    const glm::vec2 h = size_ * 0.5f;
    const Transform& tr = transform();
    return {tr.transformPoint({-h.x, -h.y, 0}), tr.transformPoint({h.x, -h.y, 0}),
            tr.transformPoint({h.x, h.y, 0}), tr.transformPoint({-h.x, h.y, 0})};
}

ClipMotion SkeletonAnimation::motion() const {
    const TrackEntryRef e = current(0);
    // An entry still in its start delay shows no motion.
    if (!e || !e->clip_ || !e->started_) {
        return {};
    }
    return ClipMotion::of(*e->clip_, e->loop_, static_cast<float>(e->animTime_),
                          static_cast<float>(e->trackTime_), size_);
}

void SkeletonAnimation::draw(RenderContext& ctx) {
    // At zero alpha the attachments and the debug label are skipped as well.
    if (color_.a <= 0.0f) {
        return;
    }
    const ClipMotion m = motion();
    // The bottom centre in world space. The attachments get the same motion and base, so they move
    // as one with the picture.
    const glm::vec3 base = transform().transformPoint({0.0f, -size_.y * 0.5f, 0.0f});
    const auto still = corners();
    const std::array<glm::vec3, 4> pts = {m.apply(still[0], base), m.apply(still[1], base),
                                          m.apply(still[2], base), m.apply(still[3], base)};
    const std::span<const glm::vec3, 4> quad(pts);
    const Color box = boxColor_ * color_;
    const bool pictured = PictureDrawing::draw(ctx, picture_, quad, color_);
    if (!pictured) {
        ctx.fillPolygon(pts, box);
        const Color edge{box.r * 0.5f, box.g * 0.5f, box.b * 0.5f, box.a};
        const float width = screenSpace_ ? 2.0f : 0.02f;
        ctx.drawPolyline(pts, true, width, width, edge, edge);
    }
    drawAttachments(ctx, m, base);
    if (ctx.debugView()) {
        std::string label = gameObject().name();
        if (auto e = current(0)) {
            label += " [" + e->animationName() + "]";
        }
        // Clip names run longer than the picture: not fitted, as the debug view is no screen a
        // player reads.
        const float height = screenSpace_ ? 14.0f : std::clamp(size_.y * 0.2f, 0.08f, 0.3f);
        ctx.drawLabel(label, transform().position(), height, Color{0.05f, 0.05f, 0.05f, 1.0f});
    }
}

void SkeletonAnimation::drawAttachments(RenderContext& ctx, const ClipMotion& m, glm::vec3 base) {
    if (bound_.empty() || !data_) {
        return;
    }
    for (const SkeletonData::Slot& slot : data_->slots()) {
        const std::string shown = attachment(slot.name);
        auto it = shown.empty() ? bound_.end() : bound_.find(shown);
        SpriteRenderer* r = it == bound_.end() ? nullptr : it->second.get();
        // A renderer that is gone or inactive is skipped; its binding stays for later frames.
        if (!r || !r->gameObject().activeInHierarchy()) {
            continue;
        }
        const auto still = r->worldCorners();
        const std::array<glm::vec3, 4> moved = {m.apply(still[0], base), m.apply(still[1], base),
                                                m.apply(still[2], base), m.apply(still[3], base)};
        // Drawn for the attachment's object, so a record of the frame names what is seen.
        RenderBackend& backend = ctx.backend();
        const std::int32_t owner = backend.drawOwner();
        backend.setDrawOwner(r->instanceId());
        // The skeleton's alpha goes along, so attachments fade with it.
        r->drawAt(ctx, moved, color_.a);
        // Put back, so that what is drawn next is not counted for the attachment.
        backend.setDrawOwner(owner);
    }
}

Bounds SkeletonAnimation::bounds() const {
    // Uses the resting corners: the clip's motion and the attachments are not part of the box.
    const auto pts = corners();
    glm::vec3 lo = pts[0];
    glm::vec3 hi = pts[0];
    for (const auto& p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

} // namespace plat
