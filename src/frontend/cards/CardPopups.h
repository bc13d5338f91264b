#pragma once

// Small popups about one card. All report themselves as deprecated when they wake.

#include "data/cards/Deck.h"
#include "engine/core/GameObject.h"
#include "ui/binding/CardDataSource.h"

namespace Stonefray {

class CardStatComponent;
class CardVisuals;
class Label;
class MenuScreen;
class SoundCue;

/// Presents a new card. It works on its screen or anywhere beneath it, awake or not.
class CardUnlockedPopup : public Component {
public:
    void Awake() override;

    void Show(const Deck::Card& card);

private:
    Ref<CardVisuals> m_CardVisual;
    Ref<SoundCue> m_UpgradeSound;
    Ref<Label> AbilityText, CardNameText;

    DESCRIBE(CardUnlockedPopup, Component, m_CardVisual, m_UpgradeSound, AbilityText, CardNameText);
};

struct CardUpgradedDataSource : CardDataSource<CardUpgradedDataSource> {
    DESCRIBE(CardUpgradedDataSource, CardValues);
};

class CardUpgradedPopup : public Component {
public:
    void Awake() override;

    /// The card is at its new level. The callback runs once, when the popup has gone.
    void Show(const Deck::Card& card, Callback<> onDismissed);

private:
    void OnDismissed() { std::exchange(m_onDismissed, {})(); }

    Ref<CardVisuals> m_CardVisual;
    Ref<SoundCue> m_UpgradeSound;

    Callback<> m_onDismissed;

    DESCRIBE(CardUpgradedPopup, Component, m_CardVisual, m_UpgradeSound);
};

/// Shows a card at its old level. An animation's events then raise it, and reveal each stat that has changed.
class CardUpgradedAnimation : public Component {
public:
    void Awake() override;

    void Populate(const Deck::Card& card);
    void UI_UpdateLevelText();
    void UI_AddStatInfo();

private:
    Ref<CardStatComponent> m_CardStatTemplate;
    Ref<CardVisuals> m_CardVisuals;
    Ref<GameObject> m_StatObjectsRoot;

    std::optional<Deck::Card> m_Card;
    std::vector<Ref<CardStatComponent>> m_StatsComponents;
    size_t m_NumStatsShown = 0;

    DESCRIBE(CardUpgradedAnimation, Component, m_CardStatTemplate, m_CardVisuals, m_StatObjectsRoot, UI_UpdateLevelText,
             UI_AddStatInfo);
};

class CardUpgradeFailedPopup : public Component {
public:
    void Awake() override;

    void Display(const Deck::Card& card);

private:
    Ref<MenuScreen> m_PopupBase;
    Ref<Label> m_CoinRequirementText;

    DESCRIBE(CardUpgradeFailedPopup, Component, m_PopupBase, m_CoinRequirementText);
};

} // namespace Stonefray
