/*
 * Keeps one side's mana, hands, formation timers and hit points through a match. Init has to come
 * first, with the battle and the GameManager in place, since it fills the books and deals both
 * hands from one deck. Tick then recharges mana and timers, and lets the computer act if it plays
 * this side. Commands are checked against the turn books, which the turn methods then change, and
 * RestoreImmediateBooks copies those books over the device's own when the two must agree again.
 */
#include "battle/sim/Player.h"

#include "battle/ai/PlayerAI.h"
#include "battle/sim/Battle.h"
#include "battle/sim/BattleSetup.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Hand.h"
#include "battle/sim/commands/UserCommand.h"
#include "battle/units/blocks/BlockControl.h"
#include "battle/units/blocks/BlockLayout.h"
#include "data/GlobalConfig.h"
#include "data/cards/Deck.h"
#include "data/constants/Cards.h"
#include "data/profile/PublicUserProfile.h"
#include "engine/core/Scenes.h"
#include "foundation/MathFixed.h"

#include <fmt/format.h>

namespace Stonefray {
int Player::StartingSkillRating() const {
    // Rounds down, whereas Init rounds to the nearest for FinalSkillRating: 1499.6 gives 1499 here
    // and 1500 there.
    return FloorToInt(Profile().SkillRating);
}

Ref<Player> Player::GetLocalPlayer() {
    return Battle::Current().LocalPlayer();
}

Ref<Player> Player::GetRemotePlayer() {
    return Battle::Current().RemotePlayer();
}

Ref<Player> Player::GetPlayerForPlayerIndex(int playerIndex) {
    for (const Ref<Player>& player : {GetLocalPlayer(), GetRemotePlayer()})
        if (player && player->PlayerIndex() == playerIndex)
            return player;
    return nullptr;
}

Ref<Player> Player::GetPlayerForNetworkPeerId(int peerId) {
    // Peer ids count from 1 and player indices from 0, so peer 2 is index 1. An unset id of -1
    // finds nobody.
    return peerId > 0 ? GetPlayerForPlayerIndex(peerId - 1) : nullptr;
}

std::vector<Ref<Player>> Player::GetOpponents(int forPlayerIndex) {
    // Both sides must have joined the battle, as both are dereferenced here. An index that belongs
    // to neither gives an empty list.
    if (GetLocalPlayer()->PlayerIndex() == forPlayerIndex)
        return {GetRemotePlayer()};
    if (GetRemotePlayer()->PlayerIndex() == forPlayerIndex)
        return {GetLocalPlayer()};
    return {};
}

Ref<Player> Player::GetAIPlayer() {
    return Battle::Current().ComputerPlayer();
}

void Player::Init(MatchParticipant details, std::optional<Deck> useDeck, bool isLocalPlayer, std::uint32_t randomSeed) {
    m_IsLocalPlayer = isLocalPlayer;
    Battle::Current().Join(*this, isLocalPlayer);
    SetMana(GameManager::Instance()->StartingMana);
    HitPoints = MaxHitPoints = GameManager::Instance()->StartingPlayerHitPoints;
    Details = std::move(details);
    // Profile() reads Details, so this can only follow the move above.
    FinalSkillRating = RoundToInt(Profile().SkillRating);
    // Both sources start from the same seed but advance apart, so drawing blocks does not shift
    // the order of the cards. SetDeck draws from both, and so has to come later.
    m_BlockRandomSource = m_CardRandomSource = fgRandom(randomSeed);
    // Without a deck both hands stay null; FindTurnCard then gives -1, and MayPlaceBlock skips the
    // deck.
    if (!useDeck)
        return RegisterConsoleCommands();
    // A profile that has never logged in has its cards at level 0, at which none can be played.
    for (Deck::Card& card : useDeck->m_Cards)
        card.SetLevel(std::max(card.Level(), 1));
    SetDeck(std::move(*useDeck));
    RegisterConsoleCommands();
}

void Player::Tick(const SimulationTick& tick) {
    if (tick.m_GameManager->IsGamePlaying())
        Recharge(tick);
    // Only the immediate timer is cleared. CheckTurnBlock goes by the turn timer, which runs on as
    // usual.
    if (m_IsLocalPlayer && GlobalConfig::Debug::InstantBlocks())
        FormationTimer = 0;
    // Comes after the recharge, so the computer decides with this tick's mana.
    if (m_AI)
        m_AI->Tick(tick);
}

void Player::SimGatherState(IBinarySerialiser& serialiser) const {
    // Mana in flight is left out: only the device that made the charges knows of them, and with
    // them the states of two devices would differ.
    serialiser.Serialise(HitPoints);
    serialiser.Serialise(m_TurnMana);
}

void Player::Update() {
    if (!GameManager::Instance())
        return;
    if (m_IsAI)
        MakeAI();
    else if (m_AI)
        Destroy(std::exchange(m_AI, nullptr));
}

Fixed64 Player::ClampMana(Fixed64 mana) {
    return MathFixed::Clamp(mana, 0, GameManager::Instance()->MaxMana);
}

Fixed64 Player::Mana() const {
    // Only this device knows of the cheat, so the shared reckoning is left alone.
    if (m_IsLocalPlayer && GlobalConfig::Debug::InstantUnits())
        return ClampMana(Fixed64::MaxValue);
    // With 5 turn mana and 3 in flight, 2 is left to spend; with 2 and 3 it is 0, not -1.
    return ClampMana(m_TurnMana - m_ManaInFlight);
}

void Player::SetMana(Fixed64 mana) {
    m_TurnMana = ClampMana(mana);
    m_ManaInFlight = 0;
}

void Player::GainMana(Fixed64 amount) {
    m_TurnMana = ClampMana(m_TurnMana + amount);
}

void Player::LimitMana(Fixed64 most) {
    m_TurnMana = MathFixed::Min(m_TurnMana, most);
}

void Player::TakeManaOf(Player& other) {
    // The other side ends at 0 even if not all of it fits: with a maximum of 10, 7 and 6 make 10,
    // and 3 are lost.
    m_TurnMana = ClampMana(m_TurnMana + std::exchange(other.m_TurnMana, 0));
}

void Player::TakeDamage(int amount) {
    HitPoints = std::max(HitPoints - amount, 0);
    if (m_AI)
        m_AI->OnTakeDamage();
}

void Player::ScoreDamage(int amount) {
    if (m_AI)
        m_AI->OnDoDamage();
}

void Player::SetDeck(Deck newDeck) {
    CurrentDeck = std::make_shared<Deck>(std::move(newDeck));
    CurrentDeck->Shuffle(m_CardRandomSource);
    // The copy belongs after the shuffle and before the first hand is dealt. Taken earlier or
    // later, it would deal the turn hand other cards than the immediate one.
    m_TurnCardRandomSource = m_CardRandomSource;
    CurrentHand = std::make_shared<Hand>(CurrentDeck, m_CardRandomSource);
    TurnHand = std::make_shared<Hand>(CurrentDeck, m_TurnCardRandomSource);
    m_TurnSlotSpent = {};
    // Last, because the formation is generated from the new hand.
    GenerateBlockLayout();
}

Fixed64 Player::TurnFormationGrace() const {
    // The turns charge the timer up to a second after the device did; a change of the recharge rate in between, as
    // when a rush begins or ends, moves the two apart by up to that second's recharge.
    constexpr int FramesInFlight = (Simulation::TurnBuffer + 1) * Simulation::SimulationFramesPerTurn;
    // The grace grows with the recharge rate, so a multiplier of 2 doubles it; a rate below 1
    // still gets the grace of 1.
    return MathFixed::Max(GameManager::Instance()->BrickRechargeMultiplier, 1) * FramesInFlight /
           Simulation::SimulationRateHtz;
}

int Player::FindTurnCard(int cardId, int cardLevel) const {
    // Spent slots are passed over so that two copies can be played in a row: with copies in slots
    // 0 and 2, the first play finds 0 and, once that is marked, the second finds 2.
    for (int slot = 0; TurnHand && slot < Hand::NumUnitCards(); ++slot)
        if (const Deck::Card* card = TurnHand->GetUnitCard(slot);
            card && !m_TurnSlotSpent[slot] && card->CardId() == cardId && card->Level() == cardLevel)
            return slot;
    return -1;
}

bool Player::TakeSpentTurnSlot(int slot) {
    if (slot < 0 || slot >= Hand::NumUnitCards() || !TurnHand)
        return false;
    if (m_TurnSlotSpent[slot])
        return true;
    // A card held twice was taken from the first slot that holds it, whichever of them was played.
    const Deck::Card* card = TurnHand->GetUnitCard(slot);
    for (int other = 0; card && other < Hand::NumUnitCards(); ++other)
        if (const Deck::Card* twin = TurnHand->GetUnitCard(other);
            twin && m_TurnSlotSpent[other] && twin->CardId() == card->CardId() && twin->Level() == card->Level()) {
            // Say slots 0 and 2 hold the same card and the device played 2: FindTurnCard gave 0,
            // so 0 was marked. Asked about 2, this moves the mark there, and the card in 0 can
            // still be played.
            std::swap(m_TurnSlotSpent[slot], m_TurnSlotSpent[other]);
            return true;
        }
    return false;
}

void Player::DrawTurnCard(int slot) {
    TurnHand->DrawUnitCard(slot, m_TurnCardRandomSource);
    m_TurnSlotSpent.at(slot) = false;
}

void Player::ForceCardInSlot(int cardId, int cardLevel, int slot) {
    ChangeHands([&](Hand& hand, fgRandom&) { hand.ForceCardInSlot(cardId, cardLevel, slot); });
    HandIsScripted = true;
}

void Player::CheckTurnBlock(int turnNumber) const {
    // The first block has already charged the timer, so later blocks of its turn are only counted;
    // held against the timer, they could be refused. In any other turn a block opens a new
    // formation and has to wait.
    if (m_TurnFormationBlocks > 0 && m_TurnFormationTurn == turnNumber) {
        // The count holds the blocks already placed: if the largest formation has 4, the fifth
        // block is refused.
        if (m_TurnFormationBlocks >= BlockControl::Instance()->LargestFormation())
            throw CommandRefused("The formation has no more blocks");
    } else if (TurnFormationTimer > TurnFormationGrace()) {
        throw CommandRefused(fmt::format("The next formation is due in {} s", TurnFormationTimer.ToFloat()));
    }
}

void Player::TakeTurnBlock(int turnNumber) {
    if (m_TurnFormationBlocks > 0 && m_TurnFormationTurn == turnNumber) {
        ++m_TurnFormationBlocks;
        return;
    }
    m_TurnFormationTurn = turnNumber;
    m_TurnFormationBlocks = 1;
    // In whole seconds, as the immediate charge is.
    const int seconds = TruncateToInt(GameManager::Instance()->BrickFormationRechargeTimeSeconds.ToFloat());
    // Time still left is added, so a formation let in early by the grace gains nothing: 0.4 s left
    // and a recharge of 5.7 s make 5.4 s.
    TurnFormationTimer = MathFixed::Max(TurnFormationTimer, 0) + seconds;
}

bool Player::MayPlaceBlock(int blockCardId) const {
    // Blocks that a script has dealt stay allowed after their formation is gone, since the list is
    // only added to.
    if (blockCardId == Constants::NormalBlockId || std::ranges::count(m_ForcedBlockCards, blockCardId) > 0)
        return true;
    if (CurrentDeck && CurrentDeck->GetCardWithId(blockCardId))
        return true;
    const auto& manaBricks = GameManager::FeatureConfig().formation_mana_bricks;
    const Ref<BlockControl> blocks = BlockControl::Instance();
    return manaBricks && manaBricks->enabled && blocks &&
           blockCardId == BlockControl::GetCardIdForBlockType(blocks->GetBlockType("ManaBlock"));
}

void Player::ForceFormation(const BlockLayout& layout) {
    // A copy, so the script's own layout does not get the mark set below.
    CurrentBlockLayout = std::make_shared<BlockLayout>(layout);
    CurrentBlockLayout->m_DealtByScript = true;
    for (const int type : layout.AsFlatArray())
        if (type != BlockLayout::Empty)
            m_ForcedBlockCards.push_back(BlockControl::GetCardIdForBlockType(type));
}

void Player::RestoreImmediateBooks() {
    m_ManaInFlight = 0;
    FormationTimer = TurnFormationTimer;
    // The contents are copied, not the pointer, so the hands stay separate. The random source goes
    // with them, or the next immediate draws would differ from those of the turn hand.
    if (TurnHand && CurrentHand) {
        *CurrentHand = *TurnHand;
        m_CardRandomSource = m_TurnCardRandomSource;
    }
}

void Player::GenerateBlockLayout() {
    const auto layout = std::make_shared<BlockLayout>();
    layout->Configure(BlockControl::Instance()->GenerateRandomFormation(this, CurrentHand.get(), &m_BlockRandomSource),
                      m_IsAI);
    CurrentBlockLayout = layout;
}

bool Player::IsSpecialBlockDue() const {
    const auto& manaBricks = GameManager::FeatureConfig().formation_mana_bricks;
    if (!manaBricks || !manaBricks->enabled || m_SpecialBlockSequence >= manaBricks->schedule.size())
        return false;
    const Fixed64 elapsed = GameManager::GameMode().Game().game_time - GameManager::Instance()->GameTimeRemaining();
    // The schedule holds times since the start. With entries 30 and 60, one block already given, a
    // game time of 180 and 115 remaining, 65 have passed and the second block is due. It stays due
    // until AdvanceSpecialBlockSequence is called.
    return elapsed >= manaBricks->schedule[m_SpecialBlockSequence];
}

void Player::MakeAI() {
    // Update calls this in each frame while m_IsAI is set, so a second call must not add another
    // component.
    if (m_AI)
        return;
    m_AI = Owner().AddComponent<PlayerAI>();
    m_AI->Attach(*this);
}

void Player::Recharge(const SimulationTick& tick) {
    const GameManager& game = *tick.m_GameManager;
    // Stops at 0: with 0.1 s left, a multiplier of 2 and a tick of 0.1 s, the result would be
    // -0.1.
    FormationTimer =
        MathFixed::Clamp(FormationTimer - game.BrickRechargeMultiplier * tick.m_FixedDeltaTime, 0, FormationTimer);
    TurnFormationTimer = MathFixed::Clamp(TurnFormationTimer - game.BrickRechargeMultiplier * tick.m_FixedDeltaTime, 0,
                                          TurnFormationTimer);
    // A mode without a rate has no regeneration.
    if (game.ManaRegenPerSecond == 0)
        return;
    const Fixed64 factor = m_AI ? m_AI->ManaRegenMultiplier : 1;
    // The rate is a divisor, in effect the seconds for one mana: at 2, with both multipliers at 1,
    // a tick of 0.1 s gives 0.05. The test for 0 above also keeps it from dividing by zero.
    GainMana(tick.m_FixedDeltaTime * game.ManaRechargeMultiplier * factor / game.ManaRegenPerSecond);
}

void Player::RegisterConsoleCommands() {
    const BattleSetup* setup = GameManager::Instance()->Setup();
    if (m_IsLocalPlayer && setup && setup->LocalPlayer.IsDeveloper)
        OnRegisterConsoleCommands(*this);
}

} // namespace Stonefray
