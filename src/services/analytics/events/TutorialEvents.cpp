/*
 * Reports a tutorial's start, stages and end as separate events, and its length as one timed
 * event. The first three are built and sent within a single static call. The timed one is split in
 * two: Begin returns an event that the caller keeps while the tutorial runs, and Submit takes it
 * back at the end.
 */
#include "services/analytics/events/TutorialEvents.h"

#include "engine/core/Log.h"
#include "services/analytics/Service.h"

namespace Stonefray::Analytics::Events {

tutorial_base::tutorial_base(std::string analyticId, std::string name)
    : analytics_id(std::move(analyticId)), tutorial_name(std::move(name)) {}

void tutorial_base::Fields(Record& record) const {
    record.Add("analytics_id", analytics_id).Add("tutorial_name", tutorial_name);
    base_event::Fields(record);
}

void tutorial_begin::Submit(std::string analyticId, std::string name) {
    Service::Submit(tutorial_begin(std::move(analyticId), std::move(name)));
}

void tutorial_complete::Submit(std::string analyticId, std::string name) {
    Service::Submit(tutorial_complete(std::move(analyticId), std::move(name)));
}

void tutorial_progress::Submit(std::string analyticId, std::string name, int stage, OptionalText stageName) {
    // Needs a named object, as the inherited constructor takes only the two names and the stage is
    // set afterwards.
    tutorial_progress evt(std::move(analyticId), std::move(name));
    evt.stage = stage;
    evt.stage_name = std::move(stageName);
    Service::Submit(evt);
}

void tutorial_progress::Fields(Record& record) const {
    record.Add("stage", stage).Add("stage_name", stage_name);
    // Goes through tutorial_base, which adds the two names and then calls base_event::Fields
    // itself; calling base_event directly would lose the names.
    tutorial_base::Fields(record);
}

tutorial_time tutorial_time::Begin(std::string analyticId, std::string name) {
    // The clock starts here, before the names are filled in, because BeginTimedEvent is given only
    // the type.
    auto evt = Service::BeginTimedEvent<tutorial_time>();
    evt.analytics_id = std::move(analyticId);
    evt.tutorial_name = std::move(name);
    return evt;
}

// An empty optional is logged and ignored, so a caller may pass what it holds even if no tutorial
// was begun. The caller's own optional keeps its value, even when moved from, so the caller has to
// reset it.
void tutorial_time::Submit(std::optional<tutorial_time> evt) {
    if (evt)
        Service::SubmitTimed(*evt);
    else
        Log::Info("attempting to send null tutorial_time event, ignoring");
}

void tutorial_time::Fields(Record& record) const {
    record.Add("analytics_id", analytics_id).Add("tutorial_name", tutorial_name);
    timed_event::Fields(record);
}

} // namespace Stonefray::Analytics::Events
