/*
 * Checks what a client sent and turns a bad member into a refusal that unwinds the rule. The
 * readers fetch through Any and share one Check, so a rule can use the values it gets without
 * testing them again. Messages to push are built here too.
 */
#include "server/rules/Request.h"

#include "engine/core/Crypto.h"
#include "server/storage/Account.h"

#include <fmt/format.h>

namespace Stonefray::Server {

Refusal::Refusal(const std::string& message, Json details) : runtime_error(message) {
    m_Error = {{"code", Protocol::SoftErrorCode}, {"message", message}};
    // Details go in last, so one named "code" or "message" replaces the value set above.
    m_Error.update(details);
}

const Json& Attributes::Any(std::string_view name) const {
    // Being static, the null outlives the call, so a reference to it can be returned.
    static const Json absent;
    const auto member = m_Object.find(name);
    return member != m_Object.end() ? *member : absent;
}

int Attributes::Int(std::string_view name, int min, int max) const {
    const Json& value = Any(name);
    // The bounds are tested before narrowing: 4294967297 is refused, where a plain cast could give
    // 1.
    Check(value.is_number_integer() && value.get<double>() >= min && value.get<double>() <= max, name);
    return value.get<int>();
}

int Attributes::Clamped(std::string_view name, int min, int max) const {
    const Json& value = Any(name);
    return static_cast<int>(std::clamp<double>(value.is_number() ? value.get<double>() : 0, min, max));
}

std::string Attributes::Text(std::string_view name, size_t maxBytes) const {
    const Json& value = Any(name);
    Check(value.is_string() && value.get_ref<const std::string&>().size() <= maxBytes, name);
    return value;
}

const Json& Attributes::Object(std::string_view name, size_t maxBytes) const {
    const Json& value = Any(name);
    Check(value.is_object() && Protocol::Encode(value).size() <= maxBytes, name);
    return value;
}

void Attributes::Check(bool valid, std::string_view name) {
    if (!valid)
        throw Refusal(fmt::format("The request has no valid {}.", name));
}

void Request::RememberOnce() {
    if (remembered)
        return;
    // A second call within the same request returns above instead of meeting its own record.
    Require(realm.store.RememberRequest(account.id, Text("requestId")), "That has already been done.");
    remembered = true;
}

Json NewMessage(std::string_view classTag, Json members) {
    Json message{{"@class", classTag}, {"messageId", Crypto::RandomHex(12)}};
    message.update(members);
    return message;
}

} // namespace Stonefray::Server
