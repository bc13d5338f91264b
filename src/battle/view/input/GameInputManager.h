#pragma once

// The one place where a finished placement of the local player becomes a move. It applies the rules, says why it
// refuses, marks the spot and adds the commands. A card or formation that is played a moment too early is held here
// until it can be paid for.

#include "battle/sim/board/GameBoard.h"
#include "battle/sim/commands/InstantCommands.h"
#include "battle/units/blocks/BlockLayout.h"

#include <span>

namespace Stonefray {

class BlockPlaceIndictor;
class GenericIndicatorBehaviour;
class Player;
class SpendManaIndicatorBehaviour;
class UnitDeployMarker;
class UnitPlaceIndictor;

class GameInputManager : public Component, public IBlockMarkers {
public:
    Ref<GameObject> m_UnitDeployMarker;
    /// Hangs under the marker of each block that is on its way.
    Ref<GameObject> m_BlockMarkerPreview;
    Ref<UnitPlaceIndictor> UnitPlaceIndicator;
    Ref<BlockPlaceIndictor> BlockPlaceIndicator;
    /// How many seconds too early something may be played.
    Fixed64 DeferredSpawnGracePeriod = 1;

    /// The tutorial's ban: nothing may be placed except on the listed cells.
    bool ForceNoPlacement = false;
    std::vector<GameBoard::CellCoord> ForceNoPlacementExceptions;

    /// The markers of this device's units that are waiting for their spawn.
    std::vector<Ref<UnitDeployMarker>> DeployMarkers;

    /// None outside a battle.
    static Ref<GameInputManager> Instance() { return s_Instance; }

    void Awake() override;
    void Update() override;
    void Validate(Lint& lint) const override;
    IBlockMarker* MakeBlockMarker(const BoardCell& cell, bool showClock) override;

    /// True if the card was played or is now waiting for its mana; its marker then owns the preview.
    bool TryPlaceUnit(const Player* forPlayer, Vector3 position, const Deck::Card* deckCard, GameObject* previewObject,
                      int playingFromCardSlot);
    /// True if the formation was placed or is now waiting for its timer.
    bool TryPlaceBlocks(const Player& forPlayer, BoardCell& cell, const BlockLayout& layout);
    bool CanPlaceBlocksInCell(const Player& forPlayer, const BoardCell* cell, const BlockLayout& layout) const;

    bool ForceNoUnitSpawn(Vector3 position) const;
    bool ForceNoBlockSpawn(const BoardCell& cell, const BlockLayout& layout) const;
    void AddPlacementException(GameBoard::CellCoord coord);
    void AddplacementExceptions(std::span<const GameBoard::CellCoord> coords);

private:
    struct DeferredUnit {
        Ref<UnitDeployMarker> Marker;
        Deck::Card Card;
        Ref<BoardCell> Cell;
        int CardSlot;
    };

    static inline thread_local Ref<GameInputManager> s_Instance;

    bool IsBanned(GameBoard::CellCoord coord) const;
    bool CanSoonAfford(const Player& player, const Deck::Card& card) const;
    UnitDeployMarker& AddMarker(Vector3 position, GameObject* previewObject, bool snapPreview);
    void RemoveMarker(int markerId, float delay);
    void SpawnUnit(const Deck::Card& card, const BoardCell& cell, Vector3 position, int markerId, int cardSlot);
    void SpawnDeferredUnit();
    void OnCardSelected(int playerIndex, UserCommandSelectCard::SelectedCard selected);

    Ref<GameObject> m_CannotCastAreaPlayer, m_CannotCastAreaOpponent;
    /// The parent of those two, which is turned to the local player's side.
    Ref<GameObject> m_Shadings;
    Ref<GenericIndicatorBehaviour> NotEnoughMana, TooSoonToPlace, CannotPlaceHere;
    Ref<SpendManaIndicatorBehaviour> SpendMana;

    std::optional<DeferredUnit> m_deferredUnit;
    std::shared_ptr<BlockLayout> m_deferredBlocks;

    DESCRIBE(GameInputManager, Component, m_UnitDeployMarker, m_BlockMarkerPreview, UnitPlaceIndicator,
             BlockPlaceIndicator, DeferredSpawnGracePeriod, m_CannotCastAreaPlayer, m_CannotCastAreaOpponent,
             m_Shadings, NotEnoughMana, TooSoonToPlace, CannotPlaceHere, SpendMana);
};

} // namespace Stonefray
