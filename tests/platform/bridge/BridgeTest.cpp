/*
 * Sends messages through a bridge class whose handler lives on a scene object, and checks who
 * hears them and when.
 */
#include "platform/bridge/Bridge.h"
#include "support/RuntimeTest.h"

using BridgeTest = RuntimeTest;

TEST_F(BridgeTest, AnswersReachTheNamedObjectInOrderAndNeverInsideTheCall) {
    const auto standIn = engine::SceneObject::Create("StandIn");
    Bridge::Register("Echo", "say", {standIn, [](BridgeCall& call) {
                                         Bridge::SendMessage("Ear", "OnEcho", call.Arg<std::string>(0));
                                         call.result = true;
                                     }});
    std::string heard;
    for (const std::string name : {"Other", "Ear"}) {
        const auto object = engine::SceneObject::Create(name);
        Bridge::Listen(*object, "OnEcho", {object, [&heard, name](const std::string& text) { heard += name + text; }});
    }

    const BridgeClass echo = Bridge::FindClass("Echo");
    EXPECT_TRUE(echo.Call<bool>("say", "1"));
    echo.Call("say", "2");
    // The handler has already sent both messages, but they wait for the next step, and then reach
    // Ear and not Other.
    EXPECT_EQ(heard, "");
    Step();
    EXPECT_EQ(heard, "Ear1Ear2");

    EXPECT_ANY_THROW(echo.Call("say", 3));
    EXPECT_ANY_THROW(echo.Call("shout"));
    // The handler was registered with this object as its owner, so destroying it makes both the
    // held class and a new lookup throw.
    standIn->DestroyNow();
    EXPECT_ANY_THROW(echo.Call("say", "4"));
    EXPECT_ANY_THROW(Bridge::FindClass("Echo"));
}
