/*
 * Follows one bot's pet from being put on to its owner's death. The pet is changed by a packet
 * sent as if from the bot, and its collider, animator and position are then read while the owner
 * is moved, followed and killed.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "match/figure/FigureLayout.h"
#include "match/pets/Pet.h"
#include "protocol/BrocastType.h"
#include "support/MatchTest.h"

namespace {

class PetFollower : public MatchTest {
protected:
    void Wear(int16_t pet) { BotSends(1, Packet(BrocastType::SyncChangePet).Write(pet)); }
};

TEST_F(PetFollower, AppearsWhenWornAndSettlesBehindItsOwner) {
    EnterWaitingRoom({.deal = "NoOccupation,NoOccupation,Duck"});
    // The bots must all have joined before one of them can be asked for its pet.
    WaitUntil("the bots", [] { return Game().allActors.size() == 10; });
    const auto owner = Bot(1);
    const auto pet = owner->petData;
    Wear(0);
    EXPECT_EQ(owner->petIdx, 0);
    EXPECT_FALSE(pet->IsRunning());
    EXPECT_TRUE(pet->collider->IsTrigger()) << "the pet \"Default\"";
    Wear(2);
    EXPECT_TRUE(pet->IsRunning());
    EXPECT_FALSE(pet->collider->IsTrigger());

    WaitForPlay();
    PlaceBot(1, Me()->Feet() + Vec2(2.5f, 0));
    EXPECT_TRUE(pet->animator->GetBool("Move"));
    driver.Run(2);
    const float facing = owner->faceRight ? 1 : -1;
    // The pet rests 0.4 behind its owner: to the left of one facing right, to the right of one
    // facing left.
    EXPECT_NEAR(pet->Object().Position().x, owner->Position().x - 0.4f * facing, 0.01f);
    EXPECT_EQ(pet->Object().LocalScale().x, facing);
    EXPECT_FALSE(pet->animator->GetBool("Move"));
    Snapshot("pet");

    // Its collider is solid, yet the local player walks through it.
    PlaceMe(pet->Object().Position() + Vec2(0, kFigureGround) + Vec2(-0.6f, 0));
    const Vec2 start = Me()->Position();
    Walk({1, 0}, 0.5);
    EXPECT_GT(Me()->Position().x - start.x, 1);

    pet->animator->SetInteger("Dead", 1); // As an act of its own would leave it.
    BotKills(2, *owner);
    EXPECT_EQ(pet->animator->GetInteger("Dead"), 0);
    const Vec2 grave = pet->Object().Position();
    // The dead owner is moved away, and the pet must stay where it was at the death.
    PlaceBot(1, Me()->Feet());
    EXPECT_EQ(pet->Object().Position(), grave);
}

} // namespace
