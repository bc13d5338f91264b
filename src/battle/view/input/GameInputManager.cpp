/*
 * Turns a finished drop of a card or formation into simulation commands, or into a popup that says
 * why not. TryPlaceUnit and TryPlaceBlocks check the ban, then the mana or timer, then the cell.
 * What passes is sent at once or kept in a single deferred slot, one for units and one for
 * formations, which Update empties when the mana or timer allows. Markers show units on their way
 * and stay listed in DeployMarkers until RemoveMarker takes them out. The manager also shades the
 * areas that the selected card cannot be played on.
 */
#include "battle/view/input/GameInputManager.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/units/Effects.h"
#include "battle/units/Unit.h"
#include "battle/units/blocks/Block.h"
#include "battle/view/input/BaseDeployButton.h"
#include "battle/view/input/BlockPlaceIndictor.h"
#include "battle/view/input/BoardPointing.h"
#include "battle/view/input/GenericIndicatorBehaviour.h"
#include "battle/view/input/UnitDeployMarker.h"
#include "battle/view/input/UnitPlaceIndictor.h"
#include "data/GlobalConfig.h"
#include "data/cards/Deck.h"
#include "engine/core/Lint.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "foundation/SceneObjects.h"

#include <algorithm>

namespace Stonefray {
namespace {

GameObject* SpawnedObjects() {
    return GameManager::Instance()->m_DynamicObjectsRoot;
}

/// Shows why, and gives false.
bool Refuse(const Ref<GenericIndicatorBehaviour>& reason, Vector3 position) {
    Instantiate(reason, SpawnedObjects())->Spawn(position);
    return false;
}

/// Over the cell, or over the mana popup that rises from its row, so that the two never cover each other.
Vector3 Above(const BoardCell& cell) {
    // Canvas pixels at the popups' scale of 0.022: the mana popup's amount ends 91 px above its foot, the refusal's
    // two lines reach 28 px below its middle, and 10 px keep them apart through the refusal's pop.
    constexpr float ClearanceOverManaPopup = (91 + 28 + 10) * 0.022f;
    // Both are as wide as two cells and more.
    constexpr float PopupHalfWidth = 1.4f;
    const Vector3 over = cell.Owner().Position();
    // The popups are stacked along the camera's up direction, so that the gap is seen on the
    // screen whatever the camera's tilt. Without a camera the world's up has to do.
    const Vector3 up = Camera::Main() ? Camera::Main()->Owner().Rotation() * Vector3{0, 1, 0} : Vector3{0, 1, 0};
    std::optional<Vector3> highest;
    for (const SpendManaIndicatorBehaviour* popup : Scenes::FindAll<SpendManaIndicatorBehaviour>()) {
        const Vector3 at = popup->Owner().Position();
        if (std::abs(at.x - over.x) < PopupHalfWidth && std::abs(at.z - over.z) < 0.5f &&
            (!highest || at.y > highest->y))
            highest = at;
    }
    if (!highest)
        return over + Vector3{0, 1.5f, 0};
    // The clearance is 129 pixels * 0.022, or about 2.84 units. The popup may belong to a
    // neighbouring lane, so x is set back to the refused cell's own.
    Vector3 above = *highest + up * ClearanceOverManaPopup;
    above.x = over.x;
    return above;
}

bool AllowsCard(const BoardCell& cell, const UnitPlacementOptions& options) {
    if (cell.HasAttribute(BoardCell::Attributes::DisablePlacingUnits))
        return false;
    // No man's land belongs to neither side, so a card needs leave for both sides to be played
    // there.
    if (cell.m_Type == BoardCell::Type::NoMansLand && !(options.m_CanPlaceOnOwnSide && options.m_CanPlaceOnEnemySide))
        return false;
    // A card that joins queues may still find room behind a block.
    return cell.m_Block ? options.m_CanPlaceOnBlocks || !options.m_IgnoreUnitQueue
                        : options.m_CanPlaceOnCellWithoutBlock;
}

bool IsOccupiedFor(const BoardCell& cell, const UnitPlacementOptions& options) {
    // A block fills the cell only for cards that cannot stand on blocks, and units fill it only
    // for cards that keep to the queue. A card that may do both is never held up here.
    return (cell.m_Block && !options.m_CanPlaceOnBlocks) ||
           (!options.m_IgnoreUnitQueue &&
            GameBoard::Instance()->GetCellOccupancy(cell.m_CellX, cell.m_CellZ).IsOccupied());
}

/// The first cell, from this one back towards the local player's wall, that has room for one of their units.
BoardCell* EndOfQueue(const BoardCell& from, const UnitPlacementOptions& options) {
    const GameBoard& board = *GameBoard::Instance();
    // Player 0's wall lies towards row 0 and the other player's towards the highest row. If player
    // 0 drops on row 5 and has units in rows 5 and 4, the search ends at row 3, provided no block
    // is in the way. It gives up when GetCell finds no further row.
    const int backwards = GameManager::s_LocalPlayerIndex == 0 ? -1 : 1;
    const auto isOwn = [](const Ref<Unit>& unit) { return unit->Team->IsLocalPlayer(); };
    for (int row = from.m_CellZ; BoardCell* cell = board.GetCell(from.m_CellX, row); row += backwards) {
        // A block can be stood on only if it is the player's own and the card allows it; an
        // opponent's block is passed over.
        const bool isBlocked = cell->m_Block && !(options.m_CanPlaceOnBlocks && cell->m_Block->Team->IsLocalPlayer());
        if (!isBlocked && std::ranges::none_of(board.GetCellOccupancy(from.m_CellX, row).m_Units, isOwn))
            return cell;
    }
    return nullptr;
}

/// Where a card that is dropped on a cell will spawn. None if it is refused.
BoardCell* SpawnCellFor(const BoardCell& dropped, const UnitPlacementOptions& options) {
    if (!AllowsCard(dropped, options))
        return nullptr;
    const GameBoard& board = *GameBoard::Instance();
    // A card that covers two lanes is kept off the outermost ones. With 6 lanes, a drop on lane 0
    // moves to 1 and one on lane 5 moves to 4.
    const int lane = options.m_TwoLanePlacement ? Clamp(dropped.m_CellX, 1, board.NumLanes() - 2) : dropped.m_CellX;
    BoardCell* cell = board.GetCell(lane, dropped.m_CellZ);
    if (!IsOccupiedFor(dropped, options))
        return cell;

    using Behaviour = GameManager::UnitPlacedOnOccupiedCellBehaviour;
    switch (GameManager::Instance()->m_UnitPlacedOnOccupiedCellBehaviour) {
    case Behaviour::DenySpawn: return nullptr;
    case Behaviour::JoinEndOfQueue: return EndOfQueue(*cell, options);
    // The remaining setting lets the unit spawn on the cell although it is occupied.
    default: return cell;
    }
}

int SpawningPlayer(Vector3 position) {
    // With the testing aid on, a unit belongs to whoever owns the cell under it. A cell whose
    // owner is -1, or a place off the board, falls back to the local player.
    const BoardCell* cell = GlobalConfig::Debug::AllowPlacingEnemyUnits() ? BoardPointing::CellAt(position) : nullptr;
    return cell && cell->m_OwnerPlayerIndex != -1 ? cell->m_OwnerPlayerIndex : GameManager::s_LocalPlayerIndex;
}

} // namespace

void GameInputManager::Awake() {
    s_Instance = this;
    // Lets code that knows only the IBlockMarkers interface ask for markers through
    // MakeBlockMarker.
    IBlockMarkers::Current = this;
    UnitDeployMarker::ResetMarkerIds();
    UserCommandSelectCard::OnCardSlotSelected.Add(this, &GameInputManager::OnCardSelected);
    GameManager::Instance()->OnRemoveDeployMarker.Add(this, &GameInputManager::RemoveMarker);
    DeactivateSceneObject(m_CannotCastAreaPlayer);
    DeactivateSceneObject(m_CannotCastAreaOpponent);
    DeactivateSceneObject(UnitPlaceIndicator);
    DeactivateSceneObject(BlockPlaceIndicator);
}

// These markers are not put into DeployMarkers, which holds units only. BlockVisual reads that
// list to decide which blocks to make see-through.
IBlockMarker* GameInputManager::MakeBlockMarker(const BoardCell& cell, bool showClock) {
    GameObject* object = Instantiate(m_UnitDeployMarker, GameManager::Instance()->m_DynamicObjectsRoot);
    const Ref<UnitDeployMarker> marker = object->GetComponent<UnitDeployMarker>();
    marker->Configure(Instantiate(m_BlockMarkerPreview, object), showClock, true);
    object->SetPosition(cell.Owner().Position());
    return marker;
}

void GameInputManager::Update() {
    const Ref<Player> player = Player::GetLocalPlayer();
    if (!player)
        return;
    // Waits for the displayed whole mana, the same figure that TryPlaceUnit compares when it
    // decides to defer, so the two agree on when a card can be paid for.
    if (m_deferredUnit && player->DisplayManaInt() >= m_deferredUnit->Card.Details()->ManaCost())
        SpawnDeferredUnit();
    // The slot is emptied as the formation is taken out, so it is spawned once and another may
    // wait from then on.
    if (m_deferredBlocks && player->FormationTimer <= 0)
        std::exchange(m_deferredBlocks, nullptr)->DoDeferredSpawn(player->PlayerIndex());
}

void GameInputManager::Validate(Lint& lint) const {
    // AddMarker uses the component that it finds in this template without testing it, so a
    // template without one is reported here.
    if (!m_UnitDeployMarker || !m_UnitDeployMarker->GetComponentInChildren<UnitDeployMarker>())
        lint.Error(*this, "the marker's template needs a UnitDeployMarker");
    Effects::RequireLookOnly(lint, *this, m_UnitDeployMarker);
    Effects::RequireLookOnly(lint, *this, m_BlockMarkerPreview);
}

bool GameInputManager::TryPlaceUnit(const Player* forPlayer, Vector3 position, const Deck::Card* deckCard,
                                    GameObject* previewObject, int playingFromCardSlot) {
    // These cases fail without a popup, whereas the later ones go through Refuse and show a
    // reason.
    if (!deckCard || !forPlayer || ForceNoUnitSpawn(position))
        return false;
    // A copy, since playing it refills the slot that it came from.
    const Deck::Card card = *deckCard;
    // Only one card can wait at a time. While one does, a second is refused as too dear, whatever
    // its cost, since the waiting card has yet to be paid for.
    if (m_deferredUnit || !CanSoonAfford(*forPlayer, card))
        return Refuse(NotEnoughMana, position);
    const BoardCell* dropped = BoardPointing::CellAt(position);
    if (!dropped)
        return false;
    const UnitPlacementOptions& options = card.Details()->PlacementOptions();
    BoardCell* cell = SpawnCellFor(*dropped, options);
    if (!cell)
        return Refuse(CannotPlaceHere, Above(*dropped));

    // From here on the marker owns the preview, so everything that can refuse the card has to come
    // before this line.
    UnitDeployMarker& marker = AddMarker(position, previewObject, !options.m_PlaceInHorzCentreOnly);
    if (forPlayer->DisplayManaInt() < card.Details()->ManaCost()) {
        // No command is sent yet and the marker's clock stands still; SpawnDeferredUnit does both
        // later. The cell is settled now and kept.
        m_deferredUnit = {&marker, card, cell, playingFromCardSlot};
    } else {
        SpawnUnit(card, *cell, position, marker.MarkerID(), playingFromCardSlot);
        marker.StartClock();
    }
    return true;
}

bool GameInputManager::CanSoonAfford(const Player& player, const Deck::Card& card) const {
    // The rate is in seconds per point of mana. At a rate of 2 and a grace of 1 second, half a
    // point is added: a player with 3.6 mana counts as having 4.1, which is rounded down to 4 and
    // allows a card that costs 4.
    const Fixed64 manaPerSecond = Fixed64::One / GameManager::GameMode().Game().mana_regen_rate;
    return Fixed64::Floor(player.Mana() + DeferredSpawnGracePeriod * manaPerSecond).ToInt() >=
           card.Details()->ManaCost();
}

UnitDeployMarker& GameInputManager::AddMarker(Vector3 position, GameObject* previewObject, bool snapPreview) {
    auto& marker = *Instantiate(m_UnitDeployMarker, SpawnedObjects())->GetComponentInChildren<UnitDeployMarker>();
    marker.Owner().SetPosition(position);
    marker.Configure(previewObject, true, snapPreview);
    DeployMarkers.emplace_back(&marker);
    return marker;
}

void GameInputManager::RemoveMarker(int markerId, float delay) {
    // Searches the spawned objects and not DeployMarkers, so that markers outside that list are
    // reached as well.
    for (UnitDeployMarker* marker : SpawnedObjects()->GetComponentsInChildren<UnitDeployMarker>()) {
        if (marker->MarkerID() != markerId)
            continue;
        // Leaves the list at once, even if the object stays visible for the delay, so the unit
        // stops counting as one that is still to come. Entries whose marker is already gone are
        // cleared out too.
        std::erase_if(DeployMarkers, [&](const UnitDeployMarker* listed) { return !listed || listed == marker; });
        Destroy(&marker->Owner(), delay);
    }
}

void GameInputManager::SpawnUnit(const Deck::Card& card, const BoardCell& cell, Vector3 position, int markerId,
                                 int cardSlot) {
    const int local = GameManager::s_LocalPlayerIndex;
    const int cost = card.Details()->ManaCost();
    Simulation& sim = *GameManager::Sim();
    // The position serves only to choose the owner; where the unit spawns is decided by the cell,
    // which may lie elsewhere after queueing or a lane shift.
    const UserCommandSpawnUnit spawn(SpawningPlayer(position), card.CardId(), card.Level(), cell.m_CellX, cell.m_CellZ,
                                     markerId);
    // A developer's testing aids and a hand that the match's script deals play outside the rules, which they can only
    // do where no other device plays.
    const Ref<Player> player = Player::GetLocalPlayer();
    if (GlobalConfig::Debug::InstantUnits() || GlobalConfig::Debug::AllowPlacingEnemyUnits() ||
        (player && player->HandIsScripted)) {
        sim.AddScriptedCommand(spawn);
        // The draw refills the slot that was played. It goes to the local player, even if the unit
        // was placed for the other side.
        sim.AddScriptedCommand(UserCommandDrawUnitCard(local, cardSlot));
    } else {
        sim.AddUserCommand(spawn);
        sim.AddUserCommand(UserCommandDrawUnitCard(local, cardSlot));
    }
    // The charge is a user command in both cases, and the popup shows the same cost as a negative
    // amount.
    sim.AddUserCommand(UserCommandChargeMana(local, cost));
    Instantiate(SpendMana, SpawnedObjects())->Spawn(cell.Owner().Position(), card.CardDisplayNameTerm(), -cost);
}

void GameInputManager::SpawnDeferredUnit() {
    // Moved out before anything else, so that each way out of this method leaves the slot free for
    // the next card.
    const auto [marker, card, cell, cardSlot] = *std::exchange(m_deferredUnit, std::nullopt);
    // The marker went away while the card waited, so the card is dropped with nothing sent or
    // charged.
    if (!marker)
        return;
    // The cell may have been closed since the drop. The marker then goes at once and the card
    // stays in the hand, as no draw or charge is sent.
    if (cell->HasAttribute(BoardCell::Attributes::DisablePlacingUnits))
        return RemoveMarker(marker->MarkerID(), 0);
    SpawnUnit(card, *cell, marker->Owner().Position(), marker->MarkerID(), cardSlot);
    marker->StartClock();
}

bool GameInputManager::TryPlaceBlocks(const Player& forPlayer, BoardCell& cell, const BlockLayout& layout) {
    if (ForceNoBlockSpawn(cell, layout))
        return false;
    // With a grace of 1 second, a timer at 1.5 is refused, one at 0.4 makes the formation wait,
    // and one at 0 places it at once. A formation that is already waiting also refuses the next.
    if (m_deferredBlocks || forPlayer.FormationTimer > DeferredSpawnGracePeriod)
        return Refuse(TooSoonToPlace, Above(cell));

    // A copy, so that turning or dragging the formation again cannot change the one that waits.
    auto placed = std::make_shared<BlockLayout>(layout);
    // The one that is dragged is the picture's own copy: whether the script dealt it is the player's.
    placed->m_DealtByScript = forPlayer.CurrentBlockLayout && forPlayer.CurrentBlockLayout->m_DealtByScript;
    const bool isDeferred = forPlayer.FormationTimer > 0;
    // Called for a waiting formation as well, so that one that does not fit is refused now and not
    // when the timer ends.
    if (!placed->SpawnBlocks(&cell, forPlayer.PlayerIndex(), isDeferred))
        return Refuse(CannotPlaceHere, Above(cell));
    if (isDeferred)
        m_deferredBlocks = std::move(placed);
    return true;
}

bool GameInputManager::CanPlaceBlocksInCell(const Player& forPlayer, const BoardCell* cell,
                                            const BlockLayout& layout) const {
    // Leaves out the timer and shows no popup, so it can be asked without side effects before
    // anything is dropped.
    return cell && !ForceNoBlockSpawn(*cell, layout) && layout.CanPlaceAt(cell, forPlayer.PlayerIndex());
}

bool GameInputManager::IsBanned(GameBoard::CellCoord coord) const {
    // The exceptions matter only while the ban is on; without it no cell is banned.
    return ForceNoPlacement && std::ranges::count(ForceNoPlacementExceptions, coord) == 0;
}

bool GameInputManager::ForceNoUnitSpawn(Vector3 position) const {
    return IsBanned(GameBoard::Instance()->GetCellCoordForPosition(FixVector3::FromVector3(position)));
}

// The pivot square of the layout lies on the given cell. For a cell at 3, 4, the square one to the
// right of the pivot is checked at 4, 4. Squares with a negative value are empty and skipped, and
// one banned square is enough to refuse the whole formation.
bool GameInputManager::ForceNoBlockSpawn(const BoardCell& cell, const BlockLayout& layout) const {
    for (int z = 0; z < BlockLayout::Size; ++z)
        for (int x = 0; x < BlockLayout::Size; ++x)
            if (layout.At(x, z) >= 0 &&
                IsBanned({cell.m_CellX + x - BlockLayout::Pivot, cell.m_CellZ + z - BlockLayout::Pivot}))
                return true;
    return false;
}

void GameInputManager::AddPlacementException(GameBoard::CellCoord coord) {
    // Adding the same cell twice leaves a single entry, so callers may repeat themselves.
    if (std::ranges::count(ForceNoPlacementExceptions, coord) == 0)
        ForceNoPlacementExceptions.push_back(coord);
}

void GameInputManager::AddplacementExceptions(std::span<const GameBoard::CellCoord> coords) {
    for (const GameBoard::CellCoord coord : coords)
        AddPlacementException(coord);
}

void GameInputManager::OnCardSelected(int playerIndex, UserCommandSelectCard::SelectedCard selected) {
    // The event carries a player index, and a choice that is not the local player's must not
    // change the shading on this screen.
    if (!BaseDeployButton::IsLocal(playerIndex))
        return;
    const Deck::Card* card = BaseDeployButton::CardInSlot(selected.m_CardSlot);
    const UnitPlacementOptions* options = card ? &card->Details()->PlacementOptions() : nullptr;
    const bool isFormation = selected.m_CardSlot == BaseDeployButton::BrickCardSlot;
    m_Shadings->SetLocalRotation(BoardPointing::LocalSide());
    // A formation shades the opponent's area only, and a unit card shades each side that it may
    // not be placed on. An empty selection, such as the one Dock sends when the game ends, clears
    // both.
    ActivateSceneObject(m_CannotCastAreaOpponent, options ? !options->m_CanPlaceOnEnemySide : isFormation);
    ActivateSceneObject(m_CannotCastAreaPlayer, options && !options->m_CanPlaceOnOwnSide);
}

} // namespace Stonefray
