#pragma once

#include "battle/view/input/ICardPlacementIndicator.h"

namespace Stonefray {

class SoundCue;

/// Shows a dragged unit or spell on the cell where it would land.
class UnitPlaceIndictor : public ICardPlacementIndicator {
public:
    /// The tutorial's choice for the next placement.
    static inline thread_local int ForcePositionCellX = NotForced, ForcePositionCellZ = NotForced;

    /// A grey likeness of the card, which never joins the simulation.
    static GameObject* MakePreviewObject(const Deck::Card& deckCard, GameObject* parent);

    static void ClearForcedCell() { ForcePositionCellX = ForcePositionCellZ = NotForced; }
    void OnDestroy() override { ClearForcedCell(); }

    void Init(Vector2 atScreenPos, Player& forPlayer, const Deck::Card* forCard, int fromCardSlot) override;
    void UpdatePosition(Vector2 screenPos) override;
    bool Place() override;
    void Cancel() override;

private:
    /// Turned to the local player's side.
    Ref<GameObject> m_OffsetTransform;
    Ref<GameObject> m_LaneIndicatorRoot;
    Ref<SoundCue> m_PlacementSound;

    std::optional<Deck::Card> m_DeckCard;
    Ref<GameObject> m_PreviewObject;
    int m_FromCardSlot = 0;

    DESCRIBE(UnitPlaceIndictor, ICardPlacementIndicator, m_OffsetTransform, m_LaneIndicatorRoot, m_PlacementSound);
};

} // namespace Stonefray
