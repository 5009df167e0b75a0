/*
 * Keeps one pan mark per fruit and adds up the sums afresh from those marks at each query, so
 * there is no running total that could fall out of step with them.
 */
#include "locations/part3/mercado/MarketScaleBalance.h"

#include <cmath>
#include <numeric>

namespace game {

// pans_ takes its size from the member weights_, not from the parameter, which has been moved from
// by then; this relies on weights_ being declared first.
MarketScaleBalance::MarketScaleBalance(std::vector<float> weights)
    : weights_(std::move(weights)), pans_(weights_.size(), Pan::none) {}

float MarketScaleBalance::place(std::size_t fruit, bool right) {
    if (fruit < pans_.size()) {
        pans_[fruit] = right ? Pan::right : Pan::left;
    }
    return angle();
}

float MarketScaleBalance::lift(std::size_t fruit) {
    if (fruit < pans_.size()) {
        pans_[fruit] = Pan::none;
    }
    return angle();
}

bool MarketScaleBalance::isOnPan(std::size_t fruit) const {
    return fruit < pans_.size() && pans_[fruit] != Pan::none;
}

std::size_t MarketScaleBalance::onPans() const {
    std::size_t n = 0;
    for (Pan p : pans_) {
        n += p != Pan::none ? 1 : 0;
    }
    return n;
}

float MarketScaleBalance::sum(Pan pan) const {
    float total = 0.0f;
    for (std::size_t i = 0; i < weights_.size(); ++i) {
        if (pans_[i] == pan) {
            total += weights_[i];
        }
    }
    return total;
}

float MarketScaleBalance::leftSum() const {
    return sum(Pan::left);
}

float MarketScaleBalance::rightSum() const {
    return sum(Pan::right);
}

bool MarketScaleBalance::isBalanced() const {
    // Two empty pans give angle 0 as well, so every fruit must be laid before a level beam counts.
    return !weights_.empty() && onPans() == weights_.size() && std::fabs(angle()) < TOLERANCE;
}

} // namespace game
