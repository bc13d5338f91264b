/*
 * Records each request under one service name and answers at once: false for the two screens, and
 * zero for the unread count.
 */
#include "platform/services/SupportDesk.h"

namespace Stonefray {
namespace {
constexpr char Name[] = "support_desk";
}

bool SupportDesk::ShowFAQs() {
    CallLog::Record(Name, "show_faqs");
    return false;
}

bool SupportDesk::ShowConversation(const EventParameters& options) {
    CallLog::Record(Name, "show_conversation", options);
    return false;
}

void SupportDesk::RequestUnreadMessagesCount(std::function<void(const std::string&)> onCount) {
    CallLog::Record(Name, "request_unread_count");
    // Runs before this function returns, so the caller must have its own state ready before
    // asking.
    onCount("0");
}

void SupportDesk::SetNameAndEmail(const std::string& name, const std::string& email) {
    // An address is the player's to give, so none is recorded.
    CallLog::Record(Name, "set_name_and_email", {{"name", name}});
}

void SupportDesk::UpdateMetaData(const EventParameters& metadata) {
    CallLog::Record(Name, "update_metadata", metadata);
}

// As in SetNameAndEmail, the email is left out of the record; only the identifier and the name go
// in.
void SupportDesk::LogIn(const std::string& identifier, const std::string& name, const std::string& email) {
    CallLog::Record(Name, "log_in", {{"Player Identifier", identifier}, {"Player Name", name}});
}

} // namespace Stonefray
