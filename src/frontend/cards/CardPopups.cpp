/*
 * Presents the outcome of unlocking or upgrading a card. CardUpgradedPopup opens its screen and
 * passes the card to CardUpgradedAnimation, which prepares the old look and a hidden row for each
 * changed stat. UI_UpdateLevelText and UI_AddStatInfo then reveal the new state step by step, so
 * Populate has to run before them.
 */
#include "frontend/cards/CardPopups.h"

#include "audio/SoundCue.h"
#include "data/cards/CardDetails.h"
#include "data/cards/CardStatPropertiesAsset.h"
#include "data/profile/StonefrayUser.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "frontend/cards/CardInfoPopup.h"
#include "frontend/cards/CardStats.h"
#include "frontend/cards/CardVisuals.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

void CardUnlockedPopup::Awake() {
    IsDeprecated(*this);
}

// A card without details is ignored: no screen, no sound.
void CardUnlockedPopup::Show(const Deck::Card& card) {
    if (!card.Details())
        return;
    if (auto* screen = GetComponentInParent<MenuScreen>(Search::IncludeInactive))
        screen->ShowWhenFree();
    PlaySound(m_UpgradeSound);
    if (m_CardVisual) {
        m_CardVisual->Populate(card, CardVisuals::ShowAtLocalPlayersLevel);
        // Cleared first so that showing the popup again does not stack up handlers and open the
        // card several times per click.
        m_CardVisual->OnClicked.Clear();
        m_CardVisual->OnClicked.Add(&CardInfoPopup::Inspect);
    }
    // A special text wins over the normal description if a translation for it exists: card 12
    // looks for CARD_12_SPECIAL.
    const std::string special = Format("CARD_{0}_SPECIAL", card.CardId());
    SetLocalisationTerm(AbilityText, HasTranslation(special) ? special : card.Details()->DescriptionTerm());
    SetLocalisationTerm(CardNameText, card.CardDisplayNameTerm());
}

void CardUpgradedPopup::Awake() {
    IsDeprecated(*this);
}

void CardUpgradedPopup::Show(const Deck::Card& card, Callback<> onDismissed) {
    if (auto* screen = GetComponent<MenuScreen>()) {
        // The callback is stored and the handler attached before the screen opens. Without a
        // MenuScreen the callback is dropped, though the sound and animation still run.
        m_onDismissed = std::move(onDismissed);
        screen->OnAnimateOutCompleted.Add(this, &CardUpgradedPopup::OnDismissed);
        screen->UI_Show();
    }
    PlaySound(m_UpgradeSound);
    if (auto* animation = GetComponentInChildren<CardUpgradedAnimation>(Search::IncludeInactive))
        animation->Populate(card);
}

void CardUpgradedAnimation::Awake() {
    IsDeprecated(*this);
}

// Expects the card at its new level and compares it with the one before.
void CardUpgradedAnimation::Populate(const Deck::Card& card) {
    const CardDetails& details = *card.Details();
    // Level 5 is compared with 4. Level 1 is compared with itself, so no stat differs and no rows
    // are made.
    const int oldLevel = std::max(card.Level() - 1, 1);
    m_Card = card;
    m_CardVisuals->Populate(card, card.Level() - 1);
    DestroyAllChildren(m_StatObjectsRoot);
    // The old rows were just destroyed, so their references and the reveal counter are reset
    // together.
    m_StatsComponents.clear();
    m_NumStatsShown = 0;
    for (const auto& [name, stat] : details.Stats()) {
        if (stat.IsHidden || !CardDetails::GetCardStatProperties(name) ||
            details.GetStatAtLevel(name, oldLevel) == details.GetStatAtLevel(name, card.Level()))
            continue;
        CardStatComponent* row = Instantiate(m_CardStatTemplate, m_StatObjectsRoot.Get());
        row->Populate(name, oldLevel, card.Level(), details);
        // Rows start hidden, in the order in which UI_AddStatInfo will reveal them.
        DeactivateSceneObject(row);
        m_StatsComponents.emplace_back(row);
    }
}

void CardUpgradedAnimation::UI_UpdateLevelText() {
    if (m_Card)
        m_CardVisuals->Populate(*m_Card, m_Card->Level());
}

// Reveals one row per call; calls beyond the last row do nothing, so the animation may ask more
// often than there are stats.
void CardUpgradedAnimation::UI_AddStatInfo() {
    if (m_NumStatsShown < m_StatsComponents.size())
        ActivateSceneObject(m_StatsComponents[m_NumStatsShown++]);
}

void CardUpgradeFailedPopup::Awake() {
    IsDeprecated(*this);
}

void CardUpgradeFailedPopup::Display(const Deck::Card& card) {
    const int balance = StonefrayUser::GetLocalUser().CoinBalance();
    const int cost = card.Details()->GetUpgradeCost(card.Level()).coins;
    SetRawText(m_CoinRequirementText, Format("Coins {0:N0} / {1:N0}", balance, cost));
    // With 300 coins of 500 the text is shown; with 800 it is hidden, as coins are then not what
    // stopped the upgrade.
    ActivateSceneObject(m_CoinRequirementText, balance < cost);
    m_PopupBase->UI_Show();
}

} // namespace Stonefray
