/*
 * Shows the consent screen, keeps the player's acceptance as a preference for later launches, and
 * calls the waiting login back through the screen's closing event rather than from the button.
 */
#include "backend/startup/GDPRPopup.h"

#include "engine/core/Preferences.h"
#include "platform/services/Browser.h"
#include "services/OnboardingTracker.h"
#include "ui/screens/MenuScreen.h"

namespace Stonefray {

namespace {
constexpr char HasAcceptedKey[] = "Accepted_Privacy_Policy";
}

bool GDPRPopup::HasAccepted() {
    return Preferences::GetInt(HasAcceptedKey) == 1;
}

void GDPRPopup::Show(Callback<> onClosed) {
    m_OnClosed = std::move(onClosed);
    m_PrivacyPolicyButton->SetActive(!PrivacyPolicyURL.empty());
    m_TermsOfServiceButton->SetActive(!TermsOfServiceURL.empty());
    m_Screen->OnClosed.Add(this, &GDPRPopup::OnClosed);
    m_Screen->ShowWhenFree();
}

void GDPRPopup::UI_Accept() {
    // Stored before the screen closes, because closing is what sets the waiting caller going
    // again.
    Preferences::SetInt(HasAcceptedKey, 1);
    OnboardingTracker::Instance().OnGDPRAccepted();
    m_Screen->UI_Close();
}

void GDPRPopup::UI_PrivacyPolicy() {
    Browser::Instance().Open(PrivacyPolicyURL);
}

void GDPRPopup::UI_TermsOfService() {
    Browser::Instance().Open(TermsOfServiceURL);
}

} // namespace Stonefray
