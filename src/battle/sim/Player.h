#pragma once

#include "battle/sim/MatchParticipant.h"
#include "battle/sim/SimulationTick.h"
#include "data/constants/Cards.h"
#include "engine/core/GameObject.h"
#include "foundation/MathFixed.h"
#include "foundation/random/fgRandom.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Stonefray {

class BlockLayout;
struct Deck;
class Hand;
class IBinarySerialiser;
class PlayerAI;

/// One side of a match. Its hit points are part of the shared world, and so is its mana as the turns have spent it.
/// Each book of a player is kept twice: as the device that plays it spends (mana, hand, formation timer, formation),
/// which is what is shown and what play goes by, and as every device reckons it from the turns, which is what the
/// rules judge a command by. Honest play keeps the two a second apart at most.
class Player : public Component {
public:
    /// For the mana display: the number of boosting blocks, and their multiplier.
    Event<int, Fixed64> OnManaBoostMultiplierChanged;
    /// Raised as a developer's own side is set up: the console adds the match commands then. The battle knows
    /// nothing of the console.
    static inline thread_local Event<Player&> OnRegisterConsoleCommands;
    /// The immediate books have been put right after a refusal: the hand that is shown may have changed.
    Event<> OnBooksRestored;

    MatchParticipant Details;
    int HitPoints = 0;
    int MaxHitPoints = 0;
    int FinalSkillRating = 0;
    /// Seconds until the next formation may be placed.
    Fixed64 FormationTimer;
    /// The same, as the turns have charged it.
    Fixed64 TurnFormationTimer;
    /// All four are none for a side that has not been given a deck. The turn hand is dealt from the same deck with its
    /// own copy of the card random source, so that it draws what the immediate hand drew, a turn later.
    std::shared_ptr<Deck> CurrentDeck;
    std::shared_ptr<Hand> CurrentHand;
    std::shared_ptr<Hand> TurnHand;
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
    int StartingSkillRating() const;
    /// Skins are not shared between devices: always the default.
    int GetCardSkin(int cardId) const { return 0; }

    /// As this device spends it: the turn mana less the charges that this device has made and whose spawns have not
    /// had their turn yet. What is shown, and what play goes by; whatever it allows, the spawn's turn allows too.
    Fixed64 Mana() const;
    int DisplayManaInt() const { return Mana().ToInt(); }
    /// As every device reckons it: a spawn pays at its turn. It is hashed.
    Fixed64 TurnMana() const { return m_TurnMana; }
    /// The match's rules change the turn mana, and so both reckonings alike; it stays within the match's range.
    /// Setting it also forgets the charges on their way.
    void SetMana(Fixed64 mana);
    void GainMana(Fixed64 amount);
    void LimitMana(Fixed64 most);
    /// Takes all the other side's mana.
    void TakeManaOf(Player& other);
    /// A charge counts against the shown mana from the moment it is made, or until it is discarded.
    void ChargeMana(Fixed64 amount) { m_ManaInFlight += amount; }
    void RefundMana(Fixed64 amount) { m_ManaInFlight = MathFixed::Max(m_ManaInFlight - amount, 0); }
    /// A spawn pays at its turn, on every device: the charge that was on its way is then settled.
    void ChargeTurnMana(Fixed64 amount) {
        m_TurnMana = ClampMana(m_TurnMana - amount);
        RefundMana(amount);
    }
    int FormationTimerInt() const { return FormationTimer.ToInt(); }
    void ChargeBlockTime(Fixed64 seconds) { FormationTimer += seconds; }
    void CreditBlockTime(Fixed64 seconds) { FormationTimer -= seconds; }
    /// How far the turn timer may be from running out when a formation's first block has its turn: the recharge of
    /// the second that a command is on its way.
    Fixed64 TurnFormationGrace() const;
    /// Both timers at once, as the match's script and the developer tools set them.
    void SetFormationTimers(Fixed64 seconds) { FormationTimer = TurnFormationTimer = seconds; }

    /// The slot of the turn hand that holds the card at that level and has not been played since it was drawn; -1 for
    /// none.
    int FindTurnCard(int cardId, int cardLevel) const;
    /// The card in the slot has had its turn: the slot's next turn draw refills it.
    void SpendTurnSlot(int slot) { m_TurnSlotSpent.at(slot) = true; }
    /// Whether the slot's card has been played. Of two slots that hold the same card, the one asked about takes over
    /// the other's mark.
    bool TakeSpentTurnSlot(int slot);
    /// Draws the slot of the turn hand, which must have been spent.
    void DrawTurnCard(int slot);
    /// A formation's blocks come in one turn; the first of them opens it, if the timer allows. Throws CommandRefused
    /// when the block is not allowed.
    void CheckTurnBlock(int turnNumber) const;
    /// Counts a block that CheckTurnBlock allowed and the board has placed; the first of a formation charges the
    /// timer, so that a block which the board refuses costs nothing.
    void TakeTurnBlock(int turnNumber);
    /// Whether the player's formations can hold the block: plain ones, the deck's, the mode's mana blocks and those of
    /// a formation that the match's script dealt.
    bool MayPlaceBlock(int blockCardId) const;
    /// The match's script deals the formation, whose blocks are then the player's to place.
    void ForceFormation(const BlockLayout& layout);
    /// The formation that the turn placed is done with.
    void CloseTurnFormation() { m_TurnFormationBlocks = 0; }
    /// The immediate books are made the turn books again, as when a command that this device added was refused or
    /// discarded; the commands still on their way then charge and draw them again.
    void RestoreImmediateBooks();
    /// The match's script puts a card in a slot (beyond the fourth: next) of both hands. The commands on their way were
    /// played from the hand as it was, so from then on, where no other device plays the match, this side's cards are
    /// played as the script deals them (`HandIsScripted`); against a person they are judged as ever.
    void ForceCardInSlot(int cardId, int cardLevel, int slot);
    /// The match's script has dealt this side's hand.
    bool HandIsScripted = false;
    /// A forced card or hand changes both hands alike.
    template <typename Change>
    void ChangeHands(Change&& change) {
        if (CurrentHand)
            change(*CurrentHand, m_CardRandomSource);
        if (TurnHand)
            change(*TurnHand, m_TurnCardRandomSource);
    }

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

    Fixed64 m_TurnMana, m_ManaInFlight;
    /// Apart from the simulation's, since only this side's own device draws from them.
    fgRandom m_BlockRandomSource, m_CardRandomSource, m_TurnCardRandomSource;
    std::array<bool, Constants::HandSize> m_TurnSlotSpent{};
    /// The turn in which the formation being placed was opened, and how many of its blocks have come.
    int m_TurnFormationTurn = -1;
    int m_TurnFormationBlocks = 0;
    std::vector<int> m_ForcedBlockCards;
    size_t m_SpecialBlockSequence = 0;
    bool m_IsLocalPlayer = false;
    Ref<PlayerAI> m_AI;

    DESCRIBE(Player, Component);
};

} // namespace Stonefray
