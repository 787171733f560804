/*
 * Runs a rock spawner for 40 frames and checks the number, order and placement of its rocks.
 */
#include "core/kit/Node.h"
#include "match/world/Spawn.h"
#include "support/RuntimeTest.h"

namespace {

using RockSpawner = RuntimeTest;

TEST_F(RockSpawner, PutsEachRockBehindTheOthersAtARandomHeight) {
    const Node panel = Node::Canvas("Panel");
    const auto spawner = panel.Group("Spawner", {.at = {400, 0}}).Add<::Spawn>();
    spawner->parent = panel.Group("Rocks");
    spawner->Rocks = {[](Node parent) { return parent.Group("Rock", {}); }};
    // With no wait between rocks, each of the 40 steps yields one, so the count below is exact.
    spawner->spawnTime = 0;
    Step(40);

    ASSERT_EQ(spawner->parent->ChildCount(), 40);
    EXPECT_EQ(spawner->other->SiblingIndex(), 0);
    for (const auto& rock : spawner->parent->Children()) {
        EXPECT_NEAR(rock->Position().x, spawner->Object().Position().x, 0.01f);
        // Dividing by the scale factor gives canvas units, in which the range is stated.
        EXPECT_THAT(rock->Position().y / Canvas::ScaleFactor(), testing::AllOf(testing::Ge(180), testing::Le(600)));
    }
}

} // namespace
