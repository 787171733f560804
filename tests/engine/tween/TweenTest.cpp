/*
 * Plays tweens on an object and its Sign component for set spans of time, then compares the values
 * reached and the marks that callbacks left in notes. The component and its object count as
 * separate targets when tweens are completed or killed.
 */
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

struct Sign : Component {
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetText(std::string value) { text = std::move(value); }

    Color color = Color::Red;
    std::string text;
};

class TweenTest : public RuntimeTest {
protected:
    Action Note(char mark) {
        // The action holds a bare pointer to the fixture, which has to outlive the tweens.
        return Action::Unowned([this, mark] { notes += mark; });
    }
    float X() const { return object->LocalPosition().x; }

    Ref<Sign> sign = Spawn<Sign>();
    Ref<SceneObject> object = sign->Object();
    std::string notes;
};

TEST_F(TweenTest, StartsFromTheValueAtItsTurnAndEndsExactly) {
    const Tween move = Tween::MoveLocalX(object, 0.3f, 1).Delay(0.5f).OnComplete(Note('!'));
    Tween::Fade(sign, 0, 2).Ease(Ease::Linear);
    object->SetActive(false);
    RunFor(0.25);
    object->SetLocalPosition({100.3f, 5});
    RunFor(0.75);
    // The delay ends at 0.5, so half of the move's time has passed, which the default ease counts
    // as three quarters: 100.3 - 0.75 * 100 = 25.3. The start is the position set during the
    // delay.
    EXPECT_NEAR(X(), 25.3f, 0.01f);
    EXPECT_NEAR(sign->color.a, 0.5f, 0.001f);

    RunFor(0.5);
    EXPECT_EQ(object->LocalPosition(), Vec2(0.3f, 5));
    EXPECT_FALSE(move.IsRunning());
    RunFor(1);
    EXPECT_EQ(notes, "!");
    EXPECT_EQ(sign->color, Color::Red.WithAlpha(0));
}

TEST_F(TweenTest, EasesAreSmoothAndOvershootWhereTheyShould) {
    for (int ease = 0; ease <= static_cast<int>(Ease::OutElastic); ++ease) {
        // No step of a thousandth may move the value by more than 0.02, which catches a gap
        // between the pieces of a curve.
        for (float t = 0; t < 1; t += 0.001f) ASSERT_NEAR(Eased(Ease(ease), t), Eased(Ease(ease), t + 0.001f), 0.02f);
    }
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
    EXPECT_LT(Eased(Ease::InBack, 0.4f), 0);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWithinOneFrame) {
    const auto start = [&] {
        return Tween::Sequence(sign)
            .Call(Note('a'))
            .Then(Tween::MoveLocalX(object, 10, 1).OnComplete(Note('b')))
            .With(Tween::Scale(object, 2, 0.5f))
            .Wait(1)
            .Then(Tween::MoveLocalX(object, 20, 1).Ease(Ease::Linear))
            .Call(Note('c'));
    };
    start();
    RunFor(0.5);
    EXPECT_EQ(object->LocalScale(), Vec2(2, 2));
    RunFor(2);
    // At 2.5 seconds the first move has taken one, the wait another, and the linear move from 10
    // to 20 is half done. The scaling ran beside the first move and added no time.
    EXPECT_NEAR(X(), 15, 0.01f);
    RunFor(0.5);
    EXPECT_EQ(notes, "abc");

    start().Loop(2).OnComplete(Note('!')).Complete();
    EXPECT_EQ(notes, "abcabcabc!");
}

TEST_F(TweenTest, PingPongsOnRealTimeWhileTheGameStandsStill) {
    Time::SetScale(0);
    Tween::MoveLocalX(object, 10, 1).PingPong(2).RealTime().OnComplete(Note('!'));
    Tween::Sequence(sign).Wait(0.1f).Call(Note('x'));
    RunFor(1);
    EXPECT_NEAR(X(), 10, 0.01f);
    RunFor(1);
    // PingPong counts single trips, so two of them end back at the start after two seconds. The x
    // is absent because its wait runs on scaled time.
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes, "!");
}

TEST_F(TweenTest, KillsAndCompletesByTarget) {
    Tween::MoveLocalX(object, 10, 1).OnComplete(Note('m'));
    Tween::RotateBy(object, 360, 1).Loop();
    Tween::Tint(sign, Color::Blue, 1).OnComplete(Note('t'));
    Tween::CompleteAll(object);
    EXPECT_EQ(X(), 10);
    Tween::KillAll(sign);
    RunFor(2.5);
    EXPECT_EQ(notes, "m");
    EXPECT_EQ(sign->color, Color::Red);
    EXPECT_EQ(object->LocalAngle(), 0);
}

TEST_F(TweenTest, AnOwnerDestroyedInItsCallbackHearsNoMore) {
    Tween::Sequence(sign)
        .Wait(0.1f)
        .Call({object, &SceneObject::DestroyNow})
        .Call(Note('x'))
        .Then(Tween::Scale(object, 2, 1))
        .OnComplete(Note('y'));
    Tween::MoveLocalX(object, 1, 0.1f).OnComplete(Note('z'));
    RunFor(2);
    EXPECT_FALSE(object);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, AThrowIsCountedOnceAndTheRestGoOn) {
    // One for the setter, which is not called again in later frames, and one for the callback,
    // after which the sequence goes on.
    expectedErrors = 2;
    Tween::Value(sign, 0, 1, 1, [](float) { throw std::runtime_error("in a setter"); });
    Tween::Sequence(sign).Call([] { throw std::runtime_error("in a callback"); }).Call(Note('a'));
    RunFor(1);
    EXPECT_EQ(notes, "a");
}

TEST_F(TweenTest, TypesWholeCharactersAndKeepsMarkupBalanced) {
    Tween::Type(sign, "鹅<b>a<c</b>", 4);
    RunFor(1);
    EXPECT_EQ(sign->text, "鹅<b></b>");
    RunFor(2);
    // Four visible characters take four seconds. The stray bracket counts as one, the tags do not,
    // and an open tag is closed at each stage.
    EXPECT_EQ(sign->text, "鹅<b>a<</b>");
}

} // namespace
} // namespace engine
