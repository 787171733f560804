#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "app/global/ServerTables.h"
#include "lobby/shop/Wardrobe.h"

/// The prices, chances and prizes of one period of the weekend wheel.
struct WeekendDraw {
    /// From the least to the best.
    enum class Prize { LowCoupons, HighCoupons, Pet };
    static constexpr int kPrizeKinds = 3;
    static constexpr int kTenDrawCells = 10;

    explicit WeekendDraw(const ServerTables::WeekendDataBase& row);

    /// One prize, or ten at the ten-draw's chances.
    std::vector<Prize> Roll(bool isTenDraw) const;
    /// The pet is unlocked and worn; once owned, it pays gold.
    void Pay(std::span<const Prize> prizes) const;
    /// 0 for the pet.
    int CouponsOf(Prize prize) const;

    int coupon_low = 0, coupon_high = 0;
    int needCouponNum = 0;
    Wardrobe::Item petData;
};
