#pragma once

#include <optional>
#include <string_view>

#include "app/global/ServerTables.h"

/// One period's seven prizes of the coupon event, and which of them are won. Each can be won once.
class PrizePool {
public:
    using Row = ServerTables::DrawDataBase;

    static constexpr int kSlots = 7;
    /// Coupons for one draw, which is also what one grant brings.
    static constexpr int kDrawPrice = 60;
    /// The body of `GoldBuy` when a hat that was owned already became gold.
    static constexpr std::string_view kDuplicateHat = "VURevi";

    /// The values of a row's `Type`.
    enum Kind { kPet, kHat, kGold };

    /// Whole days since the event began; none before that.
    static std::optional<int> EventDay();
    /// How many pools have opened. Stores that, and the period's number.
    static int OpenDuePools();
    static engine::SpritePtr IconOf(const Row& row);

    /// `sign` is the period, for which the table must have rows.
    explicit PrizePool(int sign);

    const std::shared_ptr<Row>& At(int slot) const { return drawDataBases.at(slot); }
    bool IsWon(int slot) const;
    bool IsDrawnEmpty() const;

    /// The slot that the next draw wins; none when it would give nothing. Changes nothing.
    std::optional<int> GetReward() const;
    /// Counts a draw and pays that slot's prize.
    void Win(int slot) const;

private:
    int sign;
    Table<Row> drawDataBases;
};
