#pragma once

// Development builds mirror every event, and every reply to an upload, to a viewer.

#include "foundation/JsonFields.h"
#include "services/analytics/library/EventData.h"

#include <filesystem>
#include <memory>

namespace Stonefray::Quillmark::Analytics {

struct RejectedLine {
    std::string error;
    int line = 0;
    JSON_FIELDS(error, line);
};

namespace Debugger {

namespace DebugMessageGuid {
constexpr std::string_view Hello = "6d66cbf9-e7b6-4806-8ce8-10bdc5c26df6";
constexpr std::string_view EventEmitted = "743e294c-6d9b-4855-8a8d-bf3775c777c7";
constexpr std::string_view ServerResponse = "49856fe4-baed-484f-b4c8-7a8d0c33aedf";
} // namespace DebugMessageGuid

/// The way to a viewer.
class EditorLink {
public:
    virtual ~EditorLink() = default;

    virtual bool IsConnected() const = 0;
    /// Whether the viewer has answered a hello since it last connected.
    virtual bool HasAnswered() const = 0;
    virtual void Send(std::string_view type, std::string_view data) = 0;

    /// A viewer that writes each message to a file: its type, then its data and a line end.
    static std::unique_ptr<EditorLink> ToFile(const std::filesystem::path& file);
};

/// Keeps messages until the viewer is ready for them. Without a link it does nothing.
class EditorConnection {
public:
    static EditorConnection& Instance();

    void SetLink(std::unique_ptr<EditorLink> link) { m_link = std::move(link); }
    bool ShouldSend() const { return m_link != nullptr; }
    bool IsReady() const { return m_link && m_link->IsConnected() && m_link->HasAnswered(); }

    void MirrorEvent(const EventData& eventData);
    /// Names the rejected lines of an uploaded file by their events' sequence numbers.
    void MirrorUpload(std::string_view uploadedLines, const std::vector<RejectedLine>& rejected);
    void Update();

private:
    struct PendingEditorMessage {
        std::string_view Type;
        std::string Data;
    };

    void SendMessage(std::string_view type, std::string data);
    void FlushPendingEvents();

    std::unique_ptr<EditorLink> m_link;
    std::vector<PendingEditorMessage> m_pending;
};

} // namespace Debugger
} // namespace Stonefray::Quillmark::Analytics
