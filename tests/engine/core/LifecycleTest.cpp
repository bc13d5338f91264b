/*
 * Records the order of component calls in one shared trace and compares it with the expected text,
 * while objects are spawned, deactivated, reparented, destroyed or moved between scenes. Tracer
 * writes "name.call " for each call it gets and can destroy its tree or deactivate its object from
 * inside one. Reading the trace through the fixture also empties it, so each comparison covers
 * just what happened since the last one. Other tests cover routines, exceptions, engines on a
 * second thread and world positions.
 */
#include "engine/core/Engine.h"
#include "engine/core/Lint.h"
#include "engine/core/Scenes.h"
#include "engine/core/Types.h"
#include "support/EngineTest.h"

#include <atomic>
#include <thread>

namespace Stonefray {
namespace {

// Shared by all tracers, because the order of calls across objects is what matters. It also
// outlives the objects, so calls made during destruction can still be read.
std::string s_Trace;

/// Notes each call that it gets, and can destroy or deactivate its object in one of them.
class Tracer : public Component {
public:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Notes 0 at once, 1 in the next frame, and 2 and 3 after Inner's second has passed. Awaiting
    // Inner holds this routine until the inner one ends.
    Routine Count() {
        Note("0");
        co_await NextFrame();
        Note("1");
        co_await Inner();
        Note("3");
    }

    void Note(const std::string& call) {
        s_Trace += Owner().Name() + "." + call + " ";
        if (call == m_DestroyIn)
            DestroyImmediate(&Owner().Root());
        if (call == m_DeactivateIn)
            Owner().SetActive(false);
    }

private:
    void Update() override { Note("update"); }

    Routine Inner() {
        co_await Seconds(1);
        Note("2");
    }

    std::string m_DestroyIn;
    std::string m_DeactivateIn;

    // A bare value in content, as in "Tracer: boom", sets m_DestroyIn because it is listed first.
    DESCRIBE(Tracer, Component, m_DestroyIn, m_DeactivateIn);
};

class EarlyTracer : public Tracer {
public:
    // The lower number puts this type's calls ahead of a plain Tracer's, wherever it stands in the
    // content.
    static constexpr int ExecutionOrder = -1;

    DESCRIBE(EarlyTracer, Tracer);
};

class Lifecycle : public EngineTest {
protected:
    Lifecycle() {
        RegisterTypes<Tracer, EarlyTracer>();
        // The trace is global and may still hold calls from an earlier test.
        s_Trace.clear();
    }

    static std::string Trace() { return std::exchange(s_Trace, {}); }
};

TEST_F(Lifecycle, CallsComeInAuthoredOrderUnlessAComponentAsksToBeFirst) {
    GameObject& root = Spawn("{/a: {Tracer: }, /b: {EarlyTracer: }, /c: {Tracer: , active: false}}");
    // Object c is inactive, so even its Awake waits until it is first activated.
    EXPECT_EQ(Trace(), "b.awake b.enable a.awake a.enable ");
    Step();
    EXPECT_EQ(Trace(), "b.start a.start b.update a.update ");

    root.Find("a")->SetActive(false);
    Step();
    root.Find("c")->SetActive(true);
    root.Find("a")->SetActive(true);
    Step();
    // Disable, awake and enable happen inside SetActive, start and update in the next step. Object
    // a is enabled again but not started again, and c starts before any update of that frame.
    EXPECT_EQ(Trace(), "a.disable b.update c.awake c.enable a.enable c.start b.update a.update c.update ");
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameOrTheDelay) {
    const Ref<GameObject> soon = &Spawn("{}"), later = &Spawn("{}");
    Destroy(soon);
    Destroy(later, 1);
    // A doomed object can still be reached until the frame ends.
    EXPECT_TRUE(soon && soon->IsDoomed());
    Step();
    EXPECT_FALSE(soon);
    EXPECT_TRUE(later);
    Advance(1.05f);
    EXPECT_FALSE(later);
}

TEST_F(Lifecycle, AnObjectMayDestroyItsTreeFromInsideAnyCall) {
    for (const std::string call :
         {"awake", "enable", "start", "update", "0", "1", "2", "later", "disable", "destroy"}) {
        SCOPED_TRACE(call);
        const Ref<GameObject> root = &Spawn("{/a: {Tracer: " + call + "}, /b: {Tracer: }}");
        // With "awake" and "enable" the tree is already gone when Spawn returns.
        if (root) {
            Tracer& tracer = *root->GetComponentInChildren<Tracer>();
            tracer.StartRoutine(tracer.Count());
            tracer.CallAfter(0.5f, [&tracer] { tracer.Note("later"); });
        }
        // Long enough for the delayed call at 0.5 s and for the routine's note 2 after about one
        // second.
        Advance(1.1f);
        if (root)
            DestroyImmediate(root->Find("a"));

        EXPECT_FALSE(root);
        const std::string trace = Trace();
        EXPECT_NE(trace.find("a.destroy"), std::string::npos);
        // The first and last occurrence are the same, so the object was destroyed exactly once in
        // spite of the nested request.
        EXPECT_EQ(trace.find("a.destroy"), trace.rfind("a.destroy"));
        Step();
        EXPECT_EQ(Trace(), "");
    }
}

TEST_F(Lifecycle, AnObjectMayDestroyItselfFromItsOwnEventAndLateCallbacksDoNothing) {
    const Ref<Tracer> tracer = Spawn("Tracer: boom").GetComponent<Tracer>();
    Event<const std::string&> event;
    event.Add(tracer.Get(), &Tracer::Note);
    // This subscriber has the same owner, which the handler before it destroys, so it must be
    // skipped even within the running event.
    event.Add(tracer.Get(), [](const std::string&) { FAIL() << "its owner is gone"; });
    const Callback<const std::string&> lateReply(tracer.Get(), &Tracer::Note);
    event("boom");
    EXPECT_FALSE(tracer);
    Step();
    lateReply("late");
    event("boom");
    // The late reply and the second raise add nothing after the destruction. The trace begins with
    // awake and enable, so only its end is compared.
    EXPECT_THAT(Trace(), testing::EndsWith("Spawned.boom Spawned.disable Spawned.destroy "));
}

TEST_F(Lifecycle, DeactivatingInAwakeSkipsTheEnable) {
    // Object b is a child of a, so deactivating a in its Awake keeps b from waking too. No disable
    // is noted, since a was never enabled.
    Spawn("/a: {Tracer: {DeactivateIn: awake}, /b: {Tracer: }}");
    Step();
    EXPECT_EQ(Trace(), "a.awake ");
}

TEST_F(Lifecycle, RoutinesRunAtOnceAndEndWithDeactivation) {
    // The component is disabled, which keeps update notes out of the trace and shows that routines
    // need just an active object.
    Tracer& tracer = *Spawn("/a: {Tracer: {enabled: false}}").GetComponentInChildren<Tracer>();
    Trace();
    const RoutineHandle whole = tracer.StartRoutine(tracer.Count());
    EXPECT_EQ(Trace(), "a.0 ");
    Advance(0.9f);
    EXPECT_EQ(Trace(), "a.1 ");
    Advance(0.2f);
    // The second is counted from the frame that noted 1, so it is over at 1.1 s but not at 0.9 s.
    EXPECT_EQ(Trace(), "a.2 a.3 ");
    EXPECT_FALSE(whole.IsRunning());

    tracer.StartRoutine(tracer.Count());
    tracer.Owner().SetActive(false);
    // Reactivating the object doesn't resume the routine that the deactivation ended, so nothing
    // follows its 0.
    tracer.Owner().SetActive(true);
    Advance(2);
    EXPECT_EQ(Trace(), "a.0 ");
}

TEST_F(Lifecycle, AnExceptionIsLoggedAndTheFrameGoesOn) {
    Tracer& tracer = *Spawn("/a: {Tracer: }").GetComponentInChildren<Tracer>();
    // An exception that isn't a std::exception has no message to log, so it gets a fixed text. The
    // third call still runs in the same frame.
    tracer.CallAfter(0, [] { throw std::runtime_error("oops"); });
    tracer.CallAfter(0, [] { throw 42; });
    tracer.CallAfter(0, [&] { tracer.Note("next"); });
    Step();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("oops", "an exception of an unknown type"));
    EXPECT_THAT(Trace(), testing::EndsWith("a.next "));
}

// Atomic because engines on two threads count here.
std::atomic<int> s_AnimatedFrames = 0;

TEST_F(Lifecycle, EnginesOnOtherThreadsGetWhatRegistrationHookedInOnce) {
    Engine::HookEveryThread([] { Engine::OnAnimate.Add([] { ++s_AnimatedFrames; }); });
    s_AnimatedFrames = 0;
    Step();
    bool hooked = false;
    // The result is handed out through a local variable and read only after join, when the thread
    // has finished writing it.
    std::jthread([&] {
        const ScratchFolder folder;
        for (int engines = 0; engines < 2; ++engines) {
            Engine engine({.dataFolder = folder.Path(), .seed = 1});
            engine.Step(FrameTime);
        }
        // What the game's own registration hooked in: animation, layout and the content checks.
        hooked =
            Engine::OnAnimate.HasSubscribers() && Engine::OnLayout.HasSubscribers() && Lint::OnCheck.HasSubscribers();
    }).join();
    EXPECT_TRUE(hooked);
    // One step on this thread and one for each of the two engines on the other. Had the hook run
    // once per engine, the second engine would have counted twice and made it 4.
    EXPECT_EQ(s_AnimatedFrames, 3);
}

TEST_F(Lifecycle, ASceneChangeSparesOnlyPersistentObjects) {
    AddContent("scenes/Test/scn_Pair.yaml", "{/a: {Tracer: }, /b: {EarlyTracer: }}");
    // Scene names ignore case, and the folder may be left out, as the loads below do.
    Scenes::LoadNow("test/SCN_pair");
    EXPECT_EQ(Trace(), "b.awake b.enable a.awake a.enable ");
    // The search includes derived types, so it finds both the Tracer and the EarlyTracer.
    const std::vector<Tracer*> tracers = Scenes::FindAll<Tracer>();
    const Ref<Tracer> kept = tracers[0], dropped = tracers[1];
    Scenes::MakePersistent(kept->Owner());
    const RoutineHandle routine = dropped->StartRoutine(dropped->Count());
    Scenes::LoadNow("scn_Pair", LoadMode::Additive);
    EXPECT_EQ(Scenes::Loaded().size(), 2u);

    const auto load = Scenes::LoadAsync("scn_Pair");
    Step();
    // The load takes two steps: after the first it has made progress, but the old scenes are still
    // there.
    EXPECT_TRUE(load->progress > 0 && !load->isDone && dropped);
    Step();
    EXPECT_TRUE(load->isDone && kept);
    EXPECT_FALSE(dropped || routine.IsRunning());
    EXPECT_EQ(Scenes::Loaded().size(), 1u);
    // The kept tracer and the two from the new scene. Its object no longer counts as part of a
    // loaded scene, so Loaded gives 1 here and is empty after the unload.
    EXPECT_EQ(Scenes::FindAll<Tracer>().size(), 3u);

    Scenes::UnloadAsync(Scenes::Active());
    Step();
    EXPECT_TRUE(Scenes::Loaded().empty());
    EXPECT_EQ(Scenes::Find<Tracer>(), kept);
}

TEST_F(Lifecycle, ReparentingKeepsThePlaceInTheWorldOnlyIfAsked) {
    GameObject& parent = Spawn("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}");
    GameObject& child = Spawn("position: [0, 0, 3]");
    child.SetParent(&parent);
    EXPECT_LT(glm::distance(child.Position(), {0, 0, 3}), 1e-5f);
    EXPECT_LT(glm::distance(child.WorldScale(), Vector3(1)), 1e-5f);

    child.SetParent(nullptr);
    child.SetParent(&parent, false);
    // Without keeping the world position, the local (0, 0, 3) is scaled to 6, turned onto the x
    // axis by the 90 degrees and moved by 1, which gives 7.
    EXPECT_LT(glm::distance(child.Position(), {7, 0, 0}), 1e-5f);
}

} // namespace
} // namespace Stonefray
