#pragma once

// Every event of the game passes through here, first to our own analytics and then to whichever outside services
// care about its kind.

#include "services/analytics/library/AnalyticsService.h"

namespace Stonefray::Analytics {

/// Implemented by an outside service for each kind of event that it forwards.
template <class T>
class IEventSubmitter {
public:
    virtual void Submit(const T& evt) = 0;

protected:
    ~IEventSubmitter() = default;
};

namespace Service {

/// The outside services that exist now, in the order in which they are told.
std::vector<Object*> Submitters();

template <class T>
void Submit(const T& evt) {
    Quillmark::Analytics::AnalyticsService::Emit(evt);
    for (Object* service : Submitters())
        if (auto* submitter = dynamic_cast<IEventSubmitter<T>*>(service))
            submitter->Submit(evt);
}

template <class T>
T BeginTimedEvent() {
    return Quillmark::Analytics::AnalyticsService::BeginTimedEvent<T>();
}

/// Timed events are for our own analytics only.
template <class T>
void SubmitTimed(T& evt) {
    Quillmark::Analytics::AnalyticsService::EndTimedEvent(evt);
}

} // namespace Service

} // namespace Stonefray::Analytics
