/*
 * Handles the buttons of the main screen and shows the player's balances. Most handlers go through
 * Open, which reports the press and then shows the screen whose id is set on the component. The
 * balance display works apart from the buttons: it listens to the local user and passes each new
 * amount to a number interpolator.
 */
#include "frontend/hub/BattleScreen.h"

#include "data/profile/StonefrayUser.h"
#include "engine/core/EngineLocal.h"
#include "foundation/SceneObjects.h"
#include "services/HelpshiftManager.h"
#include "services/analytics/events/UiEvents.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/widgets/NumberInterpolator.h"

namespace Stonefray {
namespace {

using Analytics::Events::ui_interact_main_screen;
using Analytics::Events::ui_interact_settings_popup;
using Element = ui_interact_main_screen::location;

void Open(Element element, const ScreenName& screen) {
    ui_interact_main_screen::Submit(element);
    ScreenRegistry::Instance()->ShowScreen(screen.id);
}

} // namespace

BattleScreen* BattleScreen::Instance() {
    return EngineLocal<Ref<BattleScreen>>();
}

void BattleScreen::Awake() {
    // The last screen to wake takes the slot that Instance reads.
    EngineLocal<Ref<BattleScreen>>() = this;
}

void BattleScreen::UI_ArenaSelect() {
    Open(Element::arena, m_ArenaSelectScreenId);
}

void BattleScreen::UI_EnterMine() {
    // A mine that is already showing is neither reported nor shown again. One that the registry
    // does not find still goes through Open.
    const MenuScreen* mine = ScreenRegistry::Instance()->GetScreen("MineScreen");
    if (!mine || !mine->IsShowing())
        Open(Element::mine, m_MineScreenId);
}

void BattleScreen::UI_OpenNews() {
    Open(Element::news, m_NewsScreenId);
}

void BattleScreen::UI_OpenDeck() {
    Open(Element::deck, m_DeckScreenId);
}

void BattleScreen::UI_OpenForge() {
    Open(Element::forge, m_ForgeScreenId);
}

void BattleScreen::UI_OpenSocial() {
    Open(Element::social, m_SocialScreenId);
}

void BattleScreen::UI_OpenSettings() {
    Open(Element::settings, m_SettingsScreenId);
}

void BattleScreen::UI_OpenReplays() {
    ui_interact_main_screen::Submit(Element::replays);
}

void BattleScreen::UI_Leaderboard() {
    Open(Element::leaderboard, m_LeaderboardScreenId);
}

void BattleScreen::UI_Feedback() {
    ui_interact_main_screen::Submit(Element::feedback);
    HelpshiftManager::Instance().ShowConversation("Hey Quillmark, can I give you some feedback?");
    Log::Info("The support conversation is not available on desktop builds");
}

void BattleScreen::UI_OpenStore() {
    Open(Element::store, m_StoreScreenId);
}

void BattleScreen::UI_Credits() {
    // The press is reported as part of the settings popup, so this handler cannot use Open, which
    // reports to the main screen's event.
    ui_interact_settings_popup::Submit(ui_interact_settings_popup::location::credits);
    ScreenRegistry::Instance()->ShowScreen(m_CreditsScreenId.id);
}

void BalanceDisplay::Awake() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnBankChanged.Add(this, [this](StonefrayUser&) { Refresh(); });
    // The displayed balance has an event of its own, apart from the bank's, so both are followed.
    // The call at the end sets the first value without waiting for either.
    user.OnBankDisplayChanged.Add(this, [this](StonefrayUser&) { Refresh(); });
    Refresh();
}

void BalanceDisplay::Refresh() {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    // Any currency other than coins shows the gems. The object must also carry a
    // NumberInterpolator, which receives the new target.
    const int balance = m_Currency == Currency::Coins ? user.CoinBalanceDisplay() : user.GemBalanceDisplay();
    GetComponent<NumberInterpolator>()->TargetValue = static_cast<float>(balance);
}

void BattleButton::Awake() {
    IsDeprecated(*this);
}

} // namespace Stonefray
