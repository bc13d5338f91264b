/*
 * Builds a request as a JSON object, attribute by attribute, and hands it to the game's one
 * connection. The setters return the request itself, so calls chain from construction to Send,
 * which passes on the body together with its limit and durability.
 */
#include "platform/backend/BackendRequest.h"

#include "platform/backend/BackendConnection.h"

#include <nlohmann/json.hpp>

namespace Stonefray {

BackendRequest::BackendRequest(std::string_view requestClass) : m_Body(std::make_unique<Json>()) {
    // The leading dot is added here, so "LogEventRequest" becomes ".LogEventRequest"; a caller who
    // writes the dot too would get two.
    Set("@class", "." + std::string(requestClass));
}

BackendRequest BackendRequest::LogEvent(std::string_view eventKey) {
    return BackendRequest("LogEventRequest").Set("eventKey", eventKey);
}

// The body must be allocated first, because the assignment writes through m_Body. Declaring the
// copy operations also rules out implicit moves, so no request is ever left with a null body.
BackendRequest::BackendRequest(const BackendRequest& other) : m_Body(std::make_unique<Json>()) {
    *this = other;
}

BackendRequest& BackendRequest::operator=(const BackendRequest& other) {
    *m_Body = *other.m_Body;
    m_ResponseLimit = other.m_ResponseLimit;
    m_Durable = other.m_Durable;
    return *this;
}

BackendRequest::~BackendRequest() = default;

BackendRequest& BackendRequest::Set(std::string_view attribute, Json value) {
    (*m_Body)[std::string(attribute)] = std::move(value);
    return *this;
}

BackendRequest& BackendRequest::SetMaxResponseTimeInMillis(int milliseconds) {
    m_ResponseLimit = std::chrono::milliseconds(milliseconds);
    return *this;
}

BackendRequest& BackendRequest::SetDurable(bool durable) {
    m_Durable = durable;
    return *this;
}

void BackendRequest::Send(ResponseCallback onResponse) const {
    BackendConnection::Instance().Send(*this, std::move(onResponse));
}

} // namespace Stonefray
