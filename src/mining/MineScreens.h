#pragma once

// The mine's three pieces of interface beyond its displays: the pickaxe shop, where coins raise the pickaxe's level and
// with it the maximum stamina; the popup that asks whether to climb down the ladder; and the transition that covers
// the screen while the server makes the next level's map.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Stonefray {

class Animator;
class BasicButton;
class Label;
class MenuScreen;

/// Sells the next pickaxe level at the price that the game table gives.
class MineShop : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// The price of the next level; only meaningful while CanUpgrade.
    int CostToUpgradePickaxe() const;
    bool CanUpgrade() const;
    bool CanAffordUpgrade() const;

    void RefreshUI();
    void UI_Upgrade();

private:
    void Upgrade(int toLevel);
    /// The button takes input only while there is a level to buy and the coins for it.
    void RefreshButton();

    Ref<Label> CurrentMaxStaminaText, CurrentAxeLevelText, MaxAxeLevelText, UpgradeCostText, AdditionalStaminaText;
    Ref<BasicButton> UpgradeButton;

    DESCRIBE(MineShop, Component, CurrentMaxStaminaText, CurrentAxeLevelText, MaxAxeLevelText, UpgradeCostText,
             AdditionalStaminaText, UpgradeButton, RefreshUI, UI_Upgrade);
};

/// Asks whether to go down to the next level.
class MineNextLevelPopup : public Component {
public:
    void Awake() override;

    void Show(Callback<bool> onResponse);
    void UI_Yes() { Answer(true); }
    void UI_Cancel() { Answer(false); }

private:
    void Answer(bool yes);

    Ref<MenuScreen> m_Screen;
    Callback<bool> m_OnResponse;

    DESCRIBE(MineNextLevelPopup, Component, UI_Yes, UI_Cancel);
};

/// Covers the screen, says the level to come, and uncovers it once allowed to.
class MineTransition : public Component {
public:
    enum class State { FadeIn, FadeOut };

    void Update() override;

    /// `onCovered` runs once, as soon as the screen is covered, whether or not the transition may leave yet.
    void RunTransition(int toLevel, Callback<> onCovered);
    /// Lets it uncover the screen.
    void Continue() { m_canTransitionOut = true; }

    bool Covering() const;

private:
    Ref<Animator> Animator;
    Ref<Label> NextLevelText;
    float FadeInTime = 0.5f;
    float FadeOutTime = 1;

    Callback<> m_onTransitionInComplete;
    float m_timer = 0;
    bool m_canTransitionOut = false;
    State m_state = State::FadeIn;

    DESCRIBE(MineTransition, Component, Animator, NextLevelText, FadeInTime, FadeOutTime, Continue);
};

} // namespace Stonefray
