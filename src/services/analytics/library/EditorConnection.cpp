#include "services/analytics/library/EditorConnection.h"

#include "engine/core/EngineLocal.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/JsonSerializer.h"
#include "platform/services/BackgroundFile.h"

#include <execinfo.h>

namespace Stonefray::Quillmark::Analytics::Debugger {

namespace {

class FileLink : public EditorLink {
public:
    explicit FileLink(const std::filesystem::path& file) : m_File(file) {}

    bool IsConnected() const override { return true; }
    bool HasAnswered() const override { return true; }
    void Send(std::string_view type, std::string_view data) override {
        m_File.Append(fmt::format("{}{}\n", type, data));
    }

private:
    BackgroundFile m_File;
};

struct DebugEventMetadata {
    std::string session_id;
    int sequence = 0;
    JSON_FIELDS(session_id, sequence);
};

/// The length comes first, seven bits to a byte, low bits first.
std::string WithLength(std::string_view text) {
    std::string bytes;
    size_t length = text.size();
    for (; length >= 0x80; length >>= 7)
        bytes += static_cast<char>(length | 0x80);
    bytes += static_cast<char>(length);
    return bytes.append(text);
}

std::string Serialize(std::string_view typeName, const Record& record) {
    return WithLength(typeName) + WithLength(Encode(record));
}

/// Return addresses only: naming them would take longer than a frame.
std::string StackTrace() {
    std::array<void*, 16> frames{};
    const int depth = backtrace(frames.data(), frames.size());
    return fmt::format("{}", fmt::join(frames.begin(), frames.begin() + depth, " "));
}

} // namespace

std::unique_ptr<EditorLink> EditorLink::ToFile(const std::filesystem::path& file) {
    return std::make_unique<FileLink>(file);
}

EditorConnection& EditorConnection::Instance() {
    return EngineLocal<EditorConnection>();
}

void EditorConnection::MirrorEvent(const EventData& eventData) {
    if (!ShouldSend())
        return;
    Record message;
    message.Add("event_data", eventData).Add("stack_trace", StackTrace());
    SendMessage(DebugMessageGuid::EventEmitted,
                Serialize(fmt::format("DebugEventMessage<{}>", eventData.type.Name), message));
}

void EditorConnection::MirrorUpload(std::string_view uploadedLines, const std::vector<RejectedLine>& rejected) {
    if (!ShouldSend() || uploadedLines.empty())
        return;
    std::string sessionId;
    std::vector<int> sequenceIds;
    for (const std::string& line : Text::SplitLines(uploadedLines)) {
        DebugEventMetadata metadata;
        try {
            JsonSerializer::Parse(line, metadata);
        } catch (const std::runtime_error& failure) {
            Log::Warning("An uploaded line is not an event: {}", failure.what());
        }
        sequenceIds.push_back(metadata.sequence);
        if (sessionId.empty())
            sessionId = metadata.session_id;
    }

    std::vector<Record> errors;
    for (const RejectedLine& entry : rejected)
        if (entry.line >= 0 && entry.line < std::ssize(sequenceIds))
            errors.emplace_back().Add("SequenceId", sequenceIds[entry.line]).Add("Error", entry.error);

    Record message;
    message.Add("SessionId", sessionId).Add("SequenceIds", sequenceIds).Add("Errors", errors);
    SendMessage(DebugMessageGuid::ServerResponse, Serialize("DebugServerResponseMessage", message));
}

void EditorConnection::Update() {
    if (IsReady())
        FlushPendingEvents();
    else if (ShouldSend() && m_link->IsConnected())
        m_link->Send(DebugMessageGuid::Hello, std::string(1, '\0'));
}

void EditorConnection::SendMessage(std::string_view type, std::string data) {
    m_pending.push_back({type, std::move(data)});
    if (IsReady())
        FlushPendingEvents();
}

void EditorConnection::FlushPendingEvents() {
    for (const PendingEditorMessage& message : std::exchange(m_pending, {}))
        m_link->Send(message.Type, message.Data);
}

} // namespace Stonefray::Quillmark::Analytics::Debugger
