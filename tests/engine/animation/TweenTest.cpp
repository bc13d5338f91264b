/*
 * Checks easing and curve values directly, then plays tweens on spawned objects and samples them
 * as time advances. Tweens made in code and tweens authored in YAML both run from the engine's
 * frames, so a test starts one, advances by less or more than its duration, and compares the pose.
 * Samples taken midway have tolerances because time moves in whole frames, while end values are
 * compared exactly.
 */
#include "engine/animation/TweenAnimation.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ContentLoader.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace Stonefray {
namespace {

using TweenTest = EngineTest;

TEST(Ease, RunsFromZeroToOneWithoutJumps) {
    // Neighbouring samples lie 0.001 apart and may differ by 0.02, so a slope of up to about 20
    // passes. Step is left out because it is meant to jump.
    for (const auto& [name, ease] : EnumEntries(Ease{}))
        for (int step = 0; ease != Ease::Step && step < 1000; ++step)
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.02f) << name << step;
    EXPECT_EQ(Eased(Ease::InQuad, 0.5f), 0.25f);
    // The second half of InOutCubic is 1 - (2 - 2t)^3 / 2, so 0.75 gives 1 - 0.125 / 2 = 0.9375.
    EXPECT_EQ(Eased(Ease::InOutCubic, 0.75f), 0.9375f);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
}

TEST(Curve, LinearKeysGiveFixedBitsAndHoldTheirEnds) {
    ContentLoader loader;
    Curve curve;
    // The keys are out of order on purpose: 0.6 must still fall between the keys at 0.3 and 1.
    curve.ReadContent(ContentNode::Parse("{1: 0.2, 0: 0, 0.3: 1.7}", "curve"), loader);
    EXPECT_TRUE(curve.IsLinear());
    // Exact equality is intended: evaluation has to use this very order of operations, as another
    // one could round differently.
    EXPECT_EQ(curve.Evaluate(0.6f), 1.7f + (0.2f - 1.7f) * ((0.6f - 0.3f) / (1 - 0.3f)));
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 0.2f);
}

TEST_F(TweenTest, WaitsItsDelayCompletesOnceAndDies) {
    GameObject& card = Spawn("scale: 2");
    int completions = 0;
    // From() swaps the direction: the card starts at 0 and grows back to its own scale of 2. The
    // tween is held in a Ref because it dies on completion, which would leave a plain reference
    // dangling.
    const Ref<Tween> tween =
        &Tweens::Scale(card, Vector3(0), 0.5f).From().SetDelay(0.5f).OnComplete({this, [&] { ++completions; }});
    Advance(0.4f);
    // The start value already applies during the delay.
    EXPECT_EQ(card.LocalScale().x, 0);
    Advance(0.35f);
    // At 0.75 s half of the duration has passed, but the default ease is already three quarters of
    // the way to 2.
    EXPECT_NEAR(card.LocalScale().x, 1.5f, 0.1f);
    Advance(1);
    EXPECT_EQ(card.LocalScale().x, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, KillingOrDestroyingTheTargetReportsNothing) {
    GameObject &killed = Spawn("{}"), &completed = Spawn("{}"), &destroyed = Spawn("{}");
    std::vector<GameObject*> reported;
    for (GameObject* object : {&killed, &completed, &destroyed})
        Tweens::Move(*object, {4, 0, 0}, 1).OnComplete({this, [&, object] { reported.push_back(object); }});
    Advance(0.2f);
    Tweens::Kill(killed);
    Tweens::Complete(completed);
    DestroyImmediate(&destroyed);
    Advance(1);
    // The last Advance outlasts the duration of 1 s, so a tween still alive would have reported by
    // now. Kill leaves the object where it was, while Complete jumps to the end and reports.
    EXPECT_THAT(reported, testing::ElementsAre(&completed));
    EXPECT_LT(killed.Position().x, 2);
    EXPECT_EQ(completed.Position().x, 4);
}

TEST_F(TweenTest, AKeptTweenPlaysBothWays) {
    GameObject& button = Spawn("{}");
    // Without SetAutoKill(false) the tween would die at its first end and the reference could not
    // be replayed. Each Advance is twice the duration, so both directions reach their ends.
    Tween& press = Tweens::Scale(button, Vector3(0.5f), 0.1f).SetAutoKill(false);
    press.Rewind();
    for (int round = 0; round < 2; ++round) {
        press.PlayForward();
        Advance(0.2f);
        EXPECT_EQ(button.LocalScale().x, 0.5f);
        press.PlayBackwards();
        Advance(0.2f);
        EXPECT_EQ(button.LocalScale().x, 1);
    }
}

TEST_F(TweenTest, AnEndlessSequenceStartsEachLoopAfresh) {
    GameObject& hand = Spawn("{}");
    Tweens::Sequence(hand)
        .Append(Tweens::Move(hand, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(hand, Vector3(0), 0.5f))
        .SetLoops(Tween::Forever);
    for (int loop = 0; loop < 3; ++loop) {
        // One loop lasts 1 s, sampled at 0.25 s in the move and at 0.75 s in the scaling. From the
        // second loop on, a scale of 1 here shows that the previous loop's shrinking was undone.
        Advance(0.25f);
        EXPECT_NEAR(hand.Position().x, 0.5f, 0.11f);
        EXPECT_EQ(hand.LocalScale().x, 1);
        Advance(0.5f);
        EXPECT_EQ(hand.Position().x, 1);
        EXPECT_LT(hand.LocalScale().x, 0.5f);
        Advance(0.25f);
    }
}

TEST_F(TweenTest, APathReportsEachWaypointAndAPunchReturns) {
    GameObject& walker = Spawn("{}");
    std::vector<int> reached;
    // Path and punch run together on one object, as they drive different properties. The start
    // counts as waypoint 0, so three points give three reports.
    Tweens::Path(walker, {{0, 0, 0}, {1, 0, 0}, {1, 0, 3}}, 0.5f, {this, [&](int point) { reached.push_back(point); }});
    Tweens::PunchScale(walker, Vector3(1), 0.5f, 0);
    Advance(0.15f);
    EXPECT_GT(walker.LocalScale().x, 1.5f);
    Advance(0.5f);
    EXPECT_THAT(reached, testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(walker.Position(), Vector3(1, 0, 3));
    EXPECT_EQ(walker.LocalScale(), Vector3(1));
}

TEST_F(TweenTest, AuthoredTweensPlayByIdAndSurviveBeingCancelled) {
    // The literal needs its own delimiter because the handler text contains a bracket followed by
    // a quote, which would end a plain raw string.
    GameObject& screen = Spawn(R"yaml(
TweenAnimation:
  Tweens:
    In:
      - {Property: Body.scale, From: 0, Delay: 0.1, OnComplete: "Done#GameObject.SetActive(true)"}
      - {Property: Body.position.y, From: -100}
    Out: {Property: Body.scale, To: 0}
/Body: {RectTransform: {}, scale: 2}
/Done: {active: false}
)yaml");
    GameObject &body = *screen.Find("Body"), &done = *screen.Find("Done");
    const Vector2 rest = body.GetComponent<RectTransform>()->AnchoredPosition();
    // Both ways of finishing must give the same result. Done is switched off again in each round,
    // so its activation proves that OnComplete ran in that round.
    for (const bool cancel : {true, false}) {
        done.SetActive(false);
        Tweens::Restart(screen, "In");
        EXPECT_EQ(body.LocalScale().x, 0);
        // From is an offset from the rest position here, and the scale of 0 applies at once in
        // spite of the 0.1 s delay.
        EXPECT_EQ(body.GetComponent<RectTransform>()->AnchoredPosition(), rest + Vector2(0, -100));
        cancel ? Tweens::Complete(screen, "In") : Advance(0.5f);
        EXPECT_EQ(body.LocalScale().x, 2);
        EXPECT_TRUE(done.ActiveSelf());
    }
}

} // namespace
} // namespace Stonefray
