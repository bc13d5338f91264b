/*
 * Installs the support desk, opens its views and keeps the count of unread replies. Both views
 * install the desk first if need be, and show a screen of the game instead when the desk reports
 * that it cannot open. The count runs in a circle: the timer in Update runs out and sends a
 * question, and the answer starts the timer again. OpenHelpshift passes button presses on to the
 * manager.
 */
#include "services/HelpshiftManager.h"

#include "data/profile/StonefrayUser.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "platform/services/SupportDesk.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"

namespace Stonefray {
namespace {

int CountOf(const std::string& count) {
    // A count that does not parse as a number is taken as zero.
    return Text::ParseInt(count).value_or(0);
}

} // namespace

void HelpshiftManager::Start() {
    Scenes::MakePersistent(Owner());
    m_IsSetup = false;
    InstallHelpshift();
}

void HelpshiftManager::InstallHelpshift() {
    if (m_IsSetup)
        return;
    Log::Info("helpshift get SDK");
    Log::Info("helpshift install()");
    SupportDesk::Instance().Install();
    Log::Info("installed");
    m_IsSetup = true;
}

void HelpshiftManager::Update() {
    // At zero or below a question is under way, and Update sends no other until the answer resets
    // the timer. The first goes out after 5 seconds; if its answer takes 2, the next follows at
    // about 67.
    if (m_pollTimer <= 0)
        return;
    m_pollTimer -= Time::Delta();
    if (m_pollTimer <= 0)
        SupportDesk::Instance().RequestUnreadMessagesCount(CountReceiver());
}

std::function<void(const std::string&)> HelpshiftManager::CountReceiver() {
    // The answer may come after the component is gone; it is then dropped.
    return [self = Ref<HelpshiftManager>(this)](const std::string& count) {
        if (self)
            self->didReceiveUnreadMessagesCount(count);
    };
}

void HelpshiftManager::didReceiveUnreadMessagesCount(const std::string& count) {
    m_UnreadMessageCount = CountOf(count);
    m_pollTimer = PollTime;
}

void HelpshiftManager::didReceiveNotificationCount(const std::string& count) {
    Log::Info("Helpshift Notification count : {}", count);
    // Leaves the timer alone, unlike the answer to a question.
    m_UnreadMessageCount = CountOf(count);
}

void HelpshiftManager::PollUnreadMessages() {
    // Asks without waiting for the timer, and the answer starts the full PollTime anew.
    SupportDesk::Instance().RequestUnreadMessagesCount(CountReceiver());
}

void HelpshiftManager::ShowFAQs() {
    InstallHelpshift();
    Log::Info("HelpshiftManager ShowFAQs()");
    if (!SupportDesk::Instance().ShowFAQs())
        ShowUnavailable();
}

void HelpshiftManager::ShowConversation(const std::string& prefillText) {
    InstallHelpshift();
    Log::Info("HelpshiftManager ShowConversations()");
    if (!SupportDesk::Instance().ShowConversation({{"conversationPrefillText", prefillText}}))
        ShowUnavailable();
}

void HelpshiftManager::ShowUnavailable() {
    // Without a registry or a screen of that id, nothing is shown.
    if (MenuScreen* screen =
            ScreenRegistry::Instance() ? ScreenRegistry::Instance()->GetScreen(SupportDeskScreenId) : nullptr)
        screen->UI_Show();
}

void HelpshiftManager::updateMetaData(const std::string&) {
    // The user is read at the time of the call, so a changed name needs another call. The e-mail
    // is passed empty.
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    SupportDesk& desk = SupportDesk::Instance();
    desk.SetNameAndEmail(user.DisplayName, "");
    desk.UpdateMetaData({{"Player Identifier", user.PlayerId}, {"Player Name", user.DisplayName}});
    desk.LogIn(user.PlayerId, user.DisplayName, "");
}

void OpenHelpshift::UI_OpenFAQ() {
    HelpshiftManager::Instance().ShowFAQs();
}

void OpenHelpshift::UI_OpenConversation(const std::string& prefixText) {
    HelpshiftManager::Instance().ShowConversation(prefixText);
    Log::Info("Show Helpshift conversation. Not available on PC");
}

} // namespace Stonefray
