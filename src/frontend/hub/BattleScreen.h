#pragma once

#include "ui/screens/MenuScreen.h"

namespace Stonefray {

class BasicButton;
class NumberInterpolator;

/// The main screen, whose buttons lead to all the others.
class BattleScreen : public Component {
public:
    /// None outside the front end.
    static BattleScreen* Instance();

    void Awake() override;

    void UI_ArenaSelect();
    void UI_EnterMine();
    void UI_OpenNews();
    void UI_OpenDeck();
    void UI_OpenForge();
    void UI_OpenSocial();
    void UI_OpenSettings();
    void UI_OpenReplays();
    void UI_Leaderboard();
    void UI_Feedback();
    void UI_OpenStore();
    void UI_Credits();

private:
    ScreenName m_ArenaSelectScreenId, m_LeaderboardScreenId, m_DeckScreenId, m_SocialScreenId, m_MineScreenId;
    ScreenName m_SettingsScreenId, m_NewsScreenId, m_ForgeScreenId, m_CreditsScreenId, m_StoreScreenId;
    Ref<BasicButton> m_SettingsButton;

    DESCRIBE(BattleScreen, Component, m_ArenaSelectScreenId, m_LeaderboardScreenId, m_DeckScreenId, m_SocialScreenId,
             m_MineScreenId, m_SettingsScreenId, m_NewsScreenId, m_ForgeScreenId, m_CreditsScreenId, m_StoreScreenId,
             m_SettingsButton, UI_ArenaSelect, UI_EnterMine, UI_OpenNews, UI_OpenDeck, UI_OpenForge, UI_OpenSocial,
             UI_OpenSettings, UI_OpenReplays, UI_Leaderboard, UI_Feedback, UI_OpenStore, UI_Credits);
};

/// Feeds the counter on its object with a balance, less the rewards that are still on their way to it.
class BalanceDisplay : public Component {
public:
    enum class Currency { Coins, Gems };
    DESCRIBE_NESTED_ENUM(Currency, Coins, Gems);

    void Awake() override;

private:
    void Refresh();

    Currency m_Currency = Currency::Coins;

    DESCRIBE(BalanceDisplay, Component, m_Currency);
};

/// Deprecated in favour of a MatchJoiner.
class BattleButton : public Component {
public:
    void Awake() override;

    DESCRIBE(BattleButton, Component);
};

/// Marks the sign that says that the servers are in trouble.
class ServerIssuesIndicator : public Component {
    DESCRIBE(ServerIssuesIndicator, Component);
};

} // namespace Stonefray
