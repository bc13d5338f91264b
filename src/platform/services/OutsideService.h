#pragma once

// On a phone the game talks to services that others run. Each has a class here, whose own behaviour is the
// desktop's: it notes the call in a local file or answers "not available", and sends nothing anywhere. A port, or a
// test, derives from the class and replaces the instance.

#include "engine/core/EngineLocal.h"
#include "engine/core/Event.h"

#include <filesystem>
#include <variant>

namespace Stonefray {

template <class Service>
class OutsideService {
public:
    virtual ~OutsideService() = default;

    static Service& Instance() {
        std::unique_ptr<Service>& current = EngineLocal<Slot>().Current;
        if (!current)
            current = std::make_unique<Service>();
        return *current;
    }

    template <std::derived_from<Service> Replacement>
    static Replacement& Replace() {
        EngineLocal<Slot>().Current = std::make_unique<Replacement>();
        return static_cast<Replacement&>(Instance());
    }

private:
    struct Slot {
        std::unique_ptr<Service> Current;
    };
};

struct EventParameter {
    std::string Name;
    std::variant<std::int64_t, std::string> Value;
};
using EventParameters = std::vector<EventParameter>;

/// The calls that outside services would have received, one a line: "app_services log_event forge count=2".
namespace CallLog {

/// Starts the file afresh. Until then the calls are only announced.
void Open(const std::filesystem::path& file);
void Record(std::string_view service, std::string_view call, const EventParameters& parameters = {});
Event<const std::string&>& OnRecorded();

} // namespace CallLog

} // namespace Stonefray
