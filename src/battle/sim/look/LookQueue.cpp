#include "battle/sim/look/LookQueue.h"

#include "engine/core/EngineLocal.h"
#include "engine/core/Log.h"

namespace Stonefray {

using LookQueue::Detail::Queue;

namespace {

/// A cue told during a frame: it starts when the frame is over, unless it has been stopped by then.
class HeldCue : public CuePlay {
public:
    /// Free once it has started and nobody but the queue holds it.
    bool IsFree(long holders) const { return !m_Waiting && holders == 1; }
    /// For another cue.
    void Reuse(Cue& cue, Vector3 position) {
        m_Cue = &cue;
        m_Position = position;
        m_Play = nullptr;
        m_Waiting = true;
    }
    void Start() {
        m_Waiting = false;
        if (m_Cue)
            m_Play = m_Cue->Start(m_Position);
    }
    void Forget() { m_Waiting = false; }
    void Stop() override {
        m_Cue = nullptr;
        StopCue(m_Play);
    }

private:
    /// Cues are assets, which outlive every battle.
    Cue* m_Cue = nullptr;
    Vector3 m_Position{0};
    CueHandle m_Play;
    bool m_Waiting = false;
};

/// Plain data, so that holding one costs a copy.
struct Held {
    /// Either the looks at or below a subject, or one look, or a cue.
    Ref<const GameObject> subject;
    Ref<Look> look;
    LookEvent event;
    Search search = Search::ActiveOnly;
    /// In the queue's cues.
    std::uint32_t cue = NoCue;

    static constexpr std::uint32_t NoCue = UINT32_MAX;
};

} // namespace

struct LookQueue::Detail::Queue {
    /// An engine that ends inside a frame leaves nothing held behind.
    ~Queue() {
        if (g_Holding == this)
            g_Holding = nullptr;
    }

    std::vector<Held> held;
    /// What is being delivered. Both keep their room, so that a frame that shows the same as the last allocates
    /// nothing.
    std::vector<Held> delivering;
    /// The looks below the subject of one delivery.
    std::vector<Look*> looks;
    /// Every cue held so far. Most are never stopped, and are reused once they have started. Made once and never
    /// removed, so that a held event can name one by its place.
    std::vector<std::shared_ptr<HeldCue>> cues;
    /// Where the search for a free one goes on: those kept by their callers, loops mostly, are not looked at again
    /// and again.
    size_t nextCue = 0;
};

constinit thread_local Queue* LookQueue::Detail::g_Holding [[gnu::tls_model("local-exec")]] = nullptr;

namespace {

/// More than a battle shows in one frame, made once, so that the frames of a match allocate nothing for it.
constexpr size_t RoomForEvents = 1024, RoomForLooks = 64, RoomForCues = 128;

Queue& TheQueue() {
    return EngineLocal<Queue>();
}

/// The holding queue, found without a look-up while it holds.
Queue& Posting() {
    return LookQueue::Detail::g_Holding ? *LookQueue::Detail::g_Holding : TheQueue();
}

void MakeRoom(Queue& queue) {
    queue.held.reserve(RoomForEvents);
    queue.delivering.reserve(RoomForEvents);
    queue.looks.reserve(RoomForLooks);
    while (queue.cues.size() < RoomForCues)
        queue.cues.push_back(std::make_shared<HeldCue>());
}

void DeliverOne(const Held& entry, Queue& queue) {
    std::vector<Look*>& looks = queue.looks;
    if (entry.cue != Held::NoCue) {
        Guarded([&] { queue.cues[entry.cue]->Start(); });
    } else if (Look* look = entry.look.Get()) {
        Guarded([&] { look->OnLook(entry.event); });
    } else if (const GameObject* subject = entry.subject.Get()) {
        looks.clear();
        subject->CollectComponents(looks, entry.search);
        for (Look* look : looks)
            Guarded([&] { look->OnLook(entry.event); });
    }
}

} // namespace

void TellLooks(const GameObject& subject, const LookEvent& event, Search search) {
    if (LookQueue::IsHolding())
        return LookQueue::Post(subject, event, search);
    for (Look* look : subject.GetComponentsInChildren<Look>(search))
        look->OnLook(event);
}

void TellLook(Look* look, const LookEvent& event) {
    if (!look)
        return;
    if (LookQueue::IsHolding())
        return LookQueue::Post(*look, event);
    look->OnLook(event);
}

CueHandle PlayCue(Cue* cue, Vector3 position) {
    if (!cue)
        return nullptr;
    return LookQueue::IsHolding() ? LookQueue::Post(*cue, position) : cue->Start(position);
}

void LookQueue::Hold() {
    Queue& queue = TheQueue();
    if (queue.cues.empty())
        MakeRoom(queue);
    Detail::g_Holding = &queue;
}

void LookQueue::Deliver() {
    Queue& queue = TheQueue();
    Detail::g_Holding = nullptr;
    if (queue.held.empty())
        return;
    std::swap(queue.held, queue.delivering);
    for (const Held& entry : queue.delivering)
        DeliverOne(entry, queue);
    queue.delivering.clear();
}

void LookQueue::Discard() {
    Queue& queue = TheQueue();
    Detail::g_Holding = nullptr;
    for (const Held& entry : queue.held)
        if (entry.cue != Held::NoCue)
            queue.cues[entry.cue]->Forget();
    queue.held.clear();
}

void LookQueue::Post(const GameObject& subject, const LookEvent& event, Search search) {
    Posting().held.push_back({.subject = &subject, .event = event, .search = search});
}

void LookQueue::Post(Look& look, const LookEvent& event) {
    Posting().held.push_back({.look = &look, .event = event});
}

CueHandle LookQueue::Post(Cue& cue, Vector3 position) {
    Queue& queue = Posting();
    // Only the list holds one that has started and that its caller let go: hits sound in frames that otherwise
    // allocate nothing.
    const size_t count = queue.cues.size();
    size_t found = count;
    for (size_t step = 0; step < count && found == count; ++step)
        if (const size_t index = (queue.nextCue + step) % count;
            queue.cues[index]->IsFree(queue.cues[index].use_count()))
            found = index;
    if (found == count)
        queue.cues.push_back(std::make_shared<HeldCue>());
    queue.nextCue = (found + 1) % queue.cues.size();
    const std::shared_ptr<HeldCue>& play = queue.cues[found];
    play->Reuse(cue, position);
    queue.held.push_back({.event = {}, .cue = static_cast<std::uint32_t>(found)});
    return play;
}

} // namespace Stonefray
