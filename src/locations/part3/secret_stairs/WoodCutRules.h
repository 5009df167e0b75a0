#pragma once

#include <vector>

namespace game {

// The rules of the secret stairs' wood cutting: four metal forms, form i cutting bit 1 << i out of
// the plank. A plank's look depends only on the set of forms used on it (forms that lie inside
// others cut nothing more), and a form raises smoke only where it cuts wood still there. A look
// that is a target figure not made yet is made; every target made wins.
class WoodCutRules {
public:
    static constexpr int FORMS = 4;
    static constexpr int LOOKS = 10;
    static constexpr int UNCUT = -1; // the look of a plank no form has cut

    // The look (0 to LOOKS - 1) of a plank cut by the forms of the mask; UNCUT for mask 0.
    static int lookOf(int mask);
    // Whether cutting with the form raises smoke on a plank already cut by maskBefore.
    static bool smokes(int maskBefore, int form);

    struct Cut {
        bool smoked = false;
        int look = UNCUT;
        bool figureMade = false; // the look is a target figure made by this cut
    };

    // The target figures as looks.
    explicit WoodCutRules(std::vector<int> targets);

    int mask() const { return mask_; }
    int look() const { return lookOf(mask_); }
    const std::vector<int>& made() const { return made_; }
    bool isMade(int look) const;
    bool isWon() const;

    // A cut with the form on the current plank; a made figure is counted at once.
    Cut cut(int form);
    // A fresh plank: no form used on it. The figures made stay made.
    void newPlank() { mask_ = 0; }

private:
    std::vector<int> targets_;
    std::vector<int> made_;
    int mask_ = 0;
};

} // namespace game
