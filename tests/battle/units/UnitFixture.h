#pragma once

#include "battle/units/UnitBehaviour.h"
#include "battle/units/blocks/Block.h"
#include "data/constants/Cards.h"
#include "support/MatchTest.h"
#include "support/ShippedCards.h"

namespace Stonefray {

/// A running battle, once for each side. Rows count from the wall of the side under test: its own are 1 to 5, no-man's
/// land is 6 and 7, and the enemy's wall is 13.
class UnitFixture : public MatchTest, public testing::WithParamInterface<int> {
public:
    using State = UnitBehaviour::UnitState;
    /// The cards by the names that players read.
    static int Card(std::string_view name) { return ShippedCards::Named(name); }
    const int Imp = Card("Hopper Imp"), Tinker = Card("Tinker"), Pete = Card("Powder Pete"),
              Sister = Card("Lantern Sister"), Sage = Card("Storm Sage"), Dodo = Card("Mother Dodo"),
              Fox = Card("Shade Fox"), Fog = Card("Thick Fog");
    static constexpr int Timber = Constants::NormalBlockId;
    static constexpr int DropInFrames = 15;

    void SetUp() override {
        MatchTest::SetUp();
        Begin();
    }

    static int Us() { return GetParam(); }
    static int Them() { return 1 - GetParam(); }
    static int Row(int row) { return Us() == 0 ? row : Board().TotalRows() - 1 - row; }
    static BoardCell& Cell(int lane, int row) { return *Board().GetCell(lane, Row(row)); }
    static int LaneOf(const UnitBehaviour& unit) { return Board().GetCellCoordForPosition(unit.Position()).m_CellX; }
    static int RowOf(const UnitBehaviour& unit) {
        return Row(Board().GetCellCoordForPosition(unit.Position()).m_CellZ);
    }
    static Fixed64 Wounds(const HealthComponent& health) { return health.MaxHitPoints - health.HitPoints; }
    static Fixed64 Wounds(const UnitBehaviour& unit) { return Wounds(*unit.Health); }

    /// Each of these runs the frame in which the object arrives.
    Ref<UnitBehaviour> Place(int side, int card, int lane, int row) {
        Scripted(UserCommandSpawnUnit(side, card, 1, lane, Row(row))).Execute();
        RunFrames(1);
        return Sim().Units().empty() ? nullptr : Sim().Units().back();
    }
    Ref<Block> Build(int side, int lane, int row) {
        Scripted(UserCommandSpawnBlock(side, Timber, 1, lane, Row(row))).Execute();
        RunFrames(1);
        return Cell(lane, row).m_Block;
    }
    /// A very sturdy unit that neither moves nor fights. This waits for it to land.
    Ref<UnitBehaviour> Dummy(int side, int lane, int row) {
        const Ref<UnitBehaviour> unit = Place(side, Imp, lane, row);
        unit->Unit->m_MoveSpeed = 0;
        unit->Health->HitPoints = unit->Health->MaxHitPoints = 10'000;
        RunFrames(DropInFrames);
        Fixed64 frozenFor;
        unit->Freeze(true, 1000, frozenFor);
        return unit;
    }

    /// The number of frames until it holds. Fails the test after 30 s.
    int Await(const std::function<bool()>& condition) {
        for (int frames = 0; frames < 30 * Simulation::SimulationRateHtz; ++frames) {
            if (condition())
                return frames;
            RunFrames(1);
        }
        ADD_FAILURE() << "it never happened";
        return -1;
    }
    int Await(Ref<UnitBehaviour> unit, State state) {
        return Await([&] { return unit->State() == state; });
    }
};

} // namespace Stonefray
