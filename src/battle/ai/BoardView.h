#pragma once

// What the computer opponent knows of the board: its units, two rankings of the lanes, and the questions that the card
// scripts ask. Nothing here changes the world, so floats are harmless.
//
// Several walks stop one row short, or count rows from player 0's side whoever asks. The personas are tuned to that,
// and the computer always plays as player 1.

#include "battle/sim/board/GameBoard.h"

#include <array>

namespace Stonefray {

class fgRandom;

class BoardView {
public:
    struct LaneWeight {
        int m_Lane = 0;
        float m_Weight = 0;
        /// In the threat table: the enemy in this lane who is nearest to our wall.
        Ref<Unit> m_NearestUnit;
    };
    /// Best lane first, with a weight of 1.
    using LaneTable = std::array<LaneWeight, 10>;

    /// Rows from `start` towards `end`, which is left out.
    struct RowWalk {
        int start = 0;
        int end = 0;

        int Step() const { return end >= start ? 1 : -1; }
        /// The rows from the given number of steps on.
        std::vector<int> Rows(int skipped = 0) const;
    };
    struct LaneOccupancy {
        int lane = 0, units = 0, blocks = 0;
    };
    struct LaneScore {
        int lane = -1, score = 0;
    };
    struct CellTargetInfo {
        int cellX = 0, cellZ = 0, targetCount = 0;
    };

    BoardView(GameBoard& board, int playerIndex) : m_Board(&board), m_PlayerIndex(playerIndex) {}

    /// Looks at the board again. Lanes that are much alike are ranked by chance.
    void RefreshBoardView(Fixed64 deckAverageAttack, fgRandom& random);

    const GameBoard& Board() const { return *m_Board; }
    int PlayerIndex() const { return m_PlayerIndex; }
    int GetEnemyPlayerIndex() const { return m_PlayerIndex == 0 ? 1 : 0; }
    const std::vector<Ref<Unit>>& AllUnits() const { return m_AllUnits; }
    int NumLiveUnits() const { return m_NumLiveUnits; }
    /// Where enemies are close to our wall with little in their way.
    const LaneTable& LaneThreat() const { return m_LaneThreat; }
    /// Where the enemy's half is least defended.
    const LaneTable& LaneAttackPriority() const { return m_LaneAttackPriority; }
    bool IsLaneThreatened(int lane) const;

    RowWalk GetPlayerRows() const { return RowsOf(m_PlayerIndex); }
    RowWalk GetEnemyRows() const { return RowsOf(GetEnemyPlayerIndex()); }
    std::vector<int> RowsInFrontOf(const Unit& unit) const;
    int FrontLineRow() const { return Board().TotalRows() / 2 - Board().NoMansDepth() / 2; }
    int HomeRow() const { return GetPlayerRows().start; }
    int EnemyWallRow() const { return GetEnemyRows().start; }

    bool IsOwn(const Unit& unit) const;
    /// The living unit of that side which is nearest to our wall.
    Unit* GetNearestUnit(int lane, int ownerPlayerIndex) const;
    /// Of both sides.
    int NumUnitsOnLane(int lane) const;
    /// Only those that can hurt a wall.
    int NumUnitsOnLane(int lane, int ownerPlayerIndex) const;
    int NumEnemiesOnLane(int lane) const { return NumUnitsOnLane(lane, GetEnemyPlayerIndex()); }
    int NumEnemyBlocksOnLane(int lane) const;
    float DistanceToWall(const Unit& unit) const;
    int DistanceToEnemyWall(const Unit& unit) const;

    /// Moves a lane in from the edge, for a card that also covers its neighbours.
    int AvoidClippingEdgesOfBoard(int proposedLane) const;
    int RandomCellBehind(const Unit& unit, fgRandom& random) const;
    /// The first lane with no unit and no enemy block, or else the last lane.
    LaneOccupancy GetLeastLaneOccupancy() const;
    /// The lane in which blocks and gaps alternate most.
    LaneScore GetMostPerforatedEnemyLane() const;
    /// The square in which an area effect would hit most, counting costly units far higher.
    CellTargetInfo GetBestRadiusOfEnemyTargets(int radius) const { return BestSquare(radius, false); }
    CellTargetInfo GetBestRadiusOfEnemyUnits(int radius) const { return BestSquare(radius, true); }
    int GaugeValueOfProximity(const Unit& unit) const;

private:
    RowWalk RowsOf(int playerIndex) const;
    float RowZ(int row) const;
    LaneWeight GetThreatOnLane(int lane) const;
    float GetAttackLanePriority(int lane, Fixed64 deckAverageAttack) const;
    int PerforationOf(int lane) const;
    CellTargetInfo BestSquare(int radius, bool unitsOnly) const;
    int AddTargets(int score, const BoardCell& cell, bool unitsOnly) const;

    Ref<GameBoard> m_Board;
    int m_PlayerIndex;
    std::vector<Ref<Unit>> m_AllUnits;
    int m_NumLiveUnits = 0;
    LaneTable m_LaneThreat, m_LaneAttackPriority;
};

} // namespace Stonefray
