#pragma once

namespace game {

// An object the well's bucket brings up.
class IFindableFromWell {
public:
    virtual ~IFindableFromWell() = default;
    virtual bool IsItemFound() const = 0;
    virtual bool IsItemUsed() const = 0;
    // Put in the bucket at the bottom.
    virtual void InitItem() = 0;
    // Brought up to the top.
    virtual void OnItemFound() = 0;
    // Usable only while the bucket is at the very top.
    virtual void EnableInteraction(bool enable) = 0;
};

} // namespace game
