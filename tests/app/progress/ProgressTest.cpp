/*
 * Checks that progress survives restarts, damage, a full disk and a kill in the middle of a write.
 * Values go through LocalDB and DataPersist into an encoded JSON file and also into the
 * preferences; on loading, the file wins and the preferences fill in what it cannot supply. Most
 * cases change a value or the file itself, call Reboot so that it is loaded afresh, and read the
 * value back. A batch or a guarded step delays saving until the outermost one ends. The separate
 * SaveData files are covered near the end.
 */
#include <csignal>

#include <sys/resource.h>

#include "app/device/AndroidPermission.h"
#include "app/progress/LocalDB.h"
#include "app/progress/SaveData.h"
#include "engine/base/Log.h"
#include "engine/io/Preferences.h"
#include "engine/scene/ErrorBoundary.h"
#include "support/AppTest.h"
#include "support/SmallDisk.h"

using namespace engine;

namespace {

struct Progress : AppTest {
    std::filesystem::path File() const { return folder.Path() / "storage/quillmoor/org.quillmoor.client/player.json"; }
    // Xor undoes itself, so the tests use the same call to read the file and to forge one. A
    // missing file makes value() throw, which fails the test.
    std::string FileText() const { return DataPersist::Xor(ReadFile(File()).value()); }
};

} // namespace

TEST_F(Progress, EverySetterReachesTheFileUnderItsStoredKey) {
    LocalDB::SetGold(120);
    LocalDB::SetSkillCount(2, 5);
    LocalDB::SetPondOver(1, 3);
    LocalDB::UpdateSelectEquip("Crown", EquipType::Hat);
    LocalDB::SetRewardSign(9, true);
    DataPersist::SetFloat("本地音量", 0.1f);
    // These keys are the file format: a renamed one would no longer find the value in a player's
    // file. The float is kept as the text "0.1", which reads back as exactly 0.1f.
    for (const char* member : {R"("GOLD":120)", R"("2Skill_1":5)", R"("PONDOVER1":3)", R"("SE_1":"Crown")",
                               R"("GATA_PASS_SIGN_9":1)", R"("本地音量":"0.1")"}) {
        EXPECT_THAT(FileText(), testing::HasSubstr(member));
    }

    // Makes the two stores disagree, 7 here and 120 in the file, to show which one is believed.
    Preferences::SetInt("GOLD", 7);
    Reboot();
    EXPECT_EQ(LocalDB::GetGold(), 120) << "the file shadows the preferences";
    EXPECT_EQ(DataPersist::GetFloat("本地音量"), 0.1f);
    EXPECT_EQ(LocalDB::GetSelectEquip(EquipType::Skin), "Default");
    EXPECT_THROW(DataPersist::GetString("GOLD"), std::invalid_argument) << "the code reads it as another kind";
}

TEST_F(Progress, ABatchIsReadBackAtOnceAndSavedWholeAsTheOutermostEnds) {
    // Saved at once, as no batch is open; this 5 is what the file must still hold inside the batch
    // below.
    LocalDB::SetGold(5);
    {
        const DataPersist::Batch outer;
        {
            const DataPersist::Batch inner;
            LocalDB::SetGold(6);
            DataPersist::SetFloat("本地音量", 0.5f);
        }
        LocalDB::SetCouponNum(2);
        // Getters see the pending 6 while the file and the preferences still say 5, although the
        // inner batch has already ended.
        EXPECT_EQ(LocalDB::GetGold(), 6);
        EXPECT_EQ(DataPersist::GetFloat("本地音量"), 0.5f);
        EXPECT_THAT(FileText(), testing::HasSubstr(R"("GOLD":5)"));
        EXPECT_EQ(Preferences::GetInt("GOLD"), 5);
    }
    EXPECT_THAT(FileText(), testing::AllOf(testing::HasSubstr(R"("GOLD":6)"), testing::HasSubstr(R"("COUNUM":2)")));
    EXPECT_EQ(Preferences::GetFloat("本地音量"), 0.5f);

    // A step that fails drops what it changed, and what the steps inside it changed, but not what came before it.
    {
        const DataPersist::Batch outer;
        LocalDB::SetCouponNum(3);
        try {
            const DataPersist::Batch inner;
            LocalDB::SetGold(7);
            {
                const DataPersist::Batch innermost;
                // The innermost batch ends normally, but its change belongs to the step around it
                // and is dropped when that one throws.
                LocalDB::SetNumberOfGrowingPrice(4);
            }
            // Caught inside the outer batch, so the outer one still ends normally and saves the
            // coupon count of 3.
            throw std::runtime_error("failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(LocalDB::GetGold(), 6);
        EXPECT_EQ(LocalDB::GetNumberOfGrowingPrice(), 0);
    }
    EXPECT_EQ(LocalDB::GetCouponNum(), 3);
    // Here the exception leaves the outermost batch, so the 9 is dropped and 3 remains in both
    // stores.
    EXPECT_THROW(([] {
                     const DataPersist::Batch failing;
                     LocalDB::SetCouponNum(9);
                     throw std::runtime_error("failed");
                 }()),
                 std::runtime_error);
    Reboot();
    EXPECT_EQ(LocalDB::GetGold(), 6);
    EXPECT_EQ(LocalDB::GetCouponNum(), 3);
    EXPECT_EQ(Preferences::GetInt("COUNUM"), 3);
}

TEST_F(Progress, EachGuardedStepIsSavedWholeOrNotAtAll) {
    // Two of the three guarded steps below throw, and each failure is reported as an error.
    expectedErrors = 2;
    LocalDB::SetGold(5);
    engine::Guard("a purchase", [&] {
        LocalDB::SetGold(1);
        EXPECT_THAT(FileText(), testing::HasSubstr(R"("GOLD":5)")) << "not before the step is over";
        // The inner guard swallows its exception and returns false. Its coupon count is dropped,
        // while the purchase around it goes on and is saved with the hat.
        EXPECT_FALSE(engine::Guard("a message inside it", [] {
            LocalDB::SetCouponNum(1);
            throw std::runtime_error("bad message");
        }));
        LocalDB::UpdateSelectEquip("Crown", EquipType::Hat);
    });
    EXPECT_THAT(FileText(), testing::AllOf(testing::HasSubstr(R"("GOLD":1)"), testing::HasSubstr(R"("SE_1":"Crown")"),
                                           testing::Not(testing::HasSubstr(R"("COUNUM")"))));
    EXPECT_FALSE(engine::Guard("a purchase that fails", [] {
        LocalDB::SetGold(0);
        throw std::runtime_error("no such item");
    }));
    Reboot();
    // The failing step had set 0; the restart shows that neither memory nor the file kept it.
    EXPECT_EQ(LocalDB::GetGold(), 1) << "paid for nothing";
}

TEST_F(Progress, AValueOfTheWrongKindIsMendedFromTheOtherStoreAndTheFileKeptAsideOnce) {
    LocalDB::SetGold(120);
    // Two values of the wrong kind and one sound one. The preferences know GOLD, so 120 returns;
    // they have nothing for "2Skill_1", which falls to its default; PONDOVER1 is read from the
    // file as it stands.
    const std::string damaged = DataPersist::Xor(R"({"GOLD":"lots","2Skill_1":"many","PONDOVER1":3})");
    WriteFile(File(), damaged);
    Reboot();
    EXPECT_EQ(LocalDB::GetGold(), 120) << "from the preferences";
    EXPECT_EQ(LocalDB::GetSkillCount(2, 1), 0) << "the default";
    EXPECT_EQ(LocalDB::GetPondOver(1), 3);
    EXPECT_EQ(DataPersist::TakeNotice(), "存档有损坏，已经修复");
    EXPECT_EQ(DataPersist::TakeNotice(), std::nullopt) << "one line";
    // The copy holds the damaged bytes unchanged, while the file itself is written again with the
    // mended values.
    EXPECT_EQ(ReadFile(File().string() + ".damaged1"), damaged);
    EXPECT_THAT(FileText(), testing::HasSubstr(R"("GOLD":120)"));

    // The mended file loads without complaint, so there is no new notice and no second copy.
    Reboot();
    EXPECT_EQ(LocalDB::GetGold(), 120);
    EXPECT_EQ(LocalDB::GetSkillCount(2, 1), 0);
    EXPECT_EQ(DataPersist::TakeNotice(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".damaged2"));
}

TEST_F(Progress, AFullDiskKeepsTheLastGoodFileTellsThePlayerOnceAndSavesWhenThereIsRoom) {
    SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "no right to mount a disk";
    options.dataFolder = disk.Path();
    // The new data folder takes effect with the restart, so this has to come before the first
    // value is set.
    Reboot();
    Spawn<AndroidPermission>();
    const auto file = disk.Path() / "storage/quillmoor/org.quillmoor.client/player.json";
    LocalDB::SetGold(120);
    disk.Fill();
    // Ten saves fail in a row, but the player is told once. TakeNotice hands the text over and
    // clears it, so the second call has nothing to return.
    for (int gold = 121; gold <= 130; ++gold) LocalDB::SetGold(gold);
    EXPECT_EQ(DataPersist::TakeNotice(), "进度无法保存，请清理设备空间，游戏会继续重试");
    EXPECT_EQ(DataPersist::TakeNotice(), std::nullopt) << "once";
    // A write straight into the file would have cut it short on a full disk; the last complete
    // content must still be there.
    EXPECT_THAT(DataPersist::Xor(ReadFile(file).value()), testing::HasSubstr(R"("GOLD":120)"));

    disk.Free();
    Reboot();
    // Memory still held 130, and quitting with room on the disk saves it before the next start
    // reads the file.
    EXPECT_EQ(LocalDB::GetGold(), 130) << "saved as the game quit";
}

TEST_F(Progress, AnUnreadableFileIsMovedAsideAndThePreferencesTakeOver) {
    LocalDB::SetGold(55);
    // Bytes that do not decode to JSON, a list where an object belongs, and an object that breaks
    // off. The last contains a GOLD of 12, yet 55 comes back: nothing is picked out of a file that
    // does not parse.
    for (const std::string& broken :
         {std::string("\xFF\x01junk"), DataPersist::Xor("[1]"), DataPersist::Xor(R"({"GOLD":12,)")}) {
        WriteFile(File(), broken);
        Reboot();
        EXPECT_EQ(LocalDB::GetGold(), 55);
        EXPECT_EQ(DataPersist::TakeNotice(), "存档有损坏，已经修复") << "the player hears of it";
    }
    // Each file moved aside gets the next number, so the third does not overwrite the first.
    EXPECT_EQ(ReadFile(File().string() + ".unreadable1"), "\xFF\x01junk");
    EXPECT_TRUE(std::filesystem::exists(File().string() + ".unreadable3"));
}

// After a new install the preferences are empty and the file is all the progress there is.
TEST_F(Progress, AValueOfAKindNeverWrittenIsDroppedAloneAndTheRestKept) {
    // None of these is text or fits a signed 32-bit integer: 2147483648 is one too many, and the
    // last is the largest unsigned 64-bit value.
    for (const char* stray : {"1.5", "true", "null", "[1]", R"({"a":1})", "2147483648", "18446744073709551615"}) {
        SCOPED_TRACE(stray);
        LocalDB::SetGold(120);
        LocalDB::SetDay("2026年12月1日");
        // With the preference gone, the 120 read below can come from nowhere but the file.
        Preferences::DeleteKey("GOLD");
        const std::string damaged =
            DataPersist::Xor(fmt::format(R"({{"GOLD":120,"Odd":{},"DAY":"2026年12月1日"}})", stray));
        WriteFile(File(), damaged);
        // Clears the copy from the previous round, so that this round's copy is again number 1.
        std::filesystem::remove(File().string() + ".damaged1");
        Reboot();
        EXPECT_EQ(LocalDB::GetGold(), 120);
        EXPECT_EQ(LocalDB::GetDay(), "2026年12月1日");
        EXPECT_EQ(DataPersist::TakeNotice(), "存档有损坏，已经修复");
        EXPECT_EQ(ReadFile(File().string() + ".damaged1"), damaged);
        EXPECT_THAT(FileText(), testing::Not(testing::HasSubstr("Odd"))) << "written again without it";
        Reboot();
        EXPECT_EQ(DataPersist::TakeNotice(), std::nullopt) << "once";
    }
}

TEST_F(Progress, InvalidTextDoesNotStopLaterSaves) {
    // The byte FF never occurs in valid UTF-8, which JSON requires. The value stays in the store,
    // so if it made writing fail, the save of GOLD after it would fail too.
    DataPersist::SetString("PlayerName", "bad\xFF");
    LocalDB::SetGold(9);
    EXPECT_THAT(FileText(), testing::HasSubstr(R"("GOLD":9)"));
}

TEST_F(Progress, ItemsAndSuitsUnlockAtTheirPrice) {
    XGlobal::Instance->ParseData(R"({"HatDataBase": [{"name": "cap", "priceType": 1, "price": 2, "RemainTime": 60}],
                                     "SkinDataBase": [{"name": "coat", "price": 3}]})");
    const HatData& cap = *XGlobal::Instance->hats[0];
    // The result tells whether the item is now unlocked: 1 of 2 is not enough.
    EXPECT_FALSE(LocalDB::UpdateEquipVideoCount(cap, EquipType::Hat, 1));
    cap.GrantForATime();
    EXPECT_TRUE(cap.IsAvailable(EquipType::Hat));
    // The grant lasts 60 seconds and has ended at exactly 60. It did not count as payment, so one
    // more is needed to reach 2.
    clock.Advance(60);
    EXPECT_FALSE(cap.IsAvailable(EquipType::Hat));
    EXPECT_TRUE(LocalDB::UpdateEquipVideoCount(cap, EquipType::Hat, 1));
    EXPECT_TRUE(cap.IsAvailable(EquipType::Hat));

    SuitData suit;
    suit.SuitHat = "cap";
    suit.SuitSkin = "coat";
    // The cap costs 2 and the coat 3, which makes 5, but the suit already opens at 4.
    LocalDB::SetSuitVideoCount("suit", 3);
    EXPECT_FALSE(LocalDB::getSuitLock(suit, "suit"));
    LocalDB::SetSuitVideoCount("suit", 4);
    EXPECT_TRUE(LocalDB::getSuitLock(suit, "suit"));
    suit.SuitHat = "unknown";
    // A part that is in no table keeps the suit locked, though the count is still 4.
    EXPECT_FALSE(LocalDB::getSuitLock(suit, "suit"));
}

TEST_F(Progress, APaymentPastTheLargestCountStillUnlocks) {
    XGlobal::Instance->ParseData(R"({"PetDataBase": [{"name": "dear", "priceType": 3, "price": 2147483647}]})");
    const PetData& dear = *XGlobal::Instance->petDatas[0];
    EXPECT_FALSE(LocalDB::UpdatePetChipCount(dear, EquipType::Pet, 2));
    // 2 is already paid, so adding 2147483647 would overflow an int. The count stops at the
    // largest value, which equals the price.
    EXPECT_TRUE(LocalDB::UpdatePetChipCount(dear, EquipType::Pet, dear.price));
    EXPECT_EQ(LocalDB::GetPetChipCount("dear", EquipType::Pet), dear.price);
    EXPECT_TRUE(LocalDB::GetEquipUnlockState("dear", EquipType::Pet));
}

TEST_F(Progress, TrialsEndWithARestart) {
    LocalDB::SetCurrentEquip("my hat", TrialSlot::kHat);
    LocalDB::SetCurrentEquip("my skin", TrialSlot::kSkin);
    LocalDB::SetCurrentEquip("my pet", TrialSlot::kPet);
    LocalDB::SetTrial(true);
    LocalDB::SetTrialSuit(2);
    LocalDB::SetTrialPet("Frog");
    Reboot();
    // The player's own items come back, while the trial flag, suit and pet return to their
    // defaults.
    EXPECT_EQ(LocalDB::GetSelectEquip(EquipType::Hat), "my hat");
    EXPECT_EQ(LocalDB::GetSelectEquip(EquipType::Skin), "my skin");
    EXPECT_EQ(LocalDB::GetSelectEquip(EquipType::Pet), "my pet");
    EXPECT_FALSE(LocalDB::GetTrial());
    EXPECT_EQ(LocalDB::GetTrialSuit(), -1);
    EXPECT_EQ(LocalDB::GetTrailPet(), "Default");
}

TEST_F(Progress, ASaveFileKeepsItsMapsAndLoadsWithoutThem) {
    const SaveData::PetData pet{1, 2, "Frog", 3, 4, 5};
    const SaveData saved{.SilverCoinCount = {{"k", 7}}, .PetDatas = {{4, pet}}, .ShopPetDatas = {pet}};
    ASSERT_TRUE(SaveData::WriteToFile(saved.ToJson(), SaveData::kSynthesizeFile));

    std::string text;
    ASSERT_TRUE(SaveData::LoadFromFile(text, SaveData::kSynthesizeFile));
    SaveData loaded;
    loaded.LoadFromJson(text);
    // Loading again without the maps changes just the account; the maps from the first load stay.
    loaded.LoadFromJson(R"({"Account": "123"})");
    EXPECT_EQ(loaded.Account, "123");
    EXPECT_EQ(loaded.SilverCoinCount, saved.SilverCoinCount);
    EXPECT_EQ(loaded.PetDatas, saved.PetDatas);
    EXPECT_EQ(loaded.ShopPetDatas, saved.ShopPetDatas);
}

TEST_F(Progress, ABadSaveFileOrNumberIsRefused) {
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    const engine::LogSubscription log(
        [&](engine::LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
    std::string text;
    // Index 2 is refused for writing and, further down, for reading.
    EXPECT_FALSE(SaveData::WriteToFile("{}", 2));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::pair(engine::LogLevel::Error, std::string("{}"))) << "what was to be written, first";
    EXPECT_EQ(lines[1].first, engine::LogLevel::Error);
    EXPECT_THAT(lines[1].second, testing::StartsWith("Failed to write to"));
    EXPECT_FALSE(SaveData::LoadFromFile(text, 2));

    WriteFile(folder.Path() / "AccountData", R"({"Account": )");
    EXPECT_FALSE(SaveData::LoadFromFile(text, SaveData::kAccountFile));
    EXPECT_EQ(ReadFile(folder.Path() / "AccountData.unreadable1"), R"({"Account": )");

    // A count that no 32-bit integer holds is not taken for some other count.
    for (const char* count : {"1.5", "1e20", "4294967296", R"("7")", "[7]"}) {
        // 4294967296 is 2 to the power of 32 and would become 0 if cut to 32 bits. The quoted 7
        // and the list are refused for their kind.
        const std::string damaged = fmt::format(R"({{"SilverCoinCount": {{"k": {}}}}})", count);
        WriteFile(folder.Path() / "SynthesizeData", damaged);
        EXPECT_FALSE(SaveData::LoadFromFile(text, SaveData::kSynthesizeFile)) << count;
        // The same text makes the file loader return false and the JSON loader throw.
        EXPECT_THROW(SaveData().LoadFromJson(damaged), std::invalid_argument) << count;
    }
}

TEST_F(Progress, AKillInTheMiddleOfAWriteLosesOnlyThatWrite) {
    LocalDB::SetGold(120);
    // Makes the file longer than 8192 bytes, so that the limit of 4096 below is hit partway
    // through the write.
    LocalDB::SetDay(std::string(8192, 'x'));
    const auto dieWhileWriting = [] {
        const rlimit noCore{}, halfTheFile{4096, 4096};
        setrlimit(RLIMIT_CORE, &noCore);
        // A write past this limit raises SIGXFSZ, which ends the process. The limit of zero above
        // keeps it from leaving a core file.
        setrlimit(RLIMIT_FSIZE, &halfTheFile);
        LocalDB::SetGold(500);
    };
    // Runs in a child process, so neither the limits nor the 500 reach this one. The file still
    // has 120, so the unfinished write did not touch it.
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_THAT(FileText(), testing::HasSubstr(R"("GOLD":120)"));
    Reboot();
    EXPECT_EQ(LocalDB::GetGold(), 120);
}
