#include "battle/ai/PlayerAI.h"

#include "battle/ai/AIDeck.h"
#include "battle/sim/BattleSetup.h"
#include "battle/sim/Hand.h"
#include "battle/sim/Player.h"
#include "battle/sim/commands/InstantCommands.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/units/Unit.h"
#include "battle/units/blocks/BlockLayout.h"
#include "data/GlobalConfig.h"
#include "data/cards/CardDetails.h"
#include "data/cards/Deck.h"
#include "foundation/MathFixed.h"

namespace Stonefray {
namespace {

/// The softened opponent cannot save up for a flood, and slows down only once the person is losing badly: a newcomer
/// who tries gets a fair fight, and a player who taps at random still loses most of the time.
constexpr int SoftManaCap = 8;
/// While the person has this share of their hearts left, the softened opponent gains mana at the usual rate.
constexpr Fixed64 SoftFullSpeedHealth = Fixed64(1) / 4;
constexpr int GreetingChance = 20;
constexpr std::array TauntIds{2177, 2178, 2181, 2186, 2194, 2195, 2198, 2196};

/// Counts down by the engine's fixed step for each simulated frame, so a snooze lasts two thirds longer than it says.
/// The personas are tuned to that.
bool IsSnoozing(float& snooze) {
    if (snooze <= 0)
        return false;
    snooze -= Time::FixedDelta;
    return true;
}

/// Even a chance of 0 comes up once in a hundred.
bool RollPercent(int chance) {
    return Random::Range(0, 100) <= chance;
}

Fixed64 AverageAttack(const Deck& deck) {
    Fixed64 sum;
    for (const Deck::Card& card : deck.m_Cards)
        sum += card.Attack;
    return deck.m_Cards.empty() ? 0 : sum / deck.m_Cards.size();
}

} // namespace

void PlayerAI::Attach(Player& toPlayer) {
    // From the match and the side, so that a check of the match, which plays the computer again, sees the same moves.
    constexpr std::uint32_t SideStep = 0x9E3779B9;
    m_Random = fgRandom(GameManager::Instance()->SharedRandomSeed() ^ (SideStep * (toPlayer.PlayerIndex() + 1)));
    GameManager::Instance()->OnGameStateChanged.Add(this, &PlayerAI::OnGameStateChanged);

    IsSoftIntroAI = GameManager::Instance()->SoftComputer;
    m_Player = &toPlayer;
    m_View.emplace(*GameBoard::Instance(), toPlayer.PlayerIndex());
}

void PlayerAI::SetPersona(const AI_Persona& persona) {
    Log::Info("AI now using persona: {}", persona.m_PersonaName);
    m_Persona = persona;
    const BattleSetup* setup = GameManager::Instance()->Setup();
    m_Player->SetDeck(
        GenerateDeck(persona, setup ? setup->LocalPlayer : LocalPlayerDetails{}, IsSoftIntroAI, m_Random));
    m_DeckAverageAttack = AverageAttack(*m_Player->CurrentDeck);

    m_LanePickWeightDie.Clear();
    for (const int weight : persona.m_LanePlayChance)
        m_LanePickWeightDie.AddWeight(weight);
    PutHandToUI();
    m_UnitSnooze = Draw(persona.m_UnitSnoozeRange);
    m_BlockSnooze = Draw(persona.m_BlockSnoozeRange);
    PostMove();
    if (persona.m_StartingHitpoints > 0)
        m_Player->HitPoints = persona.m_StartingHitpoints;
}

void PlayerAI::Tick(const SimulationTick& tick) {
    if (!m_Player || !m_Persona || !tick.m_GameManager->IsGamePlaying())
        return;
    // A rule of the match rather than a move: it runs in every frame, caught up, replayed or paused.
    ApplyRubberBanding();
    // Its own turns are made as it plays, so it plays on while the match is caught up, replayed or checked. Only a
    // side whose turns are the local player's (the computer standing in for this device's player) holds them already.
    const bool turnsAreKept = !tick.m_Simulation->IsComputerPeer(PlayerIndex());
    if ((tick.m_IsReadOnly && turnsAreKept) || Paused || IsSnoozing(m_MoveSnooze))
        return;
    m_View->RefreshBoardView(m_DeckAverageAttack, m_Random);
    if (GlobalConfig::Debug::EnableAIBlocks())
        TryPlaceBlocks();
    if (GlobalConfig::Debug::EnableAIUnits())
        TryPlayCard();
}

void PlayerAI::ApplyRubberBanding() {
    ManaRegenMultiplier = 1;
    const std::vector<Ref<Player>> people = Player::GetOpponents(PlayerIndex());
    if (!IsSoftIntroAI || people.empty() || !people.front())
        return;
    // From the person's hit points, which both reckonings share, so that neither depends on who is watching.
    const Player& person = *people.front();
    const Fixed64 health = Fixed64(person.HitPoints) / std::max(person.MaxHitPoints, 1);
    const Fixed64 comfort = MathFixed::Clamp01(health / SoftFullSpeedHealth);
    m_Player->LimitMana(SoftManaCap);
    ManaRegenMultiplier = comfort * comfort;
}

void PlayerAI::TryPlayCard() {
    bool canAfford = false;
    for (int slot = 0; slot < Hand::NumUnitCards(); ++slot)
        canAfford |= AffordableCard(slot) != nullptr;
    const bool atLimit = m_Persona->m_MaxLiveUnits > 0 && m_View->NumLiveUnits() >= m_Persona->m_MaxLiveUnits;
    if (!canAfford || atLimit || IsSnoozing(m_UnitSnooze))
        return;

    const int rank = GetLaneToConsider();
    const bool attacks = m_Random.NextFloat() <= m_Persona->m_UnitAggression || !m_View->LaneThreat()[0].m_NearestUnit;
    Move best;
    int bestSlot = -1;
    for (int slot = 0; slot < Hand::NumUnitCards(); ++slot) {
        const Deck::Card* card = AffordableCard(slot);
        if (!card)
            continue;
        const Move move =
            MakePlayable(attacks ? GetBestAttackForCardOnLane(*card, m_View->LaneAttackPriority()[rank].m_Lane)
                                 : GetBestDefenceForCardOnLane(*card, m_View->LaneThreat()[rank].m_Lane),
                         *card);
        if (move && (!best || move->m_Value > best->m_Value)) {
            best = move;
            bestSlot = slot;
        }
    }
    if (best) {
        PlayCard(bestSlot, *best);
        m_UnitSnooze = Draw(m_Persona->m_UnitSnoozeRange);
    }
    PostMove();
}

const Deck::Card* PlayerAI::AffordableCard(int slot) const {
    const Deck::Card* card = m_Player->CurrentHand->GetUnitCard(slot);
    return card && card->Details()->ManaCost() <= m_Player->DisplayManaInt() ? card : nullptr;
}

int PlayerAI::GetLaneToConsider() {
    const int rank = m_LanePickWeightDie.Roll([this](int min, int max) { return m_Random.NextInt(min, max); });
    return std::clamp(rank, 0, static_cast<int>(m_View->LaneThreat().size()) - 1);
}

PlayerAI::Move PlayerAI::GetBestAttackForCardOnLane(const Deck::Card& card, int lane) {
    const CardDetails& details = *card.Details();
    if (const BaseAICardScript* script = details.AIScript())
        return script->GetBestAttackingMove(*m_View, m_Random);
    if (!details.HasStat("wall_damage"))
        return {};

    const bool upFront = m_Persona->m_UnitAggression > m_Random.NextFloat();
    int row = upFront ? m_View->FrontLineRow() : m_Random.NextInt(m_View->Board().RowsPerPlayer());
    for (const Unit* unit : m_View->AllUnits())
        if (m_View->IsOwn(*unit) && unit->m_CurrentLane == lane && unit->m_CurrentRow == row)
            row -= unit->GetDirection();
    const Fixed64 value = details.ManaCost() > 0 ? MathFixed::Clamp01(card.Attack / details.ManaCost()) : 1;
    return AIMove{lane, row, value.ToFloat()};
}

PlayerAI::Move PlayerAI::GetBestDefenceForCardOnLane(const Deck::Card& card, int lane) {
    const CardDetails& details = *card.Details();
    if (const BaseAICardScript* script = details.AIScript())
        return script->GetBestDefensiveMove(*m_View, m_Random);
    const Unit* enemy = m_View->GetNearestUnit(lane, m_View->GetEnemyPlayerIndex());
    if (!enemy || details.CardType() != CardDetails::CardTypeUnit)
        return {};

    // Where the enemy will be in two to four seconds. The best defender kills in one blow and costs little.
    const float lead = Draw({2, 4}) * static_cast<float>(enemy->GetDirection()) * enemy->m_MoveSpeed.ToFloat();
    const Fixed64 strength = MathFixed::Clamp01(card.Attack / enemy->Health->HitPoints);
    const Fixed64 expense = MathFixed::Clamp01(Fixed64(details.ManaCost()) / (GameManager::Instance()->MaxMana + 1));
    return AIMove{lane, enemy->m_CurrentRow + TruncateToInt(lead), (strength * (1 - expense)).ToFloat()};
}

PlayerAI::Move PlayerAI::MakePlayable(Move move, const Deck::Card& card) const {
    if (!move || move->m_Value < 0)
        return {};
    const GameBoard& board = m_View->Board();
    int& row = move->m_CellZ;
    if (card.Details()->PlacementOptions().m_CanPlaceOnEnemySide)
        row = std::clamp(row, 0, board.TotalRows());
    else if (PlayerIndex() == 0)
        // Its last row is RowsPerPlayer() - 1: the next is no man's land, which the rules refuse such a card.
        row = std::clamp(row, 0, board.RowsPerPlayer() - 1);
    else
        row = std::clamp(row, board.RowsPerPlayer() + board.NoMansDepth(), board.TotalRows() - 1);

    const BoardCell* cell = board.GetCell(move->m_CellX, row);
    return cell && cell->HasAttribute(BoardCell::Attributes::DisablePlacingAnythingInCell) ? Move() : move;
}

void PlayerAI::PlayCard(int slot, AIMove move) {
    // A newcomer tends to overlook the outer lanes.
    constexpr int OuterLanes = 2;
    const int lanes = m_View->Board().NumLanes();
    const bool isOuter = (move.m_CellX >= 0 && move.m_CellX < OuterLanes) || move.m_CellX >= lanes - OuterLanes;
    if (IsSoftIntroAI && isOuter && !m_View->IsLaneThreatened(move.m_CellX))
        move.m_CellX = m_Random.NextInt(OuterLanes, lanes - OuterLanes);
    if (!m_View->Board().GetCell(move.m_CellX, move.m_CellZ))
        return;

    const Deck::Card card = *AffordableCard(slot);
    Simulation& simulation = *GameManager::Sim();
    simulation.AddUserCommand(
        UserCommandSpawnUnit(PlayerIndex(), card.CardId(), card.Level(), move.m_CellX, move.m_CellZ));
    simulation.AddUserCommand(UserCommandChargeMana(PlayerIndex(), card.Details()->ManaCost()));
    simulation.AddUserCommand(UserCommandDrawUnitCard(PlayerIndex(), slot));
    PutHandToUI();
}

void PlayerAI::PutHandToUI() {
    if (m_Player && m_Player->PeerId() == GameManager::s_LocalPlayerIndex + 1)
        OnPutHandToUI();
}

void PlayerAI::TryPlaceBlocks() {
    if (m_Player->FormationTimer > 0 || IsSnoozing(m_BlockSnooze))
        return;
    // A copy of the pointer: placing the formation deals the player the next one.
    const std::shared_ptr<BlockLayout> layout = m_Player->CurrentBlockLayout;
    if (BoardCell* pivot = layout ? FindPivot(*layout) : nullptr) {
        layout->SpawnBlocks(pivot, PlayerIndex(), false);
        m_BlockSnooze = Draw(m_Persona->m_BlockSnoozeRange);
        PostMove();
    }
}

BoardCell* PlayerAI::FindPivot(const BlockLayout& layout) {
    constexpr int LanesToTry = 4;
    if (m_Persona->m_BlockStrategy == AI_Persona::BlockStrategy::Random) {
        const auto [start, end] = m_View->GetPlayerRows();
        const int lane = m_Random.NextInt(m_View->Board().NumLanes());
        const int row = m_Random.NextInt(std::min(start, end), std::max(start, end));
        BoardCell* cell = m_View->Board().GetCell(lane, row);
        return layout.CanPlaceAt(cell, PlayerIndex()) ? cell : nullptr;
    }
    if (m_Persona->m_BlockStrategy == AI_Persona::BlockStrategy::BasedOnThreat)
        for (int rank = 0; rank < LanesToTry; ++rank)
            if (BoardCell* pivot = TryPlaceBlockOnLane(layout, m_View->LaneThreat()[rank].m_Lane))
                return pivot;
    return nullptr;
}

/// Aims the formation's special block at the lane; failing that, shifts it half its width to either side.
BoardCell* PlayerAI::TryPlaceBlockOnLane(const BlockLayout& layout, int targetLane) {
    const std::vector<int> rows = m_View->GetPlayerRows().Rows(m_Random.NextInt(4));
    int specialX = 0, specialZ = 0;
    layout.GetMagicBlockCoord(specialX, specialZ);
    const int shift = (m_Random.NextInt(100) > 50 ? 1 : -1) * ((layout.m_MaxX - layout.m_MinX) / 2);

    for (const int offset : {0, shift, -shift})
        for (const int row : rows)
            if (BoardCell* cell = m_View->Board().GetCell(targetLane - specialX + offset, row);
                layout.CanPlaceAt(cell, PlayerIndex()))
                return cell;
    return nullptr;
}

void PlayerAI::OnTakeDamage() {
    if (m_Persona)
        MaybeTaunt(m_Persona->m_ChanceOfHurtTaunt, 1, 3);
}

void PlayerAI::OnDoDamage() {
    if (m_Persona)
        MaybeTaunt(m_Persona->m_ChanceOfScoreTaunt, 1, 3);
}

void PlayerAI::OnGameStateChanged(GameManager::GameState newState) {
    // The greeting's chance is rolled only when its moment comes.
    if (newState == GameManager::GameState::GAME_INTRO_SEQUENCE)
        CallAfter(Random::Range(1.5f, 3.0f), [this] { Taunt_StartGame(); });
    else if (newState == GameManager::GameState::GAME_OVER_SEQUENCE)
        CallAfter(Random::Range(2.0f, 3.5f), [this] { Taunt_EndGame(); });
}

void PlayerAI::Taunt_StartGame() {
    if (RollPercent(GreetingChance))
        RandomTaunt();
}

void PlayerAI::Taunt_EndGame() {
    const Player* person = Player::GetLocalPlayer();
    if (!person || !m_Player || !m_Persona)
        return;
    const bool hasWon = person->HitPoints < m_Player->HitPoints;
    if (RollPercent(hasWon ? m_Persona->m_ChanceOfScoreTaunt : m_Persona->m_ChanceOfHurtTaunt))
        RandomTaunt();
}

void PlayerAI::MaybeTaunt(int chance, float earliest, float latest) {
    if (RollPercent(chance))
        CallAfter(Random::Range(earliest, latest), [this] { RandomTaunt(); });
}

void PlayerAI::RandomTaunt() {
    OnTaunt(PlayerIndex(), TauntIds[Random::Range(0, static_cast<int>(TauntIds.size()))]);
}

} // namespace Stonefray
