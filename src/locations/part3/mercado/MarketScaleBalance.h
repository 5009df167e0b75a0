#pragma once

#include <cstddef>
#include <vector>

namespace game {

// The rules of the market's balance scale: each fruit weighs its weight, which is also the tilt
// in degrees it gives the beam towards its pan. The beam's angle is the left pan's sum minus the
// right pan's, so it is level exactly when both pans weigh the same.
class MarketScaleBalance {
public:
    // Sums that differ by less than this count as equal, so a balanced scale always wins.
    static constexpr float TOLERANCE = 1.0e-3f;

    explicit MarketScaleBalance(std::vector<float> weights);

    std::size_t fruits() const { return weights_.size(); }
    // Lays the fruit on a pan (off the one it lay on); returns the beam's angle.
    float place(std::size_t fruit, bool right);
    // Takes the fruit off its pan; returns the beam's angle.
    float lift(std::size_t fruit);
    bool isOnPan(std::size_t fruit) const;
    std::size_t onPans() const;
    float leftSum() const;
    float rightSum() const;
    float angle() const { return leftSum() - rightSum(); }
    // Every fruit lies on a pan and both pans weigh the same.
    bool isBalanced() const;

private:
    enum class Pan { none, left, right };
    float sum(Pan pan) const;

    std::vector<float> weights_;
    std::vector<Pan> pans_;
};

} // namespace game
