/*
 * Carries the preview of a dragged card from Init through UpdatePosition to Place or Cancel. Init
 * builds a desaturated copy of the card's template, and UpdatePosition moves the indicator to a
 * cell that fits the card's placement options. Place reads the cell back from the indicator's
 * position, not from the pointer, so the card goes where the indicator last stood. Place also ends
 * in Cancel, which hides the indicator and destroys a preview that it still holds.
 */
#include "battle/view/input/UnitPlaceIndictor.h"

#include "audio/SoundCue.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/units/UnitBehaviour.h"
#include "battle/view/input/BoardPointing.h"
#include "battle/view/input/GameInputManager.h"
#include "battle/view/input/ShortfallLabels.h"
#include "data/GlobalConfig.h"
#include "engine/render/models/ModelRenderer.h"
#include "foundation/SceneObjects.h"

namespace Stonefray {
namespace {

/// Just enough to stand in the next lane, where a wide card that is dropped on an outer one spawns.
constexpr float TwoLaneShift = 0.88f;

// Clamps just when exactly one side is allowed: own side alone gives ClampToPlayerSide, enemy side
// alone ClampToEnemySide. Both or neither give NoClamp. The debug setting counts as permission for
// the enemy side.
GameBoard::PositionClampType ClampFor(const UnitPlacementOptions& options) {
    using enum GameBoard::PositionClampType;
    const bool onEnemySide = options.m_CanPlaceOnEnemySide || GlobalConfig::Debug::AllowPlacingEnemyUnits();
    if (onEnemySide == options.m_CanPlaceOnOwnSide)
        return NoClamp;
    return onEnemySide ? ClampToEnemySide : ClampToPlayerSide;
}

Vector3 PreviewPosition(const BoardCell& cell, const UnitPlacementOptions& options) {
    const GameBoard& board = *GameBoard::Instance();
    Vector3 position = cell.Owner().Position();
    if (options.m_PlaceInHorzCentreOnly)
        position.x = board.Owner().Position().x;
    // The shift goes inward from either edge: x grows by 0.88 in lane 0 and shrinks by 0.88 in the
    // last lane.
    if (options.m_TwoLanePlacement && cell.m_CellX == 0)
        position.x += TwoLaneShift;
    if (options.m_TwoLanePlacement && cell.m_CellX == board.NumLanes() - 1)
        position.x -= TwoLaneShift;
    return position;
}

/// A card without a preview of its own lends its battle template, which must be told whose it is to get its looks.
void SetUpLooks(GameObject& preview, const Deck::Card& card) {
    const int local = GameManager::s_LocalPlayerIndex;
    if (auto* unit = preview.GetComponent<Unit>())
        unit->Init(0, 0, local, card);
    for (TeamComponent* team : preview.GetComponentsInChildren<TeamComponent>())
        team->SetOwnerPlayerIndex(local);
    if (auto* details = preview.GetComponentInChildren<CardDetailsComponent>())
        details->m_Card = card;
    preview.SetLocalPosition({});
    preview.SetLocalRotation(BoardPointing::LocalSide());

    // From here on the preview is moved through its ordinary transform, by UpdatePosition.
    if (auto* transform = preview.GetComponent<FixedTransform>())
        transform->SetEnabled(false);
    for (ISimulatedObject* part : preview.GetComponentsInChildren<ISimulatedObject>())
        part->SimAwake();
    if (auto* behaviour = preview.GetComponent<UnitBehaviour>())
        behaviour->SetEnabled(false);
}

} // namespace

// The caller owns the result, which is null if nothing was instantiated.
GameObject* UnitPlaceIndictor::MakePreviewObject(const Deck::Card& deckCard, GameObject* parent) {
    GameObject* preview = Instantiate(GlobalConfig::Instance()->CardPreviewTemplate(deckCard.CardId()), parent);
    if (!preview)
        return nullptr;
    // A search by the template's own layer or tag shouldn't find the preview.
    preview->SetLayer(0);
    preview->SetTag("Untagged");
    SetUpLooks(*preview, deckCard);
    ModelRenderer::SetAll(*preview, &Renderer::m_Desaturate, 1);
    return preview;
}

void UnitPlaceIndictor::Init(Vector2 atScreenPos, Player& forPlayer, const Deck::Card* forCard, int fromCardSlot) {
    Owner().SetActive(true);
    m_DeckCard = *forCard;
    m_Player = &forPlayer;
    m_FromCardSlot = fromCardSlot;
    if (m_OffsetTransform)
        m_OffsetTransform->SetLocalRotation(BoardPointing::LocalSide());
    ActivateSceneObject(m_LaneIndicatorRoot, forCard->Details()->PlacementOptions().m_ShowLaneIndicators);
    if (auto* cost = GetComponentInChildren<CostIndicator>())
        cost->Init(&forPlayer, *forCard);
    // A preview is still held here if neither Place nor Cancel ended the last drag; without this,
    // it would stay under the indicator beside the new one.
    SafeDestroy(m_PreviewObject);
    m_PreviewObject = MakePreviewObject(*forCard, &Owner());
    // Comes last, because it reads m_DeckCard and shows, hides and raises the preview just made.
    UpdatePosition(atScreenPos);
}

void UnitPlaceIndictor::UpdatePosition(Vector2 screenPos) {
    const std::optional<Vector3> point = BoardPointing::PointUnder(screenPos, m_Offset);
    // The indicator keeps its last position, and a Place that follows would use that.
    if (!point)
        return Log::Warning("UnitPlaceIndicator went off InputPlane");
    const UnitPlacementOptions& options = m_DeckCard->Details()->PlacementOptions();
    const BoardCell* cell = GameBoard::Instance()->GetClampPositionCell(
        FixVector3::FromVector3(*point), ClampFor(options), GameManager::s_LocalPlayerIndex != 0, options.m_Borders);
    // A cell that forbids units hides the preview, yet the indicator still moves there. With no
    // cell at all the preview is hidden too, but the indicator stays put.
    ActivateSceneObject(m_PreviewObject, cell && !cell->HasAttribute(BoardCell::Attributes::DisablePlacingUnits));
    if (!cell)
        return;

    Owner().SetPosition(PreviewPosition(*cell, options));
    const std::optional<float> height = options.m_PutPlacementIndicatorOnTopOfBlocks
                                            ? BoardPointing::SurfaceHeight(cell->Owner().Position())
                                            : std::nullopt;
    // Raises just the preview; the indicator itself stays at the height of the cell.
    if (m_PreviewObject)
        m_PreviewObject->SetLocalPosition({0, height.value_or(0), 0});
}

bool UnitPlaceIndictor::Place() {
    const GameBoard& board = *GameBoard::Instance();
    // The inward shift takes effect here: a two-lane card shown for lane 0 stands in lane 1 and is
    // placed there.
    const auto [lane, row] = board.GetCellCoordForPosition(FixVector3::FromVector3(Owner().Position()));
    // Forced coordinates are used up by this call, even if the placement then fails.
    const BoardCell* cell = board.GetCell(TakeForced(ForcePositionCellX, lane), TakeForced(ForcePositionCellZ, row));
    const bool isPlaced =
        cell && GameInputManager::Instance()->TryPlaceUnit(m_Player, cell->Owner().Position(), &*m_DeckCard,
                                                           m_PreviewObject, m_FromCardSlot);
    if (isPlaced) {
        PlaySound(m_PlacementSound, cell->Owner().Position());
        // The placed card's side has the object now, so it must be let go before Cancel, which
        // would destroy it. After a refusal it is still held, and Cancel removes it.
        m_PreviewObject = nullptr;
    }
    Cancel();
    return isPlaced;
}

void UnitPlaceIndictor::Cancel() {
    Owner().SetActive(false);
    SafeDestroy(m_PreviewObject);
}

} // namespace Stonefray
