/*
 * Formats each service call as one line, appends it to the background file if one is open, and
 * announces it through the event either way.
 */
#include "platform/services/OutsideService.h"

#include "platform/services/BackgroundFile.h"

#include <fmt/format.h>

namespace Stonefray::CallLog {

namespace {
struct State {
    std::optional<BackgroundFile> File;
    Event<const std::string&> OnRecorded;
};
} // namespace

// Opening again first destroys the earlier file, which waits until its remaining text is written.
void Open(const std::filesystem::path& file) {
    EngineLocal<State>().File.emplace(file);
}

void Record(std::string_view service, std::string_view call, const EventParameters& parameters) {
    std::string line = fmt::format("{} {}", service, call);
    for (const EventParameter& parameter : parameters)
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.Name, value); }, parameter.Value);

    State& state = EngineLocal<State>();
    if (state.File)
        state.File->Append(line + '\n');
    // Listeners get the line without the newline that the file needs.
    state.OnRecorded(line);
}

Event<const std::string&>& OnRecorded() {
    return EngineLocal<State>().OnRecorded;
}

} // namespace Stonefray::CallLog
