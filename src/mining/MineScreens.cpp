/*
 * Runs the pickaxe shop, the next-level question and the screen transition. The shop derives its
 * texts and button from the user's level, coins and the game table, and redraws when the user's
 * details change; a purchase goes from the confirming popup through Upgrade to the backend. The
 * question and the transition each keep one callback and take it out of its member before calling
 * it. The transition is driven by a timer in Update and starts to uncover only after Continue.
 */
#include "mining/MineScreens.h"

#include "backend/wrappers/Mine.h"
#include "data/GlobalConfig.h"
#include "data/constants/Items.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/GameTable.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "foundation/Translation.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"
#include "ui/widgets/BasicButton.h"

namespace Stonefray {
namespace {

StonefrayUser& User() {
    return StonefrayUser::GetLocalUser();
}

const GameTable::Data::Mining& Rules() {
    return GlobalConfig::Instance()->GameTable().GameData().mining;
}

// Labels are optional: one that is not set is passed over.
void Show(const Ref<Label>& label, std::string_view text) {
    if (label)
        label->SetText(text);
}

} // namespace

void MineShop::OnEnable() {
    User().OnDetailsChanged.Add(this, [this](StonefrayUser&) { RefreshUI(); });
    // The details may have changed while the shop was disabled and not listening, so it redraws at
    // once.
    RefreshUI();
}

void MineShop::OnDisable() {
    User().OnDetailsChanged.RemoveAll(this);
}

// A level indexes the cost of leaving it: with costs of 100 and 250, level 0 pays 100, level 1
// pays 250, and level 2 gives 0, which means no level left rather than a free one.
int MineShop::CostToUpgradePickaxe() const {
    const std::vector<int>& costs = Rules().stamina_upgrade_cost_at_level;
    const int level = User().PickAxeLevel;
    return level >= 0 && level < static_cast<int>(costs.size()) ? costs[level] : 0;
}

bool MineShop::CanUpgrade() const {
    return User().PickAxeLevel < static_cast<int>(Rules().stamina_upgrade_cost_at_level.size());
}

bool MineShop::CanAffordUpgrade() const {
    // CanUpgrade has to be asked too, because at the top level the cost reads 0 and an empty purse
    // would cover it.
    return CanUpgrade() && User().CoinBalance() >= CostToUpgradePickaxe();
}

void MineShop::RefreshUI() {
    const int level = User().PickAxeLevel;
    Show(CurrentMaxStaminaText, std::to_string(User().GetMaxMiningStamina()));
    // Levels are stored from 0 and shown from 1.
    Show(CurrentAxeLevelText, GetFormattedTranslation("LABEL_PICKAXE_LEVEL", level + 1));
    Show(MaxAxeLevelText, GetFormattedTranslation("LABEL_PICKAXE_MAX_LEVEL", Rules().stamina_at_level.size()));
    RefreshButton();
    if (!CanUpgrade()) {
        Show(UpgradeCostText, GetTranslation("LABEL_PICKAXE_MAXED"));
        // Hides the whole object of the label, not just its text; the last lines of this method
        // show it again when there is a level to buy.
        if (AdditionalStaminaText)
            AdditionalStaminaText->Owner().SetActive(false);
        return;
    }
    Show(UpgradeCostText,
         Format("{0} {1}", GlobalConfig::Instance()->GetCurrencySpriteTag(Constants::CoinId), CostToUpgradePickaxe()));
    if (AdditionalStaminaText) {
        // The data should hold one level of stamina more than of costs; a missing one adds nothing.
        const int extra = Rules().MaxStamina(level + 1) - Rules().MaxStamina(level);
        AdditionalStaminaText->SetText(Format("+{0}", extra));
        AdditionalStaminaText->Owner().SetActive(true);
    }
}

void MineShop::RefreshButton() {
    if (UpgradeButton)
        UpgradeButton->SetInputEnabled(CanUpgrade() && CanAffordUpgrade());
}

void MineShop::UI_Upgrade() {
    ConfirmPopup* popup = ScreenRegistry::Instance()->GetScreen<ConfirmPopup>();
    if (!popup)
        return;
    // The level is fixed as the popup opens, so the answer buys what the text named. From a stored
    // level of 2, toLevel is 3 and the player reads 4.
    const int toLevel = User().PickAxeLevel + 1;
    popup->Show(GetFormattedTranslation("TEXT_UPGRADE_PICKAXE", toLevel + 1), "BUTTON_UPGRADE", "BUTTON_CANCEL",
                Callback<bool>(this, [this, toLevel](bool yes) {
                    if (yes)
                        Upgrade(toLevel);
                }));
}

void MineShop::Upgrade(int toLevel) {
    // Input stops before the request leaves, so that a second tap does not ask again while the
    // answer is pending. RefreshButton later decides from the level and coins of that moment, not
    // from how the button was before.
    if (UpgradeButton)
        UpgradeButton->SetInputEnabled(false);
    // The texts follow the new level through OnDetailsChanged; only the button is left to this. A refusal that the
    // player has been shown gives the button back as it was.
    BackendWrapper::Mine::UpgradePickaxe(toLevel,
                                         Callback<bool>(this,
                                                        [this](bool success) {
                                                            if (success)
                                                                RefreshButton();
                                                        }),
                                         Callback<>(this, [this] { RefreshButton(); }));
}

void MineNextLevelPopup::Awake() {
    m_Screen = GetComponent<MenuScreen>();
}

// Showing it again before an answer replaces the earlier callback, which is then never called.
void MineNextLevelPopup::Show(Callback<bool> onResponse) {
    m_OnResponse = std::move(onResponse);
    if (m_Screen)
        m_Screen->UI_Show();
}

void MineNextLevelPopup::Answer(bool yes) {
    // Closing comes before the callback, so that a callback which shows the popup again does not
    // have it closed straight afterwards.
    if (m_Screen)
        m_Screen->UI_Close();
    // Emptying the member first lets the callback store a new one through Show without losing it.
    const Callback<bool> onResponse = std::exchange(m_OnResponse, {});
    onResponse(yes);
}

// Restarts from the beginning even in the middle of a run: the timer, the state and the leave to
// uncover are reset, and a callback that has not run yet is dropped. The object is activated first
// because the end of a fade out switches it off.
void MineTransition::RunTransition(int toLevel, Callback<> onCovered) {
    Owner().SetActive(true);
    m_canTransitionOut = false;
    m_onTransitionInComplete = std::move(onCovered);
    m_timer = 0;
    m_state = State::FadeIn;
    Show(NextLevelText, std::to_string(toLevel));
    if (Animator)
        Animator->SetTrigger("fade_in");
}

// True from the first frame of the fade in, before the screen is fully covered, and through the
// wait for Continue; false once the fade out starts.
bool MineTransition::Covering() const {
    return Owner().ActiveSelf() && m_state == State::FadeIn;
}

void MineTransition::Update() {
    m_timer += Time::Delta();
    if (m_state == State::FadeOut) {
        if (m_timer >= FadeOutTime)
            Owner().SetActive(false);
        return;
    }
    if (m_timer < FadeInTime)
        return;
    // Continue may come before the cover is complete. The flag then waits here, and the fade out
    // begins in the same frame in which the callback runs.
    if (m_canTransitionOut) {
        m_timer = 0;
        m_state = State::FadeOut;
        if (Animator)
            Animator->SetTrigger("fade_out");
    }
    // Update passes here again each frame while waiting, so the exchange is what makes the
    // callback run once. It comes after the state change so that a callback that calls
    // RunTransition does not have its new fade in overwritten.
    const Callback<> onCovered = std::exchange(m_onTransitionInComplete, {});
    onCovered();
}

} // namespace Stonefray
