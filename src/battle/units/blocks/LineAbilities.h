#pragma once

// What a completed row or column does. Each ability is switched on by its own section of the game mode. Where two
// answer to the same line, the one that stands first in the scene decides what the second finds.

#include "battle/sim/board/GameBoard.h"
#include "battle/sim/features/IGameFeature.h"

namespace Stonefray {

class Cue;

class LineAbility : public IGameFeature {
protected:
    /// Does nothing for a section that the game mode lacks.
    void Listen(const auto& section) {
        if (section && section->on_complete_row)
            GameBoard::Instance()->OnRowCompleted.Add(this, &LineAbility::OnLineCompleted);
        if (section && section->on_complete_column)
            GameBoard::Instance()->OnColumnCompleted.Add(this, &LineAbility::OnLineCompleted);
    }
    virtual void OnLineCompleted(int playerIndex, const GameBoard::Cells& cells) = 0;

    Ref<Cue> Sound;

    DESCRIBE(LineAbility, IGameFeature, Sound);
};

/// Turns the line's timber to stone.
class UpgradeCompleteLine : public LineAbility {
public:
    void Init(Simulation& sim) override;

private:
    void OnLineCompleted(int playerIndex, const GameBoard::Cells& cells) override;

    DESCRIBE(UpgradeCompleteLine, LineAbility);
};

/// Clears the line and knocks hearts off the opponent's wall.
class BrickAbilityWallDamage : public LineAbility {
public:
    void Init(Simulation& sim) override;

private:
    void OnLineCompleted(int playerIndex, const GameBoard::Cells& cells) override;

    float ScreenShakeDuration = 0.5f;

    DESCRIBE(BrickAbilityWallDamage, LineAbility, ScreenShakeDuration);
};

/// Hurts every block and unit that is not the player's, and may clear the line.
class Earthquake : public LineAbility {
public:
    void Init(Simulation& sim) override;

private:
    void OnLineCompleted(int playerIndex, const GameBoard::Cells& cells) override;

    float ScreenShakeDuration = 0.5f;

    DESCRIBE(Earthquake, LineAbility, ScreenShakeDuration);
};

} // namespace Stonefray
