#pragma once

#include "platform/anim/SkeletonClip.h"

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// What a skeleton stand-in knows: clips by name, slots with their set-up attachments, and skins
// (a skin maps slots to the attachments it shows). Built in code or read from JSON:
//   {"animations": {"idle": 1.0, "hit": {"duration": 0.5, "motion": "shake",
//                   "events": [{"name": "punch", "time": 0.2, "int": 1, "float": 0.5, "string": "x"}]}},
//    "slots": {"hand": "glove", "hat": null},
//    "skins": {"default": {}, "red": {"hat": "red hat"}},
//    "defaultSkin": "default"}
// motion: how the stand-in shows the clip (auto, still, bob, squash, shake, hop, tip; see
// ClipMotion). Two event names change slots as the clip plays: "show" with the string naming a
// slot makes the slot show the attachment of the slot's own name, "hide" empties it.
// Slots draw in their order, first under last: a JSON object reads its keys sorted, so where the
// order matters "slots" is an array of slot names (each empty at set-up), bottom first.
class SkeletonData {
public:
    struct Slot {
        std::string name;
        std::string setupAttachment; // empty: none
    };

    SkeletonClip& addAnimation(std::string name, float duration);   // replaces one of that name
    void addEvent(std::string_view animation, SkeletonEvent event); // kept in time order
    void addSlot(std::string name, std::string setupAttachment = {});
    void addSkin(std::string name, std::map<std::string, std::string> attachments = {});
    void setDefaultSkin(std::string name) { defaultSkin_ = std::move(name); }

    const SkeletonClip* findAnimation(std::string_view name) const;
    const std::vector<SkeletonClip>& animations() const { return animations_; }
    const Slot* findSlot(std::string_view name) const;
    const std::vector<Slot>& slots() const { return slots_; }
    bool hasSkin(std::string_view name) const;
    // The attachment a skin shows in a slot; null when the skin leaves the slot alone.
    const std::string* skinAttachment(std::string_view skin, std::string_view slot) const;
    const std::string& defaultSkin() const { return defaultSkin_; }
    // Every attachment a slot can show: set-up ones, the skins' and those "show" events name.
    bool canShowAttachment(std::string_view attachment) const;

    static constexpr const char* SHOW_EVENT = "show";
    static constexpr const char* HIDE_EVENT = "hide";

    // Null (with a log line naming what is wrong) when the document is not a skeleton.
    static std::shared_ptr<SkeletonData> fromJson(const nlohmann::json& j,
                                                  std::string_view what = "skeleton");
    static std::shared_ptr<SkeletonData> fromFile(const std::filesystem::path& file);

private:
    std::vector<SkeletonClip> animations_;
    std::vector<Slot> slots_;
    std::map<std::string, std::map<std::string, std::string>, std::less<>> skins_;
    std::string defaultSkin_;
};

} // namespace plat
