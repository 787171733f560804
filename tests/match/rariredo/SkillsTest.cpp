/*
 * Tests the skills of the Rariredo mode from both ends. One fixture acts on this client alone and
 * lets bots use skills on it; the derived one logs a second person into the local server and reads
 * the broadcasts that this person receives. Skill use is announced as a packet with the skill, and
 * its end as the same packet with None. Effects are measured mostly by how far a walk of fixed
 * length carries the player, so positions are reset before comparisons.
 */
#include "app/progress/LocalDB.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/WorldText.h"
#include "match/rariredo/SkillPool.h"
#include "match/rariredo/SkillTable.h"
#include "server/Person.h"
#include "server/Server.h"
#include "support/Lobby.h"
#include "support/RariredoTest.h"

using enum ActorSkill;
using testing::ElementsAre;

namespace {

class SkillsInPlay : public RariredoTest {
protected:
    static size_t Pickups() { return SkillPool::Instance->Object().GetAllInChildren<SkillTrigger>().size(); }
    static bool NameIsSeen(const Actor& actor) { return actor.nameTxt->Alpha() > 0; }
    void BotUses(int seat, ActorSkill skill) {
        BotSends(seat, Packet(BrocastType::SyncSkill).Write(static_cast<int16_t>(skill)));
    }

    /// How far half a second's walk to the right goes.
    float Stride() {
        const float from = Me()->Position().x;
        Walk({1, 0}, 0.5);
        return Me()->Position().x - from;
    }

    // The key is held before the click because a sprint is refused to a figure standing still. The
    // last run gives the dash time to finish before positions are read.
    void Sprint(engine::Key key) {
        driver.SetKey(key, true);
        driver.Run(0.05);
        driver.Click("SkillSprint");
        driver.Run(0.05);
        driver.SetKey(key, false);
        driver.Run(0.3);
    }
};

/// With a second person in the room, who notes what arrives.
class SkillsSent : public SkillsInPlay {
protected:
    void EnterWithPeer() {
        options.deal = "Disguiser,Disguiser,Searcher";
        options.map = "spaceship";
        options.idleBots = true;
        EnterLobby();
        Lobby::Arrive(driver);
        // The server runs inside this process and advances only when polled, so the peer's
        // connections need this callback while they wait for answers.
        const auto pump = [this] { client->LocalServer().Poll(); };
        peer_.emplace(TestClient::LoggedIn(client->LocalServer().RealmAddress(), pump, "peer"));
        Lobby::PressRariredo(driver);
        driver.Run(1.2);
        C2G_StartPreCreateGameMatch request;
        request.mutable_config()->set_gamemode(static_cast<int32_t>(GameMode::Rariredo));
        peer_->gate.Send(request);
        WaitForScene("SampleScene");

        C2MP_EnterMapReq enter;
        // The ticket names the match server and the realm, so it must arrive before the peer can
        // connect to the match and enter the map.
        peer_->ticket = peer_->gate.Await<MP2C_SyncMapServer>();
        enter.set_realmid(peer_->ticket.realmid());
        peer_->match.emplace(peer_->ticket.mapadress(), pump).Call<MP2C_EnterMapAck>(enter);
        peer_->Load();
        // Waiting goes through Hear and not a plain run of the driver, so that the peer stays
        // connected for these 18 seconds.
        Hear(18);
        WaitUntil("the round", [] { return XGlobal::timeLine == TimeLine::Hide; }, 5);
    }

    /// Lets time pass, in which the peer keeps its connections alive; the result is the skills that it was told of.
    std::vector<ActorSkill> Hear(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            driver.Run(1);
            peer_->gate.Sync();
            peer_->Sync();
        }
        std::vector<ActorSkill> skills;
        // Empties the queue, so a later call reports just what arrived since. The type is read
        // first, as an int, and the skill follows as a short; other broadcasts are dropped.
        while (const auto event = peer_->match->Take<MPC2C_Brocast>()) {
            Packet fields;
            fields.SetBytes(event->info());
            if (static_cast<BrocastType>(fields.ReadInt()) != BrocastType::SyncSkill) continue;
            EXPECT_EQ(event->accountid(), Me()->AccountId());
            skills.push_back(static_cast<ActorSkill>(fields.ReadShort()));
        }
        return skills;
    }

    std::vector<ActorSkill> Use(ActorSkill skill) {
        const auto& row = SkillTable::RowOf(skill);
        driver.Click("Skill" + row.name);
        driver.Run(0.6);
        Snapshot("use_" + row.name);
        // Waits as long as the skill lasts or is being cast, whichever is longer, so that its
        // closing None is heard too. Hide sends no None in this time, so one second is enough.
        return Hear(skill == Hide ? 1 : std::max(row.LastingTime, row.ReleasingTime));
    }

    // Empty until EnterWithPeer, since logging in needs the running server. Resetting it makes the
    // person leave.
    std::optional<Person> peer_;
};

TEST_F(SkillsSent, EachSkillButTheSprintReachesTheOtherPlayerAndEnds) {
    EnterWithPeer();
    EXPECT_THAT(Use(PowerHide), ElementsAre(PowerHide, None));
    Sprint(engine::Key::D);
    // The sprint is not announced as a skill at all, so the peer hears nothing.
    EXPECT_THAT(Hear(2), ElementsAre());
    EXPECT_THAT(Use(Hide), ElementsAre(Hide));
    EXPECT_FALSE(IsShown("SkillExplore"));

    Hear(12);
    // Seat 2 was dealt the Searcher. Being caught swaps the player's skills for the ghosts' set,
    // which the loop below goes through.
    BotKills(2, *Me());
    Hear(5);
    EXPECT_FALSE(IsShown("SkillHide") || IsShown("Disguises"));
    for (const ActorSkill skill : {Explore, PowerExplore, Accelerate, Decelerate, Agaric, Trap}) {
        EXPECT_THAT(Use(skill), ElementsAre(skill, None));
        Walk({0, -1}, 0.25);
    }
    // The two are what Agaric and Trap left behind; the other skills in the loop lay nothing.
    EXPECT_EQ(Pickups(), 2u);
}

TEST_F(SkillsSent, AHiderWhoLeavesIsCountedOut) {
    EnterWithPeer();
    const auto& everybody = Game().allActors;
    const int64_t leaver = peer_->gate.id;
    // Stands at the leaver's place first, so that the walk after the departure goes through the
    // spot.
    PlaceMe((*std::ranges::find(everybody, leaver, [](const auto& actor) { return actor->AccountId(); }))->Feet());
    peer_.reset();
    WaitUntil("the departure", [] { return Driver::TextOf("Hiders") == "X7"; });
    Walk({1, 0}, 0.5); // Past the body that it has left.
}

TEST_F(SkillsInPlay, AnotherPlayersSkillsShowAndTakeEffectHere) {
    EnterRound(kAsHider);
    const Vec2 start = PlaceOf("spawn");
    PlaceMe(start);
    const float stride = Stride();
    BringBot(2);
    for (const ActorSkill skill : {PowerHide, Hide}) {
        // Ends the previous skill first. The name must be visible again, or the second round would
        // pass on the effect of the first.
        BotUses(2, None);
        ASSERT_TRUE(NameIsSeen(*Bot(2)));
        BotUses(2, skill);
        EXPECT_FALSE(NameIsSeen(*Bot(2)));
    }

    WaitForPhase(TimeLine::Seek);
    PlaceBot(3, PlaceOf("station", "mission", 100));
    // Bot 3 has to be caught before it can use the ghosts' skills below.
    BotKills(1, *Bot(3));
    for (const auto& [skill, distance] : {std::pair(Explore, 1.0f), {PowerExplore, 3.0f}}) {
        PlaceBot(3, Me()->Feet() + Vec2(distance, 0));
        BotUses(3, skill);
        EXPECT_TRUE(Bot(3)->view->lineRenderer->IsEnabled());
        EXPECT_EQ(Me()->LabelText(), LanguageConfig::GetText("已被发现"));
        Snapshot("spotted");
    }

    // Returns the walked distance as a share of the normal stride, so 1.15 means 15 percent
    // farther. The bot casts from 0.8 to the right, on the path of the walk.
    const auto strideUnder = [&](ActorSkill skill) {
        PlaceMe(start);
        PlaceBot(3, start + Vec2(0.8f, 0));
        BotUses(3, skill);
        if (skill == Agaric || skill == Trap) {
            // Agaric and Trap are laid down when the cast ends, hence the None. The bot then moves
            // off, and the pickup stays lying ahead of the player.
            BotUses(3, None);
            PlaceBot(3, start + Vec2(0, 2));
            EXPECT_EQ(Pickups(), 1u);
            Snapshot("laid_" + SkillTable::RowOf(skill).name);
        }
        const float walked = Stride();
        // Lets the effect wear off, so that the next skill is measured from normal speed.
        driver.Run(3);
        return walked / stride;
    };
    EXPECT_NEAR(strideUnder(Accelerate), 1.15f, 0.06f);
    EXPECT_NEAR(strideUnder(Decelerate), 0.85f, 0.06f);
    EXPECT_NEAR(strideUnder(Agaric), 0.58f, 0.08f);
    EXPECT_LT(strideUnder(Trap), 0.25f);
    EXPECT_EQ(Pickups(), 0u);
    EXPECT_EQ(Me()->multiplySpeed, 1);
}

TEST_F(SkillsInPlay, ASprintNeedsARunUpIsPaidForAndStopsAtAWall) {
    EnterRound(kAsHider);
    SkillTable::AddOwned(ActorSkill::Sprint, 5);
    driver.Click("SkillSprint");
    EXPECT_TRUE(TipIs("当前状态不可使用该技能"));

    PlaceMe(PlaceOf("station", "mission", 1001));
    Walk({0, 1}, 2);
    const float wall = Me()->Position().y;
    Walk({0, -1}, 0.35);
    // The figure must stand clear of the wall, otherwise the sprint would have no distance to
    // cover and its stop would prove nothing.
    ASSERT_LT(Me()->Position().y, wall - 1);
    Sprint(engine::Key::W);
    EXPECT_NEAR(Me()->Position().y, wall, 0.05f);
    EXPECT_EQ(SkillTable::Owned(ActorSkill::Sprint), 5) << "the day's trial";

    PlaceMe(PlaceOf("spawn"));
    const float from = Me()->Position().x;
    Sprint(engine::Key::D);
    EXPECT_GT(Me()->Position().x, from + 4);
    Sprint(engine::Key::A);
    Sprint(engine::Key::A);
    // The sprint up was free, and the next two cost one use each, 5 to 3. The fourth is refused
    // with three uses left, so it is the limit that stops it and not a lack of uses.
    EXPECT_TRUE(TipIs("技能点不足或到达限制,无法使用"));
    EXPECT_EQ(SkillTable::Owned(ActorSkill::Sprint), 3);
}

TEST_F(SkillsInPlay, TheCaughtKeepTheGhostsSkillsEachFreeOnceOnTheDaysTrial) {
    EnterRound(kAsHider);
    GetCaught();
    Snapshot("caught-hider");
    for (const ActorSkill skill : SkillTable::Skills()) {
        const std::string button = "Skill" + SkillTable::RowOf(skill).name;
        // The shown buttons must match the table in both directions: a ghost's skill is offered,
        // and one for other users is not.
        ASSERT_EQ(IsShown(button), SkillTable::IsFor(skill, SkillUser::Caught)) << button;
        if (IsShown(button)) EXPECT_EQ(Driver::TextOf(button + "/Owned"), "Free") << "a free use, not a command";
    }
}

TEST_F(SkillsInPlay, ACasterStandsStillAndTheCaughtFloatOverPickups) {
    EnterRound(kAsHider);
    GetCaught();
    PlaceMe(PlaceOf("station", "mission", 100));
    driver.Click("SkillTrap");
    EXPECT_EQ(Stride(), 0);
    driver.Click("SkillTrap");
    EXPECT_TRUE(TipIs("当前技能正在施法中") && IsShown("CastingBar"));
    // The cast ends after ReleasingTime. The click that follows gets a different refusal, because
    // the free use is now spent.
    driver.Run(SkillTable::RowOf(Trap).ReleasingTime);
    EXPECT_FALSE(IsShown("CastingBar"));
    driver.Click("SkillTrap");
    EXPECT_TRUE(TipIs("技能点不足或到达限制,无法使用"));

    for (int i = 0; i < SkillPool::skillCount; ++i)
        SkillPool::Instance->GetFromPool(SkillType::Trap, Me()->Feet() + Vec2(0.8f, 0), Bot(2));
    EXPECT_GT(Stride(), 1.5f);
    // The walk passed over the pickups without using one up: the count afterwards still includes
    // the trap cast earlier.
    EXPECT_EQ(Pickups(), 11u);
}

} // namespace
