/*
 * Feeds a match with packets and checks which ones change it. Deliver names the sender apart from
 * the packet's contents, so a test can let a player lie about who it is or let someone outside the
 * match speak. The first tests cover refused, ignored and early packets, mostly in the waiting
 * room. The later ones enter play and follow movement, tasks, emergencies, kills and meetings,
 * reading the results from the actors, the game and the messages on the bus.
 */
#include "app/config/ServerGameConfig.h"
#include "app/global/XGlobal.h"
#include "app/player/RandomNames.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/text/Markup.h"
#include "match/kill/Deadbody.h"
#include "match/light/LightSource.h"
#include "match/map/MapOrder.h"
#include "match/meeting/ChatParam.h"
#include "net/battle/SyncablePlayer.h"
#include "server/match/MatchState.h"
#include "support/MatchTest.h"
#include "support/StagedEvents.h"
#include "tasks/framework/MissionCell.h"

using enum BrocastType;
using EnumType::OccupationType;

namespace {

constexpr int64_t kStranger = 777;

// The id written here is only a claim, as the true sender is given to Deliver. Tests make the two
// differ on purpose.
Packet InfoOf(int64_t id, const char* name, Vec2 at) {
    return Packet(SyncPlayerInfo).Write(id).Write(name).Write("").Write(at.x).Write(at.y).Write(0.0f);
}

// Names the victim alone; whoever sends the packet counts as the killer.
Packet KillOf(const Actor& victim) {
    return Packet(SyncKill).Write(EnumType::KillType::Normal).Write(victim.AccountId());
}

class MatchEventsTest : public MatchTest {
protected:
    // The kinds of active task, each once and in the order they first appear, so a task made of
    // several cells counts as one.
    static std::vector<MissionType> MyTasks() {
        std::vector<MissionType> types;
        for (const auto& cell : Game().GetActiveMissions()) {
            if (std::ranges::count(types, cell->type) == 0) types.push_back(cell->type);
        }
        return types;
    }
};

} // namespace

TEST_F(MatchEventsTest, PlacesAndTimesThatNoMatchHasAreRefused) {
    EnterWaitingRoom();
    const int64_t liar = Bot(1)->AccountId();
    const Vec2 before = Bot(1)->Position();
    // The first number is finite but far outside any map. NaN answers false to every comparison,
    // so a check that only asks "too small or too large?" would let it pass.
    for (const float lie : {1e30f, std::numeric_limits<float>::quiet_NaN()}) {
        Deliver(liar, InfoOf(liar, "Far", {lie, 0}));
        EXPECT_EQ(Bot(1)->Position(), before);
        // A bad place is dropped quietly, but a bad time throws.
        EXPECT_THROW(Deliver(0, Packet(SyncTotalTime).Write(lie)), std::out_of_range);
    }
}

TEST_F(MatchEventsTest, NobodySpeaksAsAnotherAndNamesAreNeverMarkup) {
    EnterWaitingRoom();
    const auto bus = BusLog::Listen();
    const int64_t liar = Bot(1)->AccountId();
    const int64_t other = Bot(2)->AccountId();
    const std::string name = Bot(2)->playerName;

    // The sender and the id inside disagree in both packets, so neither the name nor the chat may
    // take effect.
    Deliver(liar, InfoOf(other, "Renamed", {}));
    Deliver(liar, Packet(SyncChat).Write(other).Write("I did it"));
    EXPECT_EQ(Bot(2)->playerName, name);
    EXPECT_EQ(bus->Count(MsgType::Chat), 0u);

    Deliver(liar, InfoOf(liar, "a<b>c", Bot(1)->Position()));
    Deliver(liar, Packet(SyncChat).Write(liar).Write("Hello"));
    EXPECT_EQ(bus->Count(MsgType::Chat), 1u);
    Deliver(kStranger, Packet(SyncChat).Write(kStranger).Write("Who am I?"));
    ASSERT_EQ(bus->Count(MsgType::Chat), 2u) << "a speaker who is not in the match still speaks";
    // A stranger's line is shown without an actor, so whoever handles a chat message must cope
    // with a null one.
    EXPECT_FALSE(bus->bodies[MsgType::Chat].back().As<ChatParam>().actor);
    WaitForPlay();
    // Stripping removes real tags. That the brackets are still there shows that the label holds
    // the name as plain text.
    EXPECT_EQ(engine::StripMarkup(Bot(1)->nameTxt->Text()), "a<b>c");
}

TEST_F(MatchEventsTest, EarlyAndUnknownThingsAreIgnored) {
    EnterWaitingRoom({.deal = "NoOccupation"});
    const int64_t bot = Bot(1)->AccountId();
    // Numbers and ids that match nothing in this match. Each packet is otherwise long enough to
    // read, unlike the empty kill at the end, which has to throw.
    const Packet nonsense[] = {
        Packet(43),
        Packet(-1),
        Packet(SyncDoor).Write(99),
        Packet(SyncOpenTheDoor).Write(99),
        Packet(SyncEnterCleanRoom).Write(99),
        Packet(SyncReactor2).Write(1),
        Packet(SyncSabotage).Write(4242),
        Packet(SyncFinishTask).Write(4242).Write(0),
        Packet(SyncWuKong).Write(int16_t{-1}),
        Packet(SyncChangePet).Write(int16_t{999}),
        Packet(SyncKill).Write(0).Write(kStranger),
        Packet(SyncMute).Write(kStranger),
        Packet(SyncEatDeadBody).Write(kStranger),
        Packet(SyncZavodarKill).Write(kStranger),
        Packet(SyncThief).Write(1).Write(kStranger),
    };
    const auto deliverAll = [&] {
        for (const Packet& event : nonsense) {
            // Fifteen packets from two senders make thirty deliveries in the waiting room, and
            // thirty more once play has begun.
            for (const int64_t sender : {bot, kStranger}) EXPECT_NO_THROW(Deliver(sender, event));
        }
    };

    deliverAll();
    // In play this same packet calls a meeting; in the waiting room it must not.
    Deliver(bot, Packet(SyncEmergency).Write(uint8_t{0}).Write(0));
    EXPECT_FALSE(XGlobal::Instance->isVoting);
    WaitForPlay();
    deliverAll();
    EXPECT_FALSE(Game().emergencyMission);
    EXPECT_TRUE(Game().emergencyCoolDown);
    EXPECT_EQ(Bot(1)->curState, ActorState::Idle);
    // An unknown value is ignored, but a packet that ends before its fields do is an error.
    EXPECT_THROW(Deliver(bot, Packet(SyncKill)), std::out_of_range);
}

TEST_F(MatchEventsTest, ANewcomersNameAndPlaceWaitForItsActor) {
    EnterWaitingRoom();
    const Vec2 place = Me()->Position() + Vec2(1, 0);
    // The name and place arrive before there is an actor to give them to, so they must be kept
    // until CreateRemote makes one.
    Deliver(kStranger, InfoOf(kStranger, "Early", place));
    BattleServer::ins->CreateRemote(kStranger, 0, 1, 0, 0, 0, 0, true);
    driver.Run(0.5);
    const auto first = BattleServer::ins->GetActor(kStranger);
    EXPECT_EQ(first->playerName, "Early");
    EXPECT_EQ(first->Position(), place);

    // A second creation for the same id replaces the first actor: the old object is switched off,
    // and the list ends with the new one in colour 2.
    BattleServer::ins->CreateRemote(kStranger, 0, 2, 0, 0, 0, 0, true);
    EXPECT_FALSE(first->Object().IsActive());
    EXPECT_EQ(Game().allActors.size(), 11u);
    EXPECT_EQ(Game().allActors.back()->colorIdx, 2);

    constexpr int64_t kNameless = kStranger + 1;
    // An empty name is replaced by one from the random list, and the scene object takes the same
    // name.
    Deliver(kNameless, InfoOf(kNameless, "", place));
    BattleServer::ins->CreateRemote(kNameless, 0, 3, 0, 0, 0, 0, true);
    const auto nameless = BattleServer::ins->GetActor(kNameless);
    EXPECT_THAT(RandomNames::RandomNameArray(), testing::Contains(nameless->playerName)) << "a drawn name";
    EXPECT_EQ(nameless->Object().Name(), nameless->playerName);
}

TEST_F(MatchEventsTest, SamplesGlideOrJumpAndCarryTheStates) {
    EnterMatch();
    SyncablePlayer& sync = *Bot(1)->sync;
    const Vec2 start = Bot(1)->Position();

    sync.SyncNewStstus(start + Vec2(9.5f, 0), StatusBit::kMoving | StatusBit::kInVent);
    // A gap of 9.5 units is glided over, so the sample itself moves nothing; the next step does.
    EXPECT_EQ(Bot(1)->Position(), start);
    EXPECT_EQ(Bot(1)->curState, ActorState::Move);
    // The target lies to the right, yet the bot faces left: facing does not follow from the
    // direction of travel.
    EXPECT_FALSE(Bot(1)->faceRight);
    client->Step();
    // One step of 1/60 second covers 12/60, a fifth, of the gap: 1.9 of 9.5 units. If each step
    // takes a fifth of what is left, about 0.036 remains after 25 steps, which fits the resting
    // distance checked below.
    EXPECT_NEAR(Bot(1)->Position().x - start.x, 9.5f * 12 / 60, 0.01f);
    driver.Run(1);
    EXPECT_NEAR(Bot(1)->Position().x - start.x, 9.5f - 0.04f, 0.01f) << "it rests short of its target";

    // The bot stands near start + 9.46, so this target is about 10.46 units away, and it is placed
    // there at once. Of the two states sent together, death wins over failure.
    sync.SyncNewStstus(start - Vec2(1, 0), StatusBit::kDead | StatusBit::kFail);
    EXPECT_EQ(Bot(1)->Position(), start - Vec2(1, 0));
    EXPECT_EQ(Bot(1)->curliveState, ActorLiveState::Dead);
}

TEST_F(MatchEventsTest, TheSeedDecidesTheTasksAndADuckGetsItsOwnToo) {
    EnterMatch({.deal = "Duck"});
    const auto dealt = MyTasks();
    EXPECT_EQ(std::ranges::count_if(dealt, IsCrewTask), 4);
    EXPECT_EQ(std::ranges::count_if(dealt, IsSabotageTask), 4);

    const auto redraw = [] {
        // Everything is switched off first, or MyTasks would still count the cells of the previous
        // draw.
        for (const auto& cell : Game().missions) cell->enable = false;
        Game().GenerateMisson();
        return MyTasks();
    };
    EXPECT_EQ(redraw(), dealt);
    // The same seed has to repeat the deal exactly, since that is how separate players can agree
    // on it without sending it; one seed further must change it.
    ++ServerGameConfig::ins.mSeed;
    EXPECT_NE(redraw(), dealt);

    // Leaves a single kind of crew task where four are normally drawn. This relies on dealt[0]
    // being a crew task; were it a sabotage task, none would remain and the count would be 0.
    std::erase_if(Game().missions, [&](const auto& cell) { return IsCrewTask(cell->type) && cell->type != dealt[0]; });
    EXPECT_EQ(std::ranges::count_if(redraw(), IsCrewTask), 1) << "the draw ends when the tasks run out";
}

TEST_F(MatchEventsTest, AnEmergencyDimsAGoosesViewAndBlocksTheButtonUntilItIsRepaired) {
    EnterMatch({.deal = "NoOccupation,Duck"});
    const auto bus = BusLog::Listen();
    const int fire = static_cast<int>(MissionType::FixFireCafeteria);
    EXPECT_EQ(Player().viewLight->size, 13);

    Deliver(0, Packet(SyncSabotage).Write(fire));
    EXPECT_EQ(Player().viewLight->size, 3);
    EXPECT_TRUE(Game().IsEmergencyMissionActive());
    Player().Report();
    // Gives a meeting time to start, so that its absence means the report was refused and not
    // merely late.
    driver.Run(0.5);
    EXPECT_FALSE(XGlobal::Instance->isVoting);
    EXPECT_GE(bus->Count(MsgType::ShowTip), 1u);

    Deliver(Bot(2)->AccountId(), Packet(SyncFinishTask).Write(fire).Write(0));
    EXPECT_EQ(Player().viewLight->size, 13);
    // The flag reads the other way round from its name: false while the wait lasts, true once it
    // is over. The two checks, 29.5 and 30.5 seconds after the repair, place the end between them.
    driver.Run(29.5);
    EXPECT_FALSE(Game().emergencyCoolDown);
    driver.Run(1);
    EXPECT_TRUE(Game().emergencyCoolDown);
    EXPECT_NEAR(Game().FixLightsCoolingTime, 29.5f, 0.1f);
}

TEST_F(MatchEventsTest, KillsFollowTheVictimsAndTheKillersOccupations) {
    // By seat: the player has no occupation, Bot(1) is the Killer, Bot(2) the Star, Bot(3) the
    // Zavodar, Bot(4) has none and Bot(5) is a Duck.
    EnterMatch({.deal = "NoOccupation,Killer,Star,Zavodar,NoOccupation,Duck"});
    const auto bus = BusLog::Listen();
    Deliver(kStranger, KillOf(*Bot(4)));
    EXPECT_FALSE(Bot(4)->isDead) << "a killer who is not in the match kills nobody";

    Deliver(Bot(1)->AccountId(), KillOf(*Bot(2)));
    EXPECT_EQ(bus->Count(MsgType::StarDead), 1u);
    EXPECT_EQ(Bot(2)->Object().Get<engine::SortingGroup>()->sortingLayer, SortingLayer::kPlayer) << "ghosts float";
    // The body does exist, but its picture is switched off in this player's view.
    EXPECT_FALSE(Bot(2)->deadbody->renders.front()->IsEnabled()) << "geese do not see what the Killer leaves";
    EXPECT_EQ(Bot(1)->ActorData.Kills, 1);

    const std::string tip = Driver::TextOf("RoleTip");
    Deliver(Bot(3)->AccountId(), Packet(SyncZavodarKill).Write(Me()->AccountId()));
    EXPECT_EQ(Driver::TextOf("RoleTip"), tip) << "no rule has a tip for the swallowed";
    PlaceBot(3, PlaceOf("station", "mission", 8));
    Walk({1, 0}, 0.5);
    // Once swallowed, the player is carried along: it ends exactly where Bot(3) was put, in spite
    // of its own walking input.
    EXPECT_EQ(Me()->Position(), Bot(3)->Position());
    EXPECT_FALSE(Player().GetTargetActor());

    // Victim and sender are the same, so no killer is recorded. The death of the Zavodar also lets
    // go of the swallowed player.
    Deliver(Bot(3)->AccountId(), KillOf(*Bot(3)));
    EXPECT_FALSE(Bot(3)->ActorData.Killer);
    EXPECT_FALSE(Me()->ActorData.EatActor);
    EXPECT_EQ(bus->Count(MsgType::ActorDie), 2u);
}

TEST_F(MatchEventsTest, WhoKillsTheDoradoReportsIt) {
    EnterMatch({.deal = "Duck,Dorado"});
    // The player's own kill is not ready until this time has passed.
    driver.Run(MatchRules::kKillCooldown);
    PlaceMe(PlaceOf("station", "mission", 8));
    BringBot(1);
    BattleServer::ins->SendKill(EnumType::KillType::Normal, Bot(1)->AccountId());
    // Nobody presses report here; the kill alone must bring the meeting about within a second.
    WaitUntil("the meeting", [] { return XGlobal::Instance->isVoting; }, 1);
    EXPECT_TRUE(Me()->isReporter);
    EXPECT_EQ(ServerState().bodies.size(), 0u);
}

TEST_F(MatchEventsTest, AMapWithoutABellStillLetsTheMeetingCoolDownRunOut) {
    EnterMatch();
    // Taken away before the emergency, so that both the start of the wait and its end run without
    // a bell to update.
    Game().emergencyReportTrigger = nullptr;
    Deliver(Bot(1)->AccountId(), Packet(SyncEmergency).Write(uint8_t{0}).Write(0));
    EXPECT_TRUE(XGlobal::Instance->isVoting);
    EXPECT_FALSE(Game().emergencyReportCoolDown);
    // Half a second beyond the full wait leaves room for rounding to whole steps.
    driver.Run(MatchRules::kEmergencyMeetingCooldown + 0.5);
    EXPECT_TRUE(Game().emergencyReportCoolDown);
}
