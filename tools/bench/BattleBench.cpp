#include "battle/sim/Simulation.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitBehaviour.h"
#include "battle/units/combat/HealthComponent.h"
#include "bench/BenchEngine.h"
#include "devtools/HeadlessMatch.h"
#include "engine/render/Frame.h"

namespace Stonefray {
namespace {

// The figures that walk and stay as many as were placed: the rolling log would be gone at the far wall within seconds,
// the cannon is no figure, and the bomber, the dodo and the fox change the count as the frames go by.
constexpr std::array Figures{1001, 1002, 1005, 1007};
// The blocks that keep to their cells and their types; the egg, the surprise box and the rampart change what stands on
// the board as the frames go by.
constexpr std::array Blocks{1500, 1501, 1502, 1503, 1504, 1506, 1507, 1508, 1510, 1511, 1513, 1514};

/// Rows count from the side's own wall, as each player sees the board.
int RowOf(int side, int row) {
    return side == 0 ? row : GameBoard::Instance()->TotalRows() - 1 - row;
}

/// Each side gets twenty blocks of those types, in rows one short of complete so that they keep their looks, and
/// fifteen figures in front of them that hold their ground and fight whatever comes in reach.
void Armies(HeadlessMatch& match) {
    const int lanes = GameBoard::Instance()->NumLanes();
    for (int side : {0, 1}) {
        for (int i = 0; i < 20; ++i)
            Scripted(UserCommandSpawnBlock(side, Blocks[(i + side * 5) % Blocks.size()], 1, i % (lanes - 1),
                                           RowOf(side, 1 + i / (lanes - 1))))
                .Execute();
        for (int i = 0; i < 15; ++i)
            Scripted(UserCommandSpawnUnit(side, Figures[(i + side * 3) % Figures.size()], 1, i % lanes,
                                          RowOf(side, 4 + i / lanes)))
                .Execute();
    }
    // Spared from the first frame, and held once they have dropped in and taken their speed.
    const auto settle = [] {
        for (const Ref<UnitBehaviour>& unit : GameManager::Sim()->Units()) {
            unit->Unit->m_MoveSpeed = 0;
            unit->Health->HitPoints = unit->Health->MaxHitPoints = 1'000'000;
        }
    };
    match.RunFrames(1);
    settle();
    match.RunFrames(20);
    settle();
    match.RunFrames(30);
}

/// One frame of the battle with 30 figures and 40 blocks, as the player's device does it, up to the graphics driver:
/// the game's step and every pass built and counted, but nothing drawn.
void BattleFrame(benchmark::State& state) {
    BenchEngine engine;
    HeadlessMatch match(engine.TheEngine(), {});
    while (!GameManager::Instance()->IsGamePlaying())
        match.RunFrames(1);
    Armies(match);
    Frame frame;
    for (auto _ : state) {
        engine.Step();
        frame.Build();
    }
    int blocks = 0;
    for (int lane = 0; lane < GameBoard::Instance()->NumLanes(); ++lane)
        for (int row = 0; row < GameBoard::Instance()->TotalRows(); ++row)
            blocks += GameBoard::Instance()->GetCell(lane, row)->m_Block ? 1 : 0;
    state.counters["units"] = static_cast<double>(GameManager::Sim()->Units().size());
    state.counters["blocks"] = blocks;
    state.counters["draw calls"] = frame.Counts().drawCalls;
    state.counters["triangles"] = frame.Counts().triangles;
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Stonefray
