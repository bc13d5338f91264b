#include "battle/sim/Player.h"

#include "battle/ai/PlayerAI.h"
#include "battle/sim/Battle.h"
#include "battle/sim/GameManager.h"
#include "battle/units/blocks/BlockControl.h"
#include "battle/units/blocks/BlockLayout.h"
#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Scenes.h"
#include "foundation/MathFixed.h"

namespace Stonefray {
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
    return peerId > 0 ? GetPlayerForPlayerIndex(peerId - 1) : nullptr;
}

std::vector<Ref<Player>> Player::GetOpponents(int forPlayerIndex) {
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
    FinalSkillRating = RoundToInt(Profile().SkillRating);
    m_BlockRandomSource = m_CardRandomSource = fgRandom(randomSeed);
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
    if (m_IsLocalPlayer && GlobalConfig::Debug::InstantBlocks())
        FormationTimer = 0;
    // Only this device knows of the cheat, so the shared reckoning is left alone.
    if (m_IsLocalPlayer && GlobalConfig::Debug::InstantUnits())
        m_mana = ClampMana(Fixed64::MaxValue);
    if (m_AI)
        m_AI->Tick(tick);
}

void Player::SimGatherState(IBinarySerialiser& serialiser) const {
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

void Player::SetMana(Fixed64 mana) {
    m_mana = m_TurnMana = ClampMana(mana);
}

void Player::GainMana(Fixed64 amount) {
    m_mana = ClampMana(m_mana + amount);
    m_TurnMana = ClampMana(m_TurnMana + amount);
}

void Player::LimitMana(Fixed64 most) {
    m_mana = MathFixed::Min(m_mana, most);
    m_TurnMana = MathFixed::Min(m_TurnMana, most);
}

void Player::TakeManaOf(Player& other) {
    m_mana = ClampMana(m_mana + std::exchange(other.m_mana, 0));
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
    CurrentHand = std::make_shared<Hand>(CurrentDeck, m_CardRandomSource);
    GenerateBlockLayout();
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
    return elapsed >= manaBricks->schedule[m_SpecialBlockSequence];
}

void Player::MakeAI() {
    if (m_AI)
        return;
    m_AI = Owner().AddComponent<PlayerAI>();
    m_AI->Attach(*this);
}

void Player::Recharge(const SimulationTick& tick) {
    const GameManager& game = *tick.m_GameManager;
    FormationTimer =
        MathFixed::Clamp(FormationTimer - game.BrickRechargeMultiplier * tick.m_FixedDeltaTime, 0, FormationTimer);
    // A mode without a rate has no regeneration.
    if (game.ManaRegenPerSecond == 0)
        return;
    const Fixed64 factor = m_AI ? m_AI->ManaRegenMultiplier : 1;
    GainMana(tick.m_FixedDeltaTime * game.ManaRechargeMultiplier * factor / game.ManaRegenPerSecond);
}

void Player::RegisterConsoleCommands() {
    if (m_IsLocalPlayer && StonefrayUser::GetLocalUser().IsDeveloper)
        OnRegisterConsoleCommands(*this);
}

} // namespace Stonefray
