/*
 * Drives scenes, components, signals, look-ups and transforms frame by frame and compares what
 * happened with an exact order of events. Probes write their hooks into one shared journal, and
 * taking it empties it, so a check sees what has happened since the last look. Entries left from
 * setting up must therefore be taken away before the part under test.
 */
#include "engine/scene/Signal.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

std::vector<std::string> journal;

/// Notes each hook as "name.Hook", and lets a test act inside one.
struct Probe : Component {
    void Note(const std::string& hook) {
        journal.push_back(Object().Name() + "." + hook);
        // The entry is written first, so it stands even if the action destroys the probe or
        // throws. Indexing a missing hook would insert an empty function, and calling that throws,
        // hence the look-up before it.
        if (during.contains(hook)) during[hook](*this);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Ping() { Note("Ping"); }

    std::map<std::string, std::function<void(Probe&)>> during;
};

Ref<Probe> MakeProbe(std::string name, Ref<SceneObject> parent = nullptr) {
    return SceneObject::Create(std::move(name), parent)->Add<Probe>();
}

std::vector<std::string> TakeJournal() {
    return std::exchange(journal, {});
}

/// Starts with an empty journal: the last test's engine notes its objects' ends as it goes.
struct Scene : RuntimeTest {
    Scene() { journal.clear(); }
};

TEST_F(Scene, IsBuiltThenWokenThenStartedAndSparesKeptObjects) {
    const auto kept = MakeProbe("kept");
    kept->Object().KeepAcrossScenes();
    // Disabled, so that it adds no Update to the journal compared below.
    kept->SetEnabled(false);
    const auto old = MakeProbe("old");
    Scenes::Register("next", [] {
        MakeProbe("a");
        MakeProbe("hidden")->Object().SetActive(false);
        MakeProbe("b");
        journal.push_back("built");
    });
    Step();
    TakeJournal();

    Scenes::Load("next");
    EXPECT_TRUE(old);
    Step();
    // Load takes effect during the next frame: old still gets its Update, then ends before the
    // builder runs. Waking waits until the builder returns, which is why hidden, inactive by then,
    // has no entry, and both probes are awake before either starts.
    EXPECT_THAT(TakeJournal(), ElementsAre("old.Update", "old.OnDisable", "old.OnDestroy", "built", "a.Awake",
                                           "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(old);
    EXPECT_THROW(old->Ping(), std::logic_error);
}

TEST_F(Scene, StartWaitsForAFrameInWhichTheComponentRuns) {
    const auto parent = SceneObject::Create("parent");
    MakeProbe("child", parent);
    parent->SetActive(false);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("child.Awake", "child.OnEnable", "child.OnDisable"));

    parent->SetActive(true);
    Step(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("child.OnEnable", "child.Start", "child.Update", "child.Update"));
}

TEST_F(Scene, AnObjectMayBeDestroyedInsideItsOwnHooks) {
    // An Awake that destroys its object is followed by no OnDisable, since OnEnable never ran.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"Awake", {"a.Awake", "a.OnDestroy"}},
        {"OnEnable", {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}},
        {"Update", {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnDestroy"}},
    };
    for (const auto& [hook, hooks] : expected) {
        // MakeProbe alone would run Awake before the action could be set; inside Instantiate,
        // waking waits for the function to return.
        const auto probe = Instantiate([&] {
            auto made = MakeProbe("a");
            made->during[hook] = [](Probe& self) { self.Object().DestroyNow(); };
            return made;
        });
        Step(2);
        EXPECT_FALSE(probe);
        EXPECT_EQ(TakeJournal(), hooks);
    }
}

TEST_F(Scene, AThrowingHookCostsOnlyItself) {
    MakeProbe("a")->during["Update"] = [](Probe&) { throw std::runtime_error("hostile"); };
    MakeProbe("b");
    Step();
    EXPECT_EQ(TakeJournal().back(), "b.Update");
    expectedErrors = 1;
}

TEST_F(Scene, ListenersMayChangeTheListTheyAreCalledFrom) {
    const auto a = MakeProbe("a"), removed = MakeProbe("removed"), destroyed = MakeProbe("destroyed"),
               added = MakeProbe("added");
    Signal<int> signal;
    for (const auto& probe : {a, removed, destroyed}) signal.Add(probe, &Probe::Ping);
    // Runs in the first Emit: removed and destroyed are not called although they were still to
    // come, and added waits for the second Emit, where it is the one listener left.
    a->during["Ping"] = [&](Probe&) {
        EXPECT_TRUE(signal.Remove(removed, &Probe::Ping));
        signal.Remove(a, &Probe::Ping);
        signal.Add(added, &Probe::Ping);
        destroyed->RemoveNow();
    };
    TakeJournal();

    signal.Emit(1);
    signal.Emit(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Ping", "destroyed.OnDisable", "destroyed.OnDestroy", "added.Ping"));
}

TEST_F(Scene, LookUpsGoDepthFirstAndSkipInactiveObjects) {
    const auto first = SceneObject::Create("first");
    const auto deep = MakeProbe("x", SceneObject::Create("middle", first));
    const auto shallow = MakeProbe("x");
    // A search level by level would meet the other x first, since that one is a root and this one
    // lies two levels down.
    EXPECT_EQ(Scenes::Find("x"), &deep->Object());
    EXPECT_EQ(Scenes::Find("middle/x"), first->FindChild("middle/x"));

    first->SetActive(false);
    EXPECT_EQ(Scenes::FindOfType<Probe>(), shallow);
    EXPECT_EQ(Scenes::FindOfType<Probe>(Search::IncludeInactive), deep);
    EXPECT_FALSE(Scenes::Find("middle/x"));
}

TEST_F(Scene, TransformsFollowTheirParents) {
    const auto parent = SceneObject::Create("parent"), child = SceneObject::Create("child", parent);
    child->SetLocalPosition({1, 0});
    EXPECT_EQ(child->Position(), Vec2(1, 0));

    parent->SetLocalPosition({10, 0});
    parent->SetLocalScale(2);
    parent->SetLocalAngle(-270);
    EXPECT_EQ(child->Angle(), 90);
    // The child's (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by (10,
    // 0).
    EXPECT_LT(glm::distance(child->Position(), Vec2(10, 2)), 1e-4f);

    child->SetParent(nullptr, /*keepWorldTransform=*/true);
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec2(10, 2)), 1e-4f);
    EXPECT_FLOAT_EQ(child->LocalScale().x, 2);
}

} // namespace
} // namespace engine
