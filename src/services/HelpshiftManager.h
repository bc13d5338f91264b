#pragma once

// The support desk: its questions and answers, a conversation with the support team that may start with a prefilled
// text, and the count of unread replies that badges show. Where the platform has no desk (a desktop), the game's own
// screen of the id SupportDeskScreenId says so instead.

#include "engine/core/GameObject.h"
#include "foundation/BehaviourSingleton.h"

namespace Stonefray {

class HelpshiftManager : public Component, public BehaviourSingleton<HelpshiftManager> {
public:
    /// Between two questions for the unread count, counted from the last answer.
    static constexpr float PollTime = 60;
    static constexpr std::string_view SupportDeskScreenId = "SupportDeskScreen";

    static HelpshiftManager& Instance() { return GetSingletonInstance(); }
    static bool IsSetup() { return HasInstance() && Instance().m_IsSetup; }

    void Start() override;
    void Update() override;

    void ShowFAQs();
    void ShowConversation(const std::string& prefillText);
    /// Tells the desk who the player is; the argument is not used.
    void updateMetaData(const std::string& unused = {});
    void PollUnreadMessages();

    // The desk's answers.
    void didReceiveUnreadMessagesCount(const std::string& count);
    void didReceiveNotificationCount(const std::string& count);

    int m_UnreadMessageCount = 0;

private:
    void InstallHelpshift();
    static void ShowUnavailable();
    std::function<void(const std::string&)> CountReceiver();

    bool m_IsSetup = false;
    /// The first question comes a little after start-up.
    float m_pollTimer = 5;

    DESCRIBE(HelpshiftManager, Component);
};

/// For buttons.
class OpenHelpshift : public Component {
public:
    void UI_OpenFAQ();
    void UI_OpenConversation(const std::string& prefixText);

    DESCRIBE(OpenHelpshift, Component, UI_OpenFAQ, UI_OpenConversation);
};

} // namespace Stonefray
