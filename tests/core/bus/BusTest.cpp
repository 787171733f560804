#include "core/Prelude.h"
#include "core/bus/ClientMsgListener.h"
#include "core/bus/MsgFacade.h"
#include "support/RuntimeTest.h"

using testing::HasSubstr, testing::StartsWith, testing::StrEq, testing::ThrowsMessage;

namespace {

struct Handler : Component, MsgRegister {
    void HandMsg(MsgType msg, const Payload&) override {
        *heard += name;
        if (react) react(msg);
    }
    void OnName(const Payload& text) { *heard += name + text.As<std::string>(); }

    std::string name;
    std::string* heard = nullptr;
    std::function<void(MsgType)> react;
};

struct OtherComponent : Component {};

struct BusTest : RuntimeTest {
    Ref<Handler> Make(std::string name) {
        const auto handler = Spawn<Handler>();
        handler->name = std::move(name);
        handler->heard = &heard;
        MsgFacade::Register(handler);
        return handler;
    }

    std::string Send() {
        heard.clear();
        MsgFacade::SendMsg(MsgType::StartGame);
        return heard;
    }

    std::string heard;
    Ref<Handler> a = Make("a"), b = Make("b"), c = Make("c");
};

TEST_F(BusTest, NewestRegistrationHearsFirstAndKeepsItsPlace) {
    MsgFacade::Register(a);
    MsgFacade::Register(nullptr);
    EXPECT_EQ(Send(), "cba");
    MsgFacade::DeRegister(b);
    MsgFacade::DeRegister(b);
    EXPECT_EQ(Send(), "ca");
}

TEST_F(BusTest, HandlersChangedDuringADeliveryAreSkippedAndNoneHearsTwice) {
    const auto d = Make("d");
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
        if (msg == MsgType::StartGame) MsgFacade::SendMsg(MsgType::Vote);
    };
    EXPECT_EQ(Send(), "cbcbaa");

    b->react = [](MsgType) { throw std::runtime_error("broken"); };
    EXPECT_THROW(Send(), std::runtime_error);
    EXPECT_EQ(heard, "cb");
    b->react = nullptr;
    EXPECT_EQ(Send(), "cba");
}

TEST_F(BusTest, APayloadKeepsItsExactType) {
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
    const Payload body = Ref<Component>(a);
    EXPECT_EQ(body.As<Ref<Handler>>(), a);
    EXPECT_TRUE(Payload(a.Get()).Is<Ref<MsgRegister>>());
    EXPECT_FALSE(body.Is<Ref<OtherComponent>>());
    EXPECT_THROW(body.As<Ref<OtherComponent>>(), BadPayload);
    EXPECT_THROW(Payload(1).As<Ref<Handler>>(), BadPayload);

    a->Object().DestroyNow();
    EXPECT_FALSE(body.As<Ref<Handler>>());
    EXPECT_FALSE(Payload().As<Ref<Handler>>());
}

constexpr auto kKey = ClientListenerType::ChangeName;

TEST_F(BusTest, MenuListenersHearInOrderAndAreRemovedByAnEqualCallback) {
    ClientMsgListener::SendMessage(kKey, "0");
    ClientMsgListener::AddListener(kKey, {a, &Handler::OnName});
    ClientMsgListener::AddListenerOnce(kKey, {b, &Handler::OnName});
    ClientMsgListener::AddListener(kKey, {c, &Handler::OnName});
    ClientMsgListener::SendMessage(kKey, "1");
    ClientMsgListener::RemoveListener(kKey, {a, &Handler::OnName});
    ClientMsgListener::SendMessage(kKey, "2");
    EXPECT_EQ(heard, "a1b1c1c2");

    const auto removeLast = [&] { ClientMsgListener::RemoveListener(kKey, {c, &Handler::OnName}); };
    removeLast();
    EXPECT_THAT(removeLast, ThrowsMessage<std::logic_error>(StrEq("移除监听错误：ChangeName没有时间码")));
}

TEST_F(BusTest, AMenuKeyTakesOneTypeOfCallback) {
    const EventCallBack<int> typed{a, [&](int value) { heard += std::to_string(value); }};
    ClientMsgListener::On<int>(kKey, typed);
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
