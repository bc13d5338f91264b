#pragma once

#include "battle/sim/GameManager.h"
#include "engine/core/AuthoredEvent.h"

namespace Stonefray {

class BaseDeployButton;
class BlockButton;
class UnitButton;

/// Holds the deploy buttons, deals the opening hand into them and takes them out of play when the game ends.
class Dock : public Component {
public:
    /// By slot.
    std::vector<Ref<UnitButton>> m_UnitButtons;
    Ref<UnitButton> m_NextUnitButton;
    Ref<BlockButton> m_BlockButton;

    /// None outside a battle.
    static Ref<Dock> Instance() { return s_Instance; }

    void Awake() override;

    /// Shows the local player's hand and formation. Call it after changing them other than by a draw.
    void PopulateUI();
    /// None unless that is a slot of the hand, or the formation's.
    BaseDeployButton* ButtonForSlot(int slot) const;

private:
    static inline thread_local Ref<Dock> s_Instance;

    void OnGameStateChanged(GameManager::GameState state);

    AuthoredEvent OnGameOver;

    DESCRIBE(Dock, Component, m_UnitButtons, m_NextUnitButton, m_BlockButton, OnGameOver);
};

} // namespace Stonefray
