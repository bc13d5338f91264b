#pragma once

#include "platform/services/OutsideService.h"

#include <functional>

namespace Stonefray {

/// The customer-support desk: its questions and answers, a conversation with the support team, and a count of the
/// replies that the player has not read. A desktop has no desk: it records the calls, shows nothing, and counts no
/// unread replies.
class SupportDesk : public OutsideService<SupportDesk> {
public:
    virtual void Install() { CallLog::Record("support_desk", "install"); }
    /// False where there is no desk to show, so that the game can say so itself.
    virtual bool ShowFAQs();
    virtual bool ShowConversation(const EventParameters& options);
    /// Answers with the count as text, on the main thread, possibly inside this call.
    virtual void RequestUnreadMessagesCount(std::function<void(const std::string&)> onCount);
    virtual void SetNameAndEmail(const std::string& name, const std::string& email);
    virtual void UpdateMetaData(const EventParameters& metadata);
    virtual void LogIn(const std::string& identifier, const std::string& name, const std::string& email);
};

} // namespace Stonefray
