/*
 * Plays an Animator, built from YAML state text, over a small object tree and checks the animated
 * values, the current state and the notes left by clip events. Build spawns the tree; the playback
 * tests then set triggers or parameters and let time run before they look. The probe is both
 * target and witness: clips write its tint and caption, and their events call its Note.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Lint.h"
#include "engine/core/Types.h"
#include "support/EngineTest.h"

namespace Stonefray {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimationProbe : public Component {
public:
    void Note(const std::string& text) { notes.push_back(text); }

    std::vector<std::string> notes;
    Color tint;
    std::string caption = "rest";

    DESCRIBE(AnimationProbe, Component, tint, caption, Note);
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() { RegisterTypes<AnimationProbe>(); }

    // The text is pasted behind "States:", so it must begin with a line break and indent its
    // states by four spaces to nest there. Expected values build on the rest pose: Body at (1, 2,
    // 3) and its child Arm at scale 2.
    void Build(const std::string& states) {
        m_Root =
            &Spawn("AnimationProbe:\n/Body: {position: [1, 2, 3], /Arm: {scale: 2}}\nAnimator:\n  States:" + states);
        m_Animator = m_Root->GetComponent<Animator>();
        m_Probe = m_Root->GetComponent<AnimationProbe>();
    }

    Ref<GameObject> m_Root;
    Ref<Animator> m_Animator;
    Ref<AnimationProbe> m_Probe;
};

TEST_F(AnimatorTest, ClipsWriteRelativeToRestAndTheNextStateUndoesThemUnlessItKeeps) {
    Build(R"(
    Move: {length: 1, ease: Linear, Body.position.y: [0, 1], Arm.scale: 3, tint.a: 0.5, caption: {0: a, 0.4: b}}
    Hold: {on: hold, keep: true}
    Rest: {on: rest, fade: 0.2})");
    // Red is changed by hand to show that a clip on tint.a leaves the other channels alone. At
    // half time the curve adds 0.5 to the rest height of 2.
    m_Probe->tint.r = 0.25f;
    Advance(0.5f);
    EXPECT_NEAR(m_Root->Find("Body")->LocalPosition().y, 2.5f, 0.03f);
    m_Animator->SetTrigger("hold");
    Advance(1);
    // Hold animates nothing but keeps what Move wrote: rest scale 2 times 3 is 6, and the caption
    // key at 0.4 s had been passed.
    EXPECT_EQ(m_Root->Find("Body/Arm")->LocalScale(), Vector3(6));
    EXPECT_EQ(m_Probe->tint, (Color{0.25f, 1, 1, 0.5f}));
    EXPECT_EQ(m_Probe->caption, "b");

    m_Animator->SetTrigger("rest");
    Advance(0.1f);
    // Halfway through the 0.2 s fade the scale is midway between 6 and 2. Once the fade is over,
    // the rest values must be back exactly.
    EXPECT_NEAR(m_Root->Find("Body/Arm")->LocalScale().x, 4, 0.4f);
    Advance(0.2f);
    EXPECT_EQ(m_Root->Find("Body")->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(m_Probe->tint, (Color{0.25f, 1, 1, 1}));
    EXPECT_EQ(m_Probe->caption, "rest");
}

TEST_F(AnimatorTest, TriggersWaitToBeUsedAndConditionsHoldAStateBack) {
    Build(R"(
    Intro: {length: 0.2, events: {0: Note(begin)}, next: {Idle: ready and HP < 2}}
    Idle: {events: {0: Note(idle)}, to: {Outro: continue}}
    Outro: {length: 0.2, events: {end: AnimationProbe.Note(end)}, next: Idle})");
    // Intro has no use for this trigger, so it stays pending. HP < 2 is false at 2, which holds
    // Intro beyond its length.
    m_Animator->SetTrigger("continue");
    m_Animator->SetBool("ready", true);
    m_Animator->SetInteger("HP", 2);
    Advance(1);
    EXPECT_EQ(m_Animator->CurrentState(), "Intro");
    m_Animator->SetInteger("HP", 1);
    Advance(1);
    EXPECT_EQ(m_Animator->CurrentState(), "Idle");
    // The pending trigger takes Idle on to Outro before Idle's event at 0 fires, so "idle" is
    // noted only on the return from Outro.
    EXPECT_THAT(m_Probe->notes, ElementsAre("begin", "end", "idle"));

    m_Animator->SetBool("ready", false);
    m_Root->SetActive(false);
    m_Root->SetActive(true);
    Step();
    EXPECT_EQ(m_Probe->notes.back(), "begin");
}

TEST_F(AnimatorTest, TheLastOfABurstOfTriggersStandsAndLongFramesSkipNoEvent) {
    Build(R"(
    Run: {on: Run, length: 0.1, loop: true, events: {0.05: Note(step)}}
    Attack: {on: Attack, length: 1})");
    m_Animator->SetTrigger("Attack");
    m_Animator->SetTrigger("Run");
    Step(2);
    EXPECT_EQ(m_Animator->CurrentState(), "Run");
    m_Animator->SetSpeed(2);
    TheEngine().Step(0.25f);
    // 0.25 s at speed 2 covers 0.5 s of clip: five rounds of 0.1 s with one note each.
    EXPECT_EQ(m_Probe->notes.size(), 5u);
}

TEST_F(AnimatorTest, AHandlerThatChangesTheStateEndsTheClip) {
    Build(R"(
    First: {length: 0.1, events: {0: [Animator.Play(Second), Note(late)]}, next: First}
    Second: {events: {0: Note(second)}})");
    Advance(0.5f);
    // Play(Second) cuts off the rest of the event list it stands in, so "late" is not noted, and
    // First's own next is not followed.
    EXPECT_THAT(m_Probe->notes, ElementsAre("second"));
}

TEST_F(AnimatorTest, IncludedStatesAreOverriddenLineByLine) {
    AddContent("resources/Set.yaml",
               "type: AnimationSet\nStates: {Idle: {length: 9, Tail.scale: 2, Arm.scale: [1, 2]}}");
    Build("\n    include: Set\n    Idle: {length: 0.1, Tail.scale: remove}");
    Advance(0.2f);
    // With the overridden length the clip has ended, giving 2 times 2. At the included length of 9
    // the scale would still be close to 2.
    EXPECT_EQ(m_Root->Find("Body/Arm")->LocalScale(), Vector3(4));
}

TEST_F(AnimatorTest, TheLintNamesEachMistake) {
    Build("\n    Idle: {next: Nowhere, Leg.scale: 2, tint: mauvish, events: {0: Shout}}");
    Lint lint;
    m_Animator->Validate(lint);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Nowhere"), HasSubstr("Leg.scale"), HasSubstr("palette"), HasSubstr("Shout")));
}

} // namespace
} // namespace Stonefray
