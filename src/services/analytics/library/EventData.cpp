#include "services/analytics/library/EventData.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Stonefray::Quillmark::Analytics {

namespace {

std::tm Utc(std::chrono::system_clock::time_point time) {
    return fmt::gmtime(std::chrono::system_clock::to_time_t(time));
}

struct Encoder {
    std::string Text;

    void operator()(std::monostate) { Text += "null"; }
    void operator()(bool value) { Text += value ? "true" : "false"; }
    void operator()(int value) { Text += std::to_string(value); }

    void operator()(float value) {
        if (!std::isfinite(value))
            return (*this)(std::monostate{});
        const std::string digits = fmt::format("{:.7g}", value);
        Text += digits;
        if (digits.find_first_of(".e") == std::string::npos)
            Text += ".0";
    }

    void operator()(const std::string& value) {
        // Error reports quote whatever went wrong, which need not be valid UTF-8.
        Text += nlohmann::json(value).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    }

    void operator()(const Record& record) {
        Text += '{';
        for (const Field& field : record.Members()) {
            Text += fmt::format("{}\"{}\":", &field == record.Members().data() ? "" : ",", field.Name);
            std::visit(*this, field.Data.Content);
        }
        Text += '}';
    }

    void operator()(const std::vector<Value>& elements) {
        Text += '[';
        for (const Value& element : elements) {
            if (&element != elements.data())
                Text += ',';
            std::visit(*this, element.Content);
        }
        Text += ']';
    }
};

} // namespace

void TimedEvent::Fields(Record& record) const {
    record.Add("sequence_id_start", sequence_id_start)
        .Add("sequence_id_end", sequence_id_end)
        .Add("duration", duration);
}

void EventData::Fields(Record& record) const {
    const auto milliseconds =
        std::chrono::floor<std::chrono::milliseconds>(client_utc.time_since_epoch()).count() % 1000;
    record.Add("session_id", session_id)
        .Add("sequence", sequence)
        .Add("foreground_sequence_id", foreground_sequence_id)
        .Add("install_id", install_id)
        .Add("client_utc", fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", Utc(client_utc), milliseconds))
        .Add("client_utc_offset", client_utc_offset)
        .Add("event_info", event_info);
}

Record EventWrapper(const EventData& eventData) {
    Record envelope;
    envelope.Add("data", eventData.event_info)
        .Add("session_id", eventData.session_id)
        .Add("install_id", eventData.install_id)
        .Add("sequence", eventData.sequence)
        .Add("client_utc", fmt::format("{:%Y-%m-%d %H:%M:%S}", Utc(eventData.client_utc)))
        .Add("client_utc_offset", eventData.client_utc_offset)
        .Add("event_type", std::string(eventData.type.Name))
        .Add("event_version", static_cast<int>(eventData.type.Version));
    return envelope;
}

std::string Encode(const Record& record) {
    Encoder encoder;
    encoder(record);
    return std::move(encoder.Text);
}

} // namespace Stonefray::Quillmark::Analytics
