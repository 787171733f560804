/*
 * Checks five kinds of singleton for when an instance is made, which one wins when there are two,
 * and what it survives. Some are made on request, while others are only found once something has
 * been placed in the scene.
 */
#include "core/singletons/SceneSingleton.h"
#include "core/singletons/Singleton.h"
#include "core/singletons/SingletonBehavior.h"
#include "core/singletons/SingletonComponent.h"
#include "core/singletons/TUSingleton.h"
#include "support/RuntimeTest.h"

namespace sample {
struct Plain : Singleton<Plain> {};
struct Kept : SingletonBehavior<Kept> {};
struct Placed : SingletonComponent<Placed> {};
struct Found : ZORP::Singleton<Found> {};
struct Local : TUSingleton<Local> {};
} // namespace sample

using namespace sample;
using SingletonsTest = RuntimeTest;

TEST_F(SingletonsTest, APlainOneIsRemadeAfterItIsDropped) {
    const auto first = Plain::ins();
    EXPECT_EQ(Plain::ins(), first);
    Plain::DestroyInstance();
    const auto second = Plain::ins();
    EXPECT_NE(second, first);
    Restart();
    // Ending the runtime also drops the instance, so nothing leaks into the next run.
    EXPECT_NE(Plain::ins(), second);
}

TEST_F(SingletonsTest, OnlyTheBehaviourKindOutlivesASceneLoad) {
    const auto kept = Kept::Instance();
    const auto local = Local::Singleton();
    EXPECT_EQ(kept->Object().Name(), "Kept");
    EXPECT_EQ(local->Object().Name(), "sample.Local");
    // A second copy neither takes over nor, when destroyed, clears the first.
    Spawn<Local>()->Object().DestroyNow();
    EXPECT_EQ(Local::Singleton(), local);

    engine::Scenes::Register("Empty", [] {});
    engine::Scenes::Load("Empty");
    // The scene load takes effect in this frame; the handle to `local` then turns empty.
    Step();
    EXPECT_EQ(Kept::Instance(), kept);
    EXPECT_FALSE(local);

    kept->Object().DestroyNow();
    // Asking after destruction makes a new one.
    EXPECT_TRUE(Kept::Instance());
}

TEST_F(SingletonsTest, ThePlacedKindsAreNeverMadeAndTheFirstWins) {
    // Asking alone makes nothing here.
    EXPECT_FALSE(Placed::Instance());
    EXPECT_FALSE(Found::Instance());

    const auto placed = Spawn<Placed>();
    const auto found = Spawn<Found>();
    // A second one is destroyed on arrival, so its handle is already empty.
    EXPECT_FALSE(Spawn<Placed>());
    EXPECT_TRUE(placed);
    EXPECT_EQ(Placed::Instance(), placed);
    EXPECT_EQ(Found::Instance(), found);
}
