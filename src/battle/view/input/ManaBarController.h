#pragma once

#include "battle/sim/commands/InstantCommands.h"
#include "engine/core/GameObject.h"
#include "foundation/Fixed64.h"

namespace Stonefray {

class Label;
class ProgressBarFill;

/// The local player's mana, and the share of it that the selected card would take.
class ManaBarController : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnCardSelected(int playerIndex, UserCommandSelectCard::SelectedCard card);

    /// The exact mana, its whole points, and the cost.
    Ref<ProgressBarFill> FillingArea, FilledArea, SpendIndicator;
    Ref<Label> CurrentManaText, MaxManaText;
    std::vector<Ref<GameObject>> FullManaEnableObjects;

    int m_spendAmount = 0;

    DESCRIBE(ManaBarController, Component, FillingArea, FilledArea, SpendIndicator, CurrentManaText, MaxManaText,
             FullManaEnableObjects);
};

/// Announces the boost that the local player's mana blocks give.
class PlayerManaBoostDisplay : public Component {
public:
    void Start() override;
    void Update() override;

private:
    void OnManaBoostChanged(int activeBlockCount, Fixed64 multiplierValue);

    Ref<Label> m_Text;

    DESCRIBE(PlayerManaBoostDisplay, Component, m_Text);
};

} // namespace Stonefray
