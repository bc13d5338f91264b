/*
 * Fills in and shows the shared popups, and hands the player's response back through callbacks.
 * Each Show stores its callback first or queues it, and passes the text to ShowMessage, which
 * translates it where it can. The callbacks are taken out of their fields or copied before they
 * run, because one may call Show again.
 */
#include "ui/screens/StandardPopups.h"

#include "engine/core/EngineLocal.h"
#include "engine/ui/Label.h"
#include "foundation/LogFile.h"
#include "foundation/Translation.h"
#include "ui/widgets/BasicButton.h"

namespace Stonefray {
namespace {

void ShowMessage(MenuScreen* popup, Label* label, const std::string& message) {
    if (popup)
        popup->ShowWhenFree();
    if (label)
        label->SetText(GetTranslationIfAvailable(message));
}

// The one reference behind IsShowing: Show sets it and OnClosed clears it.
Ref<ConnectionErrorPopup>& ShowingConnectionError() {
    return EngineLocal<Ref<ConnectionErrorPopup>>();
}

} // namespace

void ConfirmPopup::Show(const std::string& message, const std::string& affirmativeText, const std::string& negativeText,
                        Callback<bool> onResponse) {
    m_OnResponse = std::move(onResponse);
    if (AffirmativeButton)
        AffirmativeButton->SetText(affirmativeText);
    if (NegativeButton)
        NegativeButton->SetText(negativeText);
    ShowMessage(GetComponent<MenuScreen>(), m_MessageText, message);
}

void ConfirmPopup::Answer(bool yes) {
    // A copy, since the answer may lead to the next question.
    const Callback<bool> onResponse = m_OnResponse;
    // Closed before the answer is reported, so that a question asked from the callback isn't
    // closed in place of this one.
    if (auto* screen = GetComponent<MenuScreen>())
        screen->UI_Close();
    onResponse(yes);
}

bool ConnectionErrorPopup::IsShowing() {
    return static_cast<bool>(ShowingConnectionError());
}

void ConnectionErrorPopup::Show(const std::string& term, const std::string& buttonTerm, Callback<> onDismissed) {
    if (m_button)
        m_button->SetText(buttonTerm);
    Show(term, std::move(onDismissed));
}

void ConnectionErrorPopup::Show(const std::string& term, Callback<> onDismissed) {
    LogFile::MsgFormat("ConnectionErrorPopup - '{0}'", term);
    // Without a popup the message is just logged, and the callback isn't kept.
    if (!m_Popup)
        return;
    ShowingConnectionError() = this;
    m_Popup->OnAnimateOutCompleted.Add(this, &ConnectionErrorPopup::OnClosed);
    // While the popup leaves, the coming OnClosed still belongs to the earlier message, so the new
    // callback has to wait in its own slot.
    if (m_Popup->IsLeaving())
        m_OnNextDismissed = std::move(onDismissed);
    else
        m_OnDismissed = std::move(onDismissed);
    ShowMessage(m_Popup, m_MessageText, term);
}

void ConnectionErrorPopup::OnClosed() {
    const std::optional<Callback<>> next = std::exchange(m_OnNextDismissed, std::nullopt);
    // The waiting callback moves up before the old one runs, so a Show made from the old one isn't
    // overwritten afterwards.
    std::exchange(m_OnDismissed, next.value_or(nullptr))();
    // If B was asked for while A was leaving, A's close finds `next` set and the popup still
    // counts as showing. B's own close clears it, unless its callback has shown the popup again.
    if (!next && !m_Popup->IsShowing())
        ShowingConnectionError() = nullptr;
}

void ErrorMessagePopupController::Show(const std::string& message, Callback<> onDismissed) {
    ShowMessage(m_Popup, m_ErrorMessageText, message);
    if (m_Popup && onDismissed) {
        m_OnDismissed.push_back(std::move(onDismissed));
        m_Popup->OnClosed.Add(this, &ErrorMessagePopupController::OnClosed);
    }
}

void ErrorMessagePopupController::OnClosed() {
    // The list is emptied before the loop, so a callback that calls Show adds to a fresh list, not
    // to the one being walked.
    for (const Callback<>& onDismissed : std::exchange(m_OnDismissed, {}))
        onDismissed();
}

} // namespace Stonefray
