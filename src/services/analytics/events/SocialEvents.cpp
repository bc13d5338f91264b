/*
 * Fills in and submits the events about challenges and friend requests. The challenge events get
 * their type when constructed and share one Fields, while the friend events that carry a location
 * set it in Submit just before sending.
 */
#include "services/analytics/events/SocialEvents.h"

#include "services/analytics/Service.h"

namespace Stonefray::Analytics::Events {

using namespace Quillmark::Analytics::FieldRules;

void challenge_event::Fields(Record& record) const {
    record.Add("challenge_type", challenge_type);
    base_event::Fields(record);
}

// The same body is repeated for each challenge event because Type belongs to the concrete struct.
// In a Submit moved up to challenge_event, *this would no longer say which event it is.
void challenge_issued::Submit() const {
    Service::Submit(*this);
}

void challenge_cancelled::Submit() const {
    Service::Submit(*this);
}

void challenge_accepted::Submit() const {
    Service::Submit(*this);
}

void challenge_rejected::Submit() const {
    Service::Submit(*this);
}

void challenge_received::Submit() const {
    Service::Submit(*this);
}

void friend_request::Submit(source_location source) {
    location = EnumName(source);
    Service::Submit(*this);
}

void friend_request::Fields(Record& record) const {
    // Of the three friend events with a location, only this one marks it as required.
    record.Add("location", location, Required);
    base_event::Fields(record);
}

void friend_accept::Submit(source_location source) {
    location = EnumName(source);
    Service::Submit(*this);
}

void friend_accept::Fields(Record& record) const {
    record.Add("location", location);
    base_event::Fields(record);
}

void friend_reject::Submit(source_location source) {
    location = EnumName(source);
    Service::Submit(*this);
}

void friend_reject::Fields(Record& record) const {
    record.Add("location", location);
    base_event::Fields(record);
}

// Sends nothing beyond the base fields, so it needs no Fields of its own.
void friend_request_receieved::Submit() const {
    Service::Submit(*this);
}

} // namespace Stonefray::Analytics::Events
