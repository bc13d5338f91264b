#pragma once

// The three popups that the whole game shares. Reach one with `ScreenRegistry::Instance()->GetScreen<T>()`. A message
// is a term or a ready text; a button's text is a term. One that is asked for while the popup closes is shown next.

#include "ui/screens/MenuScreen.h"

namespace Stonefray {

class BasicButton;
class Label;

/// A question with two answers.
class ConfirmPopup : public Component {
public:
    static constexpr const char* DefaultNegativeText = "BUTTON_NO";

    void Show(const std::string& message, const std::string& affirmativeText, const std::string& negativeText,
              Callback<bool> onResponse);
    void UI_Yes() { Answer(true); }
    void UI_Cancel() { Answer(false); }

private:
    void Answer(bool yes);

    Ref<Label> m_MessageText;
    Ref<BasicButton> AffirmativeButton;
    Ref<BasicButton> NegativeButton;

    Callback<bool> m_OnResponse;

    DESCRIBE(ConfirmPopup, Component, m_MessageText, AffirmativeButton, NegativeButton, UI_Yes, UI_Cancel);
};

/// An error after which the game usually restarts. It is drawn over the loading screen.
class ConnectionErrorPopup : public Component {
public:
    /// True from Show until the popup has gone.
    static bool IsShowing();

    /// The callback runs when the popup has gone.
    void Show(const std::string& term, Callback<> onDismissed);
    void Show(const std::string& term, const std::string& buttonTerm, Callback<> onDismissed);

private:
    void OnClosed();

    Ref<MenuScreen> m_Popup;
    Ref<Label> m_MessageText;
    Ref<BasicButton> m_button;

    Callback<> m_OnDismissed;
    /// For a message that arrived while the last one was leaving.
    std::optional<Callback<>> m_OnNextDismissed;

    DESCRIBE(ConnectionErrorPopup, Component, m_Popup, m_MessageText, m_button);
};

/// A message and an OK button.
class ErrorMessagePopupController : public Component {
public:
    /// The callback runs once, when the popup starts to close.
    void Show(const std::string& message, Callback<> onDismissed = {});

private:
    void OnClosed();

    Ref<MenuScreen> m_Popup;
    Ref<Label> m_ErrorMessageText;

    std::vector<Callback<>> m_OnDismissed;

    DESCRIBE(ErrorMessagePopupController, Component, m_Popup, m_ErrorMessageText);
};

} // namespace Stonefray
