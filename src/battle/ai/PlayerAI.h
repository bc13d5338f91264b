#pragma once

// The computer opponent. It acts only as a person would, through user commands, so a replay needs none of this.
//
// Three countdowns pace it. Nothing happens until the move snooze has run out; then the block snooze runs while a
// formation is ready, and the unit snooze while a card can be played.

#include "battle/ai/BoardView.h"
#include "battle/sim/GameManager.h"
#include "data/AI_Persona.h"
#include "data/cards/BaseAICardScript.h"
#include "foundation/random/WeightedDie.h"
#include "foundation/random/fgRandom.h"

namespace Stonefray {

class BlockLayout;
class LevelledCard;

class PlayerAI : public Component {
public:
    /// Its player index and the taunt. The battle's taunts show it, and tell the other device as they would a person's.
    static inline thread_local Event<int, int> OnTaunt;
    /// It plays the local side, and has dealt or played from that side's hand: the dock shows the hand again.
    static inline thread_local Event<> OnPutHandToUI;

    bool Paused = false;
    /// Its handicap: a factor on its player's mana regeneration.
    Fixed64 ManaRegenMultiplier = 1;
    /// The softened opponent for new players: short of mana, and the more so the better it is doing.
    bool IsSoftIntroAI = false;

    void Attach(Player& toPlayer);
    /// Deals it a new deck, and may set its hit points.
    void SetPersona(const AI_Persona& persona);
    /// None until it has been given one.
    const AI_Persona* Persona() const { return m_Persona ? &*m_Persona : nullptr; }

    /// Its player calls these: every frame, when its wall is hit, and when it scores.
    void Tick(const SimulationTick& tick);
    void OnTakeDamage();
    void OnDoDamage();
    /// Shows its hand on the dock, when its side is the local player's; otherwise does nothing.
    void PutHandToUI();

private:
    using Move = BaseAICardScript::Move;

    int PlayerIndex() const { return m_View->PlayerIndex(); }
    float Draw(const RangedFloat& range) { return range.GetLerp(m_Random.NextFloat()); }
    void PostMove() { m_MoveSnooze = Draw(m_Persona->m_MoveSnoozeRange); }
    void ApplyRubberBanding();

    void TryPlayCard();
    const LevelledCard* AffordableCard(int slot) const;
    int GetLaneToConsider();
    Move GetBestAttackForCardOnLane(const LevelledCard& card, int lane);
    Move GetBestDefenceForCardOnLane(const LevelledCard& card, int lane);
    /// Brings the row within the card's reach; none if the move is not worth making or its cell is barred.
    Move MakePlayable(Move move, const LevelledCard& card) const;
    void PlayCard(int slot, AIMove move);

    void TryPlaceBlocks();
    BoardCell* FindPivot(const BlockLayout& layout);
    BoardCell* TryPlaceBlockOnLane(const BlockLayout& layout, int targetLane);

    void OnGameStateChanged(GameManager::GameState newState);
    void Taunt_StartGame();
    void Taunt_EndGame();
    void MaybeTaunt(int chance, float earliest, float latest);
    void RandomTaunt();

    Ref<Player> m_Player;
    std::optional<AI_Persona> m_Persona;
    std::optional<BoardView> m_View;
    /// Its own, so that neither the match's draws nor those for sounds and effects change how it plays.
    fgRandom m_Random;
    Fixed64 m_DeckAverageAttack;
    float m_UnitSnooze = 0, m_BlockSnooze = 0, m_MoveSnooze = 0;
    /// Picks a rank in the lane tables.
    WeightedDie m_LanePickWeightDie;

    DESCRIBE(PlayerAI, Component, Paused, IsSoftIntroAI);
};

} // namespace Stonefray
