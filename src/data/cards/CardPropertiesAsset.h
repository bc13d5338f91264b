#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Named.h"

namespace Stonefray {

class BaseAICardScript;
class Sprite;

/// Where a card may be placed.
struct UnitPlacementOptions {
    /// The margins of the allowed area, in cells.
    struct PlacementBorders {
        int Left = 0, Right = 0, Top = 0, Bottom = 0;
        DESCRIBE_RECORD(PlacementBorders, Left, Right, Top, Bottom);
    };

    bool m_CanPlaceOnOwnSide = true;
    bool m_CanPlaceOnEnemySide = false;
    bool m_TwoLanePlacement = false;
    bool m_PlaceInHorzCentreOnly = false;
    bool m_PutPlacementIndicatorOnTopOfBlocks = true;
    bool m_IgnoreUnitQueue = false;
    bool m_CanPlaceOnBlocks = true;
    bool m_CanPlaceOnCellWithoutBlock = true;
    bool m_ShowLaneIndicators = true;
    PlacementBorders m_Borders;

    DESCRIBE_RECORD(UnitPlacementOptions, m_CanPlaceOnOwnSide, m_CanPlaceOnEnemySide, m_TwoLanePlacement,
                    m_PlaceInHorzCentreOnly, m_PutPlacementIndicatorOnTopOfBlocks, m_IgnoreUnitQueue,
                    m_CanPlaceOnBlocks, m_CanPlaceOnCellWithoutBlock, m_ShowLaneIndicators, m_Borders);
};

/// What a card has besides its numbers: the resource "Cards/<id>/CardProperties".
class CardPropertiesAsset : public Asset {
public:
    using UnitPlacementOptions = Stonefray::UnitPlacementOptions;

    std::string m_ReferenceName;
    bool m_CanGoInDeck = true;
    Ref<BaseAICardScript> m_AIScript;
    /// Unless this is set, the card's picture is the sprite "Cards/<id>".
    Named<Sprite> m_CardSprite;
    UnitPlacementOptions m_PlacementOptions;

    DESCRIBE(CardPropertiesAsset, Asset, m_ReferenceName, m_CanGoInDeck, m_AIScript, m_CardSprite, m_PlacementOptions);
};

} // namespace Stonefray
