/*
 * Feeds small JSON documents, and then the served ones, to the game's tables and its remote
 * configuration. ParseData changes the tables behind XGlobal::Instance in place, so within a test
 * each call works on what the earlier ones left. ConfigDyncmicClient::Parse returns a value
 * instead, which is why its cases run without the game around them.
 */
#include "app/config/CommaList.h"
#include "app/config/ConfigDyncmicClient.h"
#include "engine/resources/Resources.h"
#include "support/AppTest.h"

using XGlobalTest = AppTest;

TEST_F(XGlobalTest, ABadValueKeepsWhatWasReadBeforeIt) {
    XGlobal& global = *XGlobal::Instance;
    global.ParseData(R"({"PetDataBase": [{"name": "kept"}]})");
    EXPECT_ANY_THROW(global.ParseData(R"({"PetDataBase": [], "SkinDataBase": [{"name": "a", "Price": 1, "price": [1]}],
                                          "HatDataBase": [{"name": "half", "price": "3", "Cname": "late"}]})"));
    EXPECT_EQ(global.skins.size(), 1u);
    // The hat fails at its quoted price: the name before it is kept, the Cname after it stays
    // empty. The pet from the first call also survives the empty list in the failing document.
    EXPECT_EQ(global.hats.at(0)->name, "half");
    EXPECT_EQ(global.hats.at(0)->Cname, "");
    EXPECT_EQ(global.petDatas.size(), 1u);

    // A price of 1.0 is refused although it is whole, and 2147483648 is one more than a signed
    // 32-bit integer holds.
    for (const std::string table : {R"([{"Remain": 1}])", R"([{"price": 1.0}])", R"([{"price": 2147483648}])",
                                    R"([{"name": null}])", "[1]", "null", R"({"a": {}})"}) {
        EXPECT_ANY_THROW(global.ParseData(R"({"SkinDataBase": )" + table + "}")) << table;
    }
    // An empty object passes for an empty table, unlike the one with a member above.
    global.ParseData(R"({"HatDataBase": {}})");
    EXPECT_TRUE(global.hats.empty());
}

TEST_F(XGlobalTest, LookUpsFallBackInsteadOfFailing) {
    XGlobal& global = *XGlobal::Instance;
    EXPECT_EQ(global.GetEquip_Hat(3)->name, "");
    global.ParseData(
        R"({"HatDataBase": [{"name": "a"}, {"name": "b"}, {"name": "b"}], "PetDataBase": [{"name": "p"}]})");
    // Hats answer an index out of range with a row, pets with null, so a caller has to check the
    // pet.
    EXPECT_EQ(global.GetEquip_Hat(-1)->name, "a");
    EXPECT_EQ(global.GetEquip_Hat("Default"), nullptr);
    EXPECT_EQ(global.GetEquip_Pet(1), nullptr);
    EXPECT_EQ(global.GetHatIdxByName("b"), 1);
    // An unknown name gives 0, which is also the index of a real row, so 0 does not prove a match.
    EXPECT_EQ(global.GetHatIdxByName("c"), 0);
    EXPECT_EQ(&global.GetColorData(999), &global.colorDatas.at(0));
}

TEST_F(XGlobalTest, ARowsNameCannotReachOtherPictures) {
    HatData hat;
    for (const char* name : {"../lobby/title", "Icon/Crown"}) {
        hat.name = name;
        EXPECT_EQ(hat.LoadSprite(), nullptr) << name;
    }
}

TEST_F(XGlobalTest, TheServedTablesAgreeWithEachOtherAndWithTheArt) {
    LoadServedTables();
    const XGlobal& global = *XGlobal::Instance;
    const auto expectWardrobe = [](const auto& table) {
        EXPECT_EQ(table.at(0)->name, kDefaultItem);
        for (const auto& row : table) {
            EXPECT_TRUE(row->LoadIcon()) << row->name;
            // Row 0 must have no sprite and every later row must have one.
            EXPECT_EQ(row->LoadSprite() == nullptr, row == table[0]) << row->name;
        }
    };
    expectWardrobe(global.skins);
    expectWardrobe(global.hats);
    expectWardrobe(global.petDatas);
    for (const auto& suit : global.suitDatas) {
        EXPECT_TRUE(global.GetSuitPrice(*suit) && suit->LoadIcon()) << suit->name;
        EXPECT_EQ(suit->Id, global.GetSuitIdxByName(suit->name));
    }
    for (const auto& prize : global.drawDataBases) {
        EXPECT_TRUE(prize->Type == 2 || global.GetEquip_Pet(prize->DrawPet) || global.GetEquip_Hat(prize->DrawHat));
    }
    const auto pass = ListEntries(global.passDataBases.at(0)->Reward);
    EXPECT_TRUE(global.GetEquip_Hat(pass.at(0)) && global.GetEquip_Pet(pass.at(1)) &&
                global.GetEquip_Skin(pass.at(2)) && global.GetEquip_Pet(pass.at(4)));
    EXPECT_TRUE(global.GetEquip_Pet(ListEntries(global.weekendDataBases.at(0)->Reward).at(2)));
    EXPECT_EQ(global.TenDrawData.size(), global.skillDrawDatas.size());
    // Comes last so that it covers the pictures loaded above.
    EXPECT_EQ(engine::Resources::MissingCount(), 0);
}

TEST(RemoteConfig, MissingKeysKeepTheirDefaultsAndOtherShapesAreRefused) {
    const auto config = ConfigDyncmicClient::Parse(R"({"version": 21, "OrderADBanner": ["AT"], "Section": {"a": 1}})");
    EXPECT_EQ(config.version, 21);
    EXPECT_EQ(config.CloseADPrice, 10000000);
    EXPECT_THAT(config.OrderADBanner, testing::ElementsAre("AT"));
    for (const char* text : {"", "[]", "{", R"({"version": "21"})", R"({"OrderADBanner": [1]})"}) {
        EXPECT_ANY_THROW(ConfigDyncmicClient::Parse(text)) << text;
    }
}

TEST_F(XGlobalTest, ADocumentThatBreaksOffInAKeyIsRefusedWithoutQuotingIt) {
    XGlobal& global = *XGlobal::Instance;
    const std::string document = R"({"version": 20, "CSJRewardADMgr": {"SetAPPKEY": "5011-hush-hush)";
    const auto errorOf = [](const auto& parse) {
        try {
            parse();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        // A parse that throws nothing yields this text, which then fails the check for "byte".
        return std::string("no error");
    };
    for (const std::string& error :
         {errorOf([&] { ConfigDyncmicClient::Parse(document); }), errorOf([&] { global.ParseData(document); })}) {
        EXPECT_THAT(error, testing::HasSubstr("byte"));
        EXPECT_THAT(error, testing::Not(testing::HasSubstr("hush")));
    }
}

TEST(RemoteConfig, AnEmptyListHasNoEntriesAndABadEntryKeepsItsPlace) {
    EXPECT_THAT(ListIntegers(""), testing::IsEmpty());
    // Entries are used by position, so the unreadable x becomes 0 and 10 stays at index 2.
    EXPECT_THAT(ListIntegers("3,x,10"), testing::ElementsAre(3, 0, 10));
}
