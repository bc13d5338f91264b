#pragma once

// What arrives from the backend. Both kinds are cheap to copy, and a part that is absent reads as JSON null.

#include "engine/core/Json.h"

#include <memory>
#include <string>
#include <string_view>

namespace Stonefray {

class BackendPayload {
public:
    explicit BackendPayload(Json baseData);

    /// The whole object as it arrived.
    const Json& BaseData() const { return *m_BaseData; }
    /// "@class", such as ".LogEventResponse".
    std::string ClassTag() const { return Text("@class"); }
    /// A top-level text such as "url" or "displayName"; empty if there is none.
    std::string Text(std::string_view key) const;
    const Json& ScriptData() const { return Section("scriptData"); }

protected:
    const Json& Section(std::string_view key) const;

private:
    std::shared_ptr<const Json> m_BaseData;
};

/// The answer to a request.
class BackendResponse : public BackendPayload {
public:
    using BackendPayload::BackendPayload;

    bool HasErrors() const;
    const Json& Errors() const { return Section("error"); }
    /// No answer came within the request's limit, or the connection was lost first.
    bool IsTimeout() const;
};

/// A message that the backend sends unasked.
class BackendMessage : public BackendPayload {
public:
    using BackendPayload::BackendPayload;

    std::string MessageId() const { return Text("messageId"); }
    /// The payload of a script message.
    const Json& Data() const { return Section("data"); }
};

} // namespace Stonefray
