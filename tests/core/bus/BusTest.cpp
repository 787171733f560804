/*
 * Exercises two ways of delivering messages: the MsgFacade bus, whose handlers are registered
 * objects, and ClientMsgListener, whose callbacks are stored under a key. The fixture registers
 * three handlers, and each appends its name to one shared string when a message arrives, so a test
 * reads the order of delivery straight off that string. Optional hooks on a handler let a test act
 * in the middle of a delivery or keep the body that came with it. Other tests fix which types a
 * Payload can be read as, and which body each message code accepts when it is sent and when it is
 * read.
 */
#include "core/Prelude.h"
#include "core/bus/ClientMsgListener.h"
#include "core/bus/MsgFacade.h"
#include "match/world/BaseTrigger.h"
#include "support/RuntimeTest.h"

using testing::HasSubstr, testing::StartsWith, testing::StrEq, testing::ThrowsMessage;

namespace {

struct Handler : Component, MsgRegister {
    void HandMsg(MsgType msg, const Payload& body) override {
        *heard += name;
        // The name is noted before this hook runs, so a handler that throws here still shows up as
        // having heard the message.
        if (react) react(msg);
        if (read) read(body);
    }
    void OnName(const Payload& text) { *heard += name + text.As<std::string>(); }

    std::string name;
    // Dereferenced without a check, so it must be set before the first message arrives; Make sets
    // it before it registers the handler.
    std::string* heard = nullptr;
    std::function<void(MsgType)> react;
    std::function<void(const Payload&)> read;
};

struct OtherComponent : Component {};
struct Vent : BaseTrigger {};

struct BusTest : RuntimeTest {
    Ref<Handler> Make(std::string name) {
        const auto handler = Spawn<Handler>();
        handler->name = std::move(name);
        handler->heard = &heard;
        MsgFacade::Register(handler);
        return handler;
    }

    // Returns the names heard during this one send. If a handler throws, the return is not
    // reached, but the string keeps the names noted up to then.
    std::string Send() {
        heard.clear();
        MsgFacade::SendMsg(MsgType::StartGame);
        return heard;
    }

    // Declared before the handlers because members are built in this order, and the handlers'
    // initialisers take its address.
    std::string heard;
    Ref<Handler> a = Make("a"), b = Make("b"), c = Make("c");
};

TEST_F(BusTest, NewestRegistrationHearsFirstAndKeepsItsPlace) {
    // A second registration neither moves a to the front nor makes it hear twice, a null handler
    // is ignored, and removing b twice does no harm.
    MsgFacade::Register(a);
    MsgFacade::Register(nullptr);
    EXPECT_EQ(Send(), "cba");
    MsgFacade::DeRegister(b);
    MsgFacade::DeRegister(b);
    EXPECT_EQ(Send(), "ca");
}

TEST_F(BusTest, HandlersChangedDuringADeliveryAreSkippedAndNoneHearsTwice) {
    const auto d = Make("d");
    // Four changes happen while d, the newest, is being served: d leaves, c leaves and comes back,
    // b is destroyed and e joins. Only a is left to hear this message, since c's new registration
    // counts from the next send. By then the order is e, c, a.
    d->react = [&](MsgType) {
        MsgFacade::DeRegister(d);
        MsgFacade::DeRegister(c);
        MsgFacade::Register(c);
        b->Object().DestroyNow();
        Make("e");
    };
    EXPECT_EQ(Send(), "da");
    EXPECT_EQ(Send(), "eca");
}

TEST_F(BusTest, ANestedSendCompletesFirstAndAnErrorReachesTheSender) {
    b->react = [](MsgType msg) {
        // Only StartGame triggers the inner send, otherwise b would answer its own Vote without
        // end. The string grows as c, b, then the whole inner round c, b, a, and last the outer a.
        if (msg == MsgType::StartGame) MsgFacade::SendMsg(MsgType::Vote);
    };
    EXPECT_EQ(Send(), "cbcbaa");

    b->react = [](MsgType) { throw std::runtime_error("broken"); };
    EXPECT_THROW(Send(), std::runtime_error);
    // The error stops the delivery at b, so a hears nothing; the next send reaches all three
    // again.
    EXPECT_EQ(heard, "cb");
    b->react = nullptr;
    EXPECT_EQ(Send(), "cba");
}

TEST_F(BusTest, APayloadKeepsItsExactType) {
    // Literals and string views are both held as std::string, and numbers are not converted. An
    // empty payload reads as a null shared pointer but throws for a plain int.
    EXPECT_EQ(Payload(7).As<int>(), 7);
    EXPECT_EQ(Payload("tip").As<std::string>(), "tip");
    EXPECT_TRUE(Payload(std::string_view("tip")).Is<std::string>());
    EXPECT_TRUE(Payload().Or(true));
    EXPECT_EQ(Payload().As<std::shared_ptr<int>>(), nullptr);
    EXPECT_THROW(Payload().As<int>(), BadPayload);
    EXPECT_THROW(Payload(MsgType::Vote).As<int>(), BadPayload);
    EXPECT_THAT([] { Payload(7).As<float>(); },
                ThrowsMessage<BadPayload>(StrEq("A payload that holds int was read as float")));
}

TEST_F(BusTest, AComponentInAPayloadReadsAsAnyClassItIs) {
    // Stored as a Ref<Component>, yet reading goes by the class of the object itself, so Handler
    // and MsgRegister both work and an unrelated component class throws.
    const Payload body = Ref<Component>(a);
    EXPECT_EQ(body.As<Ref<Handler>>(), a);
    EXPECT_TRUE(Payload(a.Get()).Is<Ref<MsgRegister>>());
    EXPECT_FALSE(body.Is<Ref<OtherComponent>>());
    EXPECT_THROW(body.As<Ref<OtherComponent>>(), BadPayload);
    EXPECT_THROW(Payload(1).As<Ref<Handler>>(), BadPayload);

    // Once the object is gone, the same read gives an empty reference instead of throwing, just as
    // an empty payload does.
    a->Object().DestroyNow();
    EXPECT_FALSE(body.As<Ref<Handler>>());
    EXPECT_FALSE(Payload().As<Ref<Handler>>());
}

TEST_F(BusTest, ASenderMaySendOnlyTheBodyThatItsCodeTakes) {
    const auto vent = Spawn<Vent>();
    std::vector<Payload> bodies;
    a->read = [&](const Payload& body) { bodies.push_back(body); };
    MsgFacade::SendMsg(MsgType::StartMission, vent);
    MsgFacade::SendMsg(MsgType::ShowTip, std::string_view("tip"));
    // StartMission and GoldBuy may go out without a body; their readers then get an empty
    // reference and an empty optional.
    MsgFacade::SendMsg(MsgType::StartMission);
    MsgFacade::SendMsg(MsgType::GoldBuy);
    MsgFacade::SendMsg(MsgType::GoldBuy, "VURevi");
    MsgFacade::SendMsg(MsgType::OnBack);
    ASSERT_EQ(bodies.size(), 6);
    EXPECT_EQ(MsgFacade::Read<MsgType::StartMission>(bodies[0]), vent);
    EXPECT_EQ(MsgFacade::Read<MsgType::ShowTip>(bodies[1]), "tip");
    EXPECT_FALSE(MsgFacade::Read<MsgType::StartMission>(bodies[2]));
    EXPECT_EQ(MsgFacade::Read<MsgType::GoldBuy>(bodies[3]), std::nullopt);
    EXPECT_EQ(MsgFacade::Read<MsgType::GoldBuy>(bodies[4]), "VURevi");

    // The six accepted sends left names here, and the check after the loop needs to see only what
    // the refused ones add.
    heard.clear();
    const std::pair<std::function<void()>, std::string> refused[] = {
        {[] { MsgFacade::SendMsg(MsgType::ActorDie, 5); }, "ActorDie takes Ref<Actor>, not int"},
        {[&] { MsgFacade::SendMsg(MsgType::StartMission, a); }, "StartMission takes Ref<BaseTrigger>, not "},
        {[] { MsgFacade::SendMsg(MsgType::OnMissinoProgressChange, 50.f); },
         "OnMissinoProgressChange takes int, not float"},
        {[] { MsgFacade::SendMsg(MsgType::ShowTip); }, "ShowTip takes std::string, not nothing"},
        {[] { MsgFacade::SendMsg(MsgType::StartGame, true); }, "StartGame takes nothing, not bool"},
        {[] { MsgFacade::SendMsg(MsgType::CouponNum, 1); }, "CouponNum takes Maybe<bool>, not int"},
        {[] { MsgFacade::SendMsg(static_cast<MsgType>(66)); }, "No message has the code 66"},
    };
    for (const auto& [send, message] : refused) {
        // Only the start of the message is compared, because the StartMission entry stops before
        // the name of the type that was sent.
        EXPECT_THAT(send, ThrowsMessage<BadPayload>(StartsWith(message)));
    }
    // A wrong body is refused before any handler is called, so no name and no body were added.
    EXPECT_EQ(heard, "");
    EXPECT_EQ(bodies.size(), 6);
}

TEST_F(BusTest, AReaderGetsTheBodyOfItsCodeOrAnError) {
    EXPECT_EQ(MsgFacade::Read<MsgType::OnMissinoProgressChange>(Payload(40)), 40);
    EXPECT_EQ(MsgFacade::Read<MsgType::CouponNum>(Payload(true)), true);
    EXPECT_THROW(MsgFacade::Read<MsgType::ShowTip>(Payload(3)), BadPayload);
    EXPECT_THROW(MsgFacade::Read<MsgType::CouponNum>(Payload(3)), BadPayload);
    // The handler is a Component but not a BaseTrigger, so the object's own class decides here
    // too.
    EXPECT_THROW(MsgFacade::Read<MsgType::StartMission>(Payload(Ref<Component>(a))), BadPayload);
}

constexpr auto kKey = ClientListenerType::ChangeName;

TEST_F(BusTest, MenuListenersHearInOrderAndAreRemovedByAnEqualCallback) {
    // Nobody listens yet, so this send does nothing and no 0 appears in the result.
    ClientMsgListener::SendMessage(kKey, "0");
    ClientMsgListener::AddListener(kKey, {a, &Handler::OnName});
    ClientMsgListener::AddListenerOnce(kKey, {b, &Handler::OnName});
    ClientMsgListener::AddListener(kKey, {c, &Handler::OnName});
    ClientMsgListener::SendMessage(kKey, "1");
    // This callback is built afresh; it matches the stored one because object and method are the
    // same. With a removed and b used up by its single call, only c hears 2.
    ClientMsgListener::RemoveListener(kKey, {a, &Handler::OnName});
    ClientMsgListener::SendMessage(kKey, "2");
    EXPECT_EQ(heard, "a1b1c1c2");

    const auto removeLast = [&] { ClientMsgListener::RemoveListener(kKey, {c, &Handler::OnName}); };
    removeLast();
    // The first call took away the last listener of the key, so a second removal is an error
    // rather than a no-op.
    EXPECT_THAT(removeLast, ThrowsMessage<std::logic_error>(StrEq("移除监听错误：ChangeName没有时间码")));
}

TEST_F(BusTest, AMenuKeyTakesOneTypeOfCallback) {
    const EventCallBack<int> typed{a, [&](int value) { heard += std::to_string(value); }};
    ClientMsgListener::On<int>(kKey, typed);
    // The untyped send does not reach a listener added with On<int>; only the typed Send below
    // does, so 2 is heard and 1 is not.
    ClientMsgListener::SendMessage(kKey, 1);
    ClientMsgListener::Send(kKey, 2);
    EXPECT_EQ(heard, "2");

    EXPECT_THAT([&] { ClientMsgListener::AddListener(kKey, {a, &Handler::OnName}); },
                ThrowsMessage<std::logic_error>(StartsWith("尝试为事件ChangeName添加不同类型的委托")));
    EXPECT_THAT([&] { ClientMsgListener::RemoveListener(kKey, {a, &Handler::OnName}); },
                ThrowsMessage<std::logic_error>(HasSubstr("移除不同的类型的委托")));
    ClientMsgListener::Off<int>(kKey, typed);
}

} // namespace
