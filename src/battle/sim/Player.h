#pragma once

#include "battle/sim/Hand.h"
#include "battle/sim/MatchParticipant.h"
#include "battle/sim/SimulationTick.h"
#include "engine/core/GameObject.h"
#include "foundation/random/fgRandom.h"

namespace Stonefray {

class BlockLayout;
class IBinarySerialiser;
class PlayerAI;

/// One side of a match. Its hit points are part of the shared world, and so is its mana as it stands once each charge
/// has had its turn. Mana as it is spent, hand and formation are kept right on the device that plays it, and merely
/// approximate on the other.
class Player : public Component {
public:
    /// For the mana display: the number of boosting blocks, and their multiplier.
    Event<int, Fixed64> OnManaBoostMultiplierChanged;
    /// Raised as a developer's own side is set up: the console adds the match commands then. The battle knows
    /// nothing of the console.
    static inline thread_local Event<Player&> OnRegisterConsoleCommands;

    MatchParticipant Details;
    int HitPoints = 0;
    int MaxHitPoints = 0;
    int FinalSkillRating = 0;
    /// Seconds until the next formation may be placed.
    Fixed64 FormationTimer;
    /// All three are none for a side that has not been given a deck.
    std::shared_ptr<Deck> CurrentDeck;
    std::shared_ptr<Hand> CurrentHand;
    std::shared_ptr<BlockLayout> CurrentBlockLayout;
    /// The computer takes over or lets go in the next frame.
    bool m_IsAI = false;

    static Ref<Player> GetLocalPlayer();
    static Ref<Player> GetRemotePlayer();
    static Ref<Player> GetPlayerForPlayerIndex(int playerIndex);
    static Ref<Player> GetPlayerForNetworkPeerId(int peerId);
    static std::vector<Ref<Player>> GetOpponents(int forPlayerIndex);
    static Ref<Player> GetAIPlayer();

    void Init(MatchParticipant details, std::optional<Deck> useDeck, bool isLocalPlayer, std::uint32_t randomSeed);
    /// For this device's player of a developer account only.
    void RegisterConsoleCommands();
    void Tick(const SimulationTick& tick);
    void SimGatherState(IBinarySerialiser& serialiser) const;
    void Update() override;

    int PlayerIndex() const { return Details.PlayerIndex(); }
    int PeerId() const { return Details.m_PeerId; }
    const std::string& PlayerId() const { return Details.m_PlayerId; }
    PublicUserProfile& Profile() const { return *Details.m_Profile; }
    bool IsLocalPlayer() const { return m_IsLocalPlayer; }
    int StartingSkillRating() const { return FloorToInt(Profile().SkillRating); }
    /// Skins are not shared between devices: always the default.
    int GetCardSkin(int cardId) const { return 0; }

    /// As this device spends it: a charge counts from the moment it is made. What is shown, and what play goes by.
    Fixed64 Mana() const { return m_mana; }
    int DisplayManaInt() const { return m_mana.ToInt(); }
    /// As every device reckons it: a charge counts from its turn. It is hashed.
    Fixed64 TurnMana() const { return m_TurnMana; }
    /// The match's rules change both reckonings alike; each stays within the match's range.
    void SetMana(Fixed64 mana);
    void GainMana(Fixed64 amount);
    void LimitMana(Fixed64 most);
    /// Takes all the other side's mana.
    void TakeManaOf(Player& other);
    /// A command changes this device's reckoning as it is added or discarded, and every device's when its turn runs.
    void ChargeMana(Fixed64 amount) { m_mana = ClampMana(m_mana - amount); }
    void RefundMana(Fixed64 amount) { m_mana = ClampMana(m_mana + amount); }
    void ChargeTurnMana(Fixed64 amount) { m_TurnMana = ClampMana(m_TurnMana - amount); }
    int FormationTimerInt() const { return FormationTimer.ToInt(); }
    void ChargeBlockTime(Fixed64 seconds) { FormationTimer += seconds; }
    void CreditBlockTime(Fixed64 seconds) { FormationTimer -= seconds; }

    void TakeDamage(int amount);
    void ScoreDamage(int amount);

    /// Shuffles it, deals a new hand and draws a new formation.
    void SetDeck(Deck newDeck);
    fgRandom& CardRandomSource() { return m_CardRandomSource; }
    void GenerateBlockLayout();
    /// Whether the game mode's schedule owes this side a mana block.
    bool IsSpecialBlockDue() const;
    void AdvanceSpecialBlockSequence() { ++m_SpecialBlockSequence; }

    void MakeAI();
    /// None unless the computer plays this side.
    Ref<PlayerAI> AI() const { return m_AI; }

private:
    void Recharge(const SimulationTick& tick);
    static Fixed64 ClampMana(Fixed64 mana);

    Fixed64 m_mana, m_TurnMana;
    /// Apart from the simulation's, since only this side's own device draws from them.
    fgRandom m_BlockRandomSource, m_CardRandomSource;
    size_t m_SpecialBlockSequence = 0;
    bool m_IsLocalPlayer = false;
    Ref<PlayerAI> m_AI;

    DESCRIBE(Player, Component);
};

} // namespace Stonefray
