/*
 * Checks the idle game's prices, the shop's offer and the grouping of silver, all through static
 * members of DataCount, and then that pets and silver outlive a restart.
 */
#include <limits>

#include "lobby/idle/DataCount.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"

using IdlePets = AppTest;

TEST_F(IdlePets, PricesRiseAndStopAtTheLargestNumber) {
    EXPECT_EQ(DataCount::SilverGoUp(2, 1), 17);
    EXPECT_EQ(DataCount::SilverGoUp(1, 2), 900);
    EXPECT_EQ(DataCount::PetEarnings(4), 8);

    constexpr int kLargest = std::numeric_limits<int>::max();
    // Amounts too large for an int must stop at its maximum instead of wrapping round to a
    // negative price.
    for (const int amount : {DataCount::SilverGoUp(900, 3), DataCount::SilverFirtstPrice(16),
                             DataCount::PetEarnings(32), DataCount::GoldPrice(kLargest)}) {
        EXPECT_EQ(amount, kLargest);
    }
}

TEST_F(IdlePets, TheOfferFollowsTheGradeAndSilverIsGrouped) {
    DataCount::CurrentGrade = 5;
    // The offer depends on the distance from grade 5: one above gives 1, zero or one below 2, two
    // or three below 3, four below 4.
    for (const auto [level, type] : {std::pair{6, 1}, {5, 2}, {4, 2}, {3, 3}, {2, 3}, {1, 4}}) {
        EXPECT_EQ(DataCount::ShopType(level), type) << level;
    }
    DataCount::ShowSilver = -123456;
    // Six digits and a sign are the telling case: counting the sign as a digit would give
    // "-,123,456".
    EXPECT_EQ(DataCount::SilverUpdate(false, 0, "k"), "-123,456k");
}

TEST_F(IdlePets, TheSaveFileIsLoadedAtTheNextStart) {
    const SaveData::PetData frog{.Name = "Frog", .Level = 3};
    const auto before = Spawn<DataCount>();
    Step();
    before->CurrentPetDatas[2] = frog;
    before->CurrentSilverCount["k"] = 7;
    const LogCapture log;
    before->PetDataUpdate(2, "Frog", 3);
    // The success message is logged at error level, hence the filter.
    EXPECT_THAT(log.Lines(engine::LogLevel::Error), testing::Contains(testing::EndsWith("Success")));

    Reboot();
    const auto after = Spawn<DataCount>();
    Step();
    EXPECT_EQ(after->GetPetData().at(2), frog);
    EXPECT_EQ(after->CurrentSilverCount.at("k"), 7);
}
