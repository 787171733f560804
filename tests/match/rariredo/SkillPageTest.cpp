/*
 * Covers the lobby page where watched adverts are exchanged for skill uses, and the draw logic
 * beneath it. The fixture enters the lobby; the first test goes through the page's buttons and
 * adverts, the second replaces the server tables and calls the draws directly. Both judge the
 * outcome by the uses owned in SkillTable.
 */
#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "match/rariredo/SkillDraws.h"
#include "match/rariredo/SkillTable.h"
#include "support/Adverts.h"
#include "support/Lobby.h"
#include "support/PlayTest.h"

namespace {

class SkillPage : public PlayTest {
protected:
    SkillPage() {
        EnterLobby();
        Lobby::Arrive(driver);
    }

    void Watch(std::string_view draw) {
        Press(draw);
        Adverts::WatchToTheEnd(driver);
        driver.Run(0.5);
    }

    static int AllOwned() {
        int owned = 0;
        for (const ActorSkill skill : SkillTable::Skills()) owned += SkillTable::Owned(skill);
        return owned;
    }
};

TEST_F(SkillPage, VideosPayForTheDraws) {
    Press("StartRariredo");
    // Press holds the pointer down until Release, as the explanation is visible only during the
    // hold.
    driver.Press(Driver::PointOf(*driver.Wait("EntryExplore")));
    driver.Run(0.2);
    EXPECT_TRUE(IsShown("Explanation"));
    Snapshot("page");
    driver.Release();
    EXPECT_FALSE(IsShown("Explanation"));

    Press("OneDraw");
    Adverts::CloseEarly(driver);
    EXPECT_EQ(AllOwned(), 0);
    Watch("OneDraw");
    EXPECT_EQ(AllOwned(), 3);
    Snapshot("one_draw");
    Press("TakeSkills");

    // Only the third video pays out, and the counter then starts again at 0/3. The total is still
    // 3 before each video and ends at 3 + 10 * 2 = 23.
    for (const char* count : {"1/3", "2/3", "0/3"}) {
        EXPECT_EQ(AllOwned(), 3);
        Watch("TenDraw");
        EXPECT_THAT(Driver::TextOf("Videos"), testing::HasSubstr(count));
    }
    EXPECT_EQ(AllOwned(), 23) << "each served prize holds two uses";
    Snapshot("ten_draw");
    Press("TakeSkills");
    Snapshot("page_rich");
}

TEST_F(SkillPage, TheFirstRowIsFavouredAndBrokenTablesGrantNothing) {
    XGlobal& tables = *XGlobal::Instance;
    using Row = ServerTables::SkillDrawConfig;
    tables.OneDrawData = {std::make_shared<Row>(0, 1), std::make_shared<Row>(8, 1)};
    for (int i = 0; i < 300; ++i) SkillDraws::DrawOne();
    // Each draw grants three uses, 900 in all, and the first row should win two draws in three.
    // The tolerance of 75 uses is 25 draws, about three standard deviations.
    EXPECT_NEAR(SkillTable::Owned(ActorSkill::Hide), 600, 75);
    EXPECT_EQ(SkillTable::Owned(ActorSkill::Hide) + SkillTable::Owned(ActorSkill::Trap), 900);

    // With one video per draw, a single call already reaches the ten-draw, whose table is empty.
    ConfigDyncmicClient::ins.SkillTenDrawADNum = 1;
    tables.OneDrawData.clear();
    tables.TenDrawData.clear();
    EXPECT_TRUE(SkillDraws::DrawOne().empty() && SkillDraws::CountTowardsTen().empty());

    tables.itemDataBases.clear();
    Press("StartRariredo");
    EXPECT_TRUE(driver.Wait("Entries")->Children().empty());
}

} // namespace
