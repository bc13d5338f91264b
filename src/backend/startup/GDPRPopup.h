#pragma once

#include "engine/core/Component.h"

namespace Stonefray {

class MenuScreen;

/// Asks for consent to the privacy policy, which the login waits for.
class GDPRPopup : public Component {
public:
    static bool HasAccepted();

    void Show(Callback<> onClosed);
    void UI_Accept();
    void UI_PrivacyPolicy();
    void UI_TermsOfService();

private:
    void OnClosed() { std::exchange(m_OnClosed, {})(); }

    Ref<MenuScreen> m_Screen;
    /// A button whose document has no address is hidden.
    std::string PrivacyPolicyURL;
    std::string TermsOfServiceURL;
    Ref<GameObject> m_PrivacyPolicyButton;
    Ref<GameObject> m_TermsOfServiceButton;

    Callback<> m_OnClosed;

    DESCRIBE(GDPRPopup, Component, m_Screen, PrivacyPolicyURL, TermsOfServiceURL, m_PrivacyPolicyButton,
             m_TermsOfServiceButton, UI_Accept, UI_PrivacyPolicy, UI_TermsOfService);
};

} // namespace Stonefray
