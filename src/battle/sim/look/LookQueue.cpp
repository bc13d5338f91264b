#include "battle/sim/look/LookQueue.h"

#include "engine/core/EngineLocal.h"
#include "engine/core/Log.h"

namespace Stonefray {
namespace {

/// A cue told during a frame: it starts when the frame is over, unless it has been stopped by then.
class HeldCue : public CuePlay {
public:
    HeldCue(Cue& cue, Vector3 position) : m_Cue(&cue), m_Position(position) {}

    void Start() {
        if (m_Cue)
            m_Play = m_Cue->Start(m_Position);
    }
    void Stop() override {
        m_Cue = nullptr;
        StopCue(m_Play);
    }

private:
    /// Cues are assets, which outlive every battle.
    Cue* m_Cue;
    Vector3 m_Position;
    CueHandle m_Play;
};

struct Held {
    /// Either the looks at or below a subject, or one look.
    Ref<const GameObject> subject;
    Ref<Look> look;
    LookEvent event;
    Search search = Search::ActiveOnly;
    std::shared_ptr<HeldCue> cue;
};

struct Queue {
    bool holding = false;
    std::vector<Held> held;
    /// What is being delivered. Both keep their room, so that a frame that shows the same as the last allocates
    /// nothing.
    std::vector<Held> delivering;
};

Queue& TheQueue() {
    return EngineLocal<Queue>();
}

void DeliverOne(const Held& entry) {
    if (entry.cue)
        Guarded([&] { entry.cue->Start(); });
    else if (entry.look)
        Guarded([&] { entry.look->OnLook(entry.event); });
    else if (entry.subject)
        for (Look* look : entry.subject->GetComponentsInChildren<Look>(entry.search))
            Guarded([&] { look->OnLook(entry.event); });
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
    TheQueue().holding = true;
}

void LookQueue::Deliver() {
    Queue& queue = TheQueue();
    queue.holding = false;
    std::swap(queue.held, queue.delivering);
    for (const Held& entry : queue.delivering)
        DeliverOne(entry);
    queue.delivering.clear();
}

void LookQueue::Discard() {
    Queue& queue = TheQueue();
    queue.holding = false;
    queue.held.clear();
}

bool LookQueue::IsHolding() {
    return TheQueue().holding;
}

void LookQueue::Post(const GameObject& subject, const LookEvent& event, Search search) {
    TheQueue().held.push_back({.subject = &subject, .event = event, .search = search});
}

void LookQueue::Post(Look& look, const LookEvent& event) {
    TheQueue().held.push_back({.look = &look, .event = event});
}

CueHandle LookQueue::Post(Cue& cue, Vector3 position) {
    auto play = std::make_shared<HeldCue>(cue, position);
    TheQueue().held.push_back({.event = {}, .cue = play});
    return play;
}

} // namespace Stonefray
