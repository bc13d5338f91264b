#include "app/GameTypes.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/ReplayCheck.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/sim/turns/SerialisableState.h"
#include "battle/units/UnitBehaviour.h"
#include "battle/units/blocks/Block.h"
#include "data/GlobalConfig.h"
#include "devtools/HeadlessMatch.h"
#include "devtools/RandomPlay.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Scenes.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <ctime>
#include <new>

namespace {

std::atomic<std::int64_t> s_Allocations{0};

} // namespace

#if defined(__GNUC__) && !defined(__clang__)
// GCC inlines the delete below into code that it takes to have used its own new, and calls the pair mismatched.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// Counts every allocation of the process, so that a benchmark can tell how many a frame makes.
void* operator new(std::size_t size) {
    s_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Stonefray {
namespace {

constexpr int Imp = 1001, Dodo = 1008, Timber = 1500;

/// The real battle, headless and running, under rules changed for the benchmark.
class BenchMatch {
public:
    using Rules = std::function<void(GameModeSections::Game&)>;

    BenchMatch(const MatchSetup& setup, const Rules& rules) {
        RegisterGameTypes();
        rules(GlobalConfig::WithShippedTables().GetGameMode(setup.gameMode)->features.game.value());
        m_Match.emplace(m_Engine, setup);
        while (!GameManager::Instance()->IsGamePlaying())
            m_Match->RunFrames(1);
    }

    HeadlessMatch& Match() { return *m_Match; }
    Engine& TheEngine() { return m_Engine; }

private:
    ScratchFolder m_DataFolder;
    Engine m_Engine{{.dataFolder = m_DataFolder.Path(), .seed = 1}};
    std::optional<HeadlessMatch> m_Match;
};

/// Both sides' own rows, counted from their walls.
int RowOf(int side, int row) {
    return side == 0 ? row : GameBoard::Instance()->TotalRows() - 1 - row;
}

/// A battle in full swing that nobody can win: rows of blocks on both sides, and units of both sides fighting one
/// another in no-man's land or the blocks beyond, all too sturdy to fall. Its size is the units and blocks together,
/// three units to four blocks.
void SimFrame(benchmark::State& state) {
    BenchMatch bench({}, [](GameModeSections::Game& rules) { rules.game_time = 100'000; });
    const int size = static_cast<int>(state.range());
    const int blocksPerSide = size * 4 / 7 / 2, unitsPerSide = size * 3 / 7 / 2;
    const GameBoard& board = *GameBoard::Instance();
    const int lanes = board.NumLanes();
    for (int side : {0, 1}) {
        for (int i = 0; i < blocksPerSide; ++i)
            Scripted(UserCommandSpawnBlock(side, Timber, 1, i % lanes, RowOf(side, 1 + i / lanes))).Execute();
        for (int i = 0; i < unitsPerSide; ++i)
            Scripted(UserCommandSpawnUnit(side, i % 3 == 2 ? Dodo : Imp, 1, i % lanes, RowOf(side, 5))).Execute();
    }
    bench.Match().RunFrames(1);
    for (const Ref<UnitBehaviour>& unit : GameManager::Sim()->Units()) {
        unit->Unit->m_Duration = 0;
        unit->Health->HitPoints = unit->Health->MaxHitPoints = 1'000'000;
    }
    for (Block* block : Scenes::FindAll<Block>())
        block->Health->HitPoints = block->Health->MaxHitPoints = 1'000'000;
    // Long enough for every unit to reach its fight and for the eggs to be laid.
    bench.Match().RunFrames(20 * Simulation::SimulationRateHtz);

    // Hits come with effects, which are spawned, and go; a frame without any should allocate nothing.
    struct Churn : Object {
        int events = 0;
    } churn;
    GameManager::Sim()->OnObjectAdded().Add(&churn, [&churn](ISimulatedObject&) { ++churn.events; });
    GameManager::Sim()->OnObjectDestroyed().Add(&churn, [&churn](ISimulatedObject&) { ++churn.events; });
    // The simulation alone, as the match's fixed update drives it, without the views that the engine updates too.
    Simulation& simulation = *GameManager::Sim();
    const GameObject& effects = *GameManager::Instance()->m_DynamicObjectsRoot;
    const int firstFrame = simulation.LocalSimulationFrame();
    std::int64_t quietFrames = 0, quietAllocations = 0, ticks = 0;
    for (auto _ : state) {
        const std::int64_t allocationsBefore = s_Allocations.load(std::memory_order_relaxed);
        const int eventsBefore = churn.events;
        const size_t effectsBefore = effects.Children().size();
        simulation.Tick(true, 1.0f / Simulation::SimulationRateHtz);
        ++ticks;
        if (churn.events == eventsBefore && effects.Children().size() == effectsBefore) {
            ++quietFrames;
            quietAllocations += s_Allocations.load(std::memory_order_relaxed) - allocationsBefore;
        }
    }
    state.counters["frames/tick"] =
        static_cast<double>(simulation.LocalSimulationFrame() - firstFrame) / static_cast<double>(ticks);
    state.counters["quiet"] = static_cast<double>(quietFrames) / static_cast<double>(ticks);
    state.counters["allocations/quiet"] =
        quietFrames ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0;
    state.counters["units"] = static_cast<double>(GameManager::Sim()->Units().size());
    state.counters["blocks"] = static_cast<double>(Scenes::FindAll<Block>().size());
    if (std::ssize(GameManager::Sim()->Units()) != unitsPerSide * 2)
        state.SkipWithError("a unit fell");
}
BENCHMARK(SimFrame)->Arg(70)->Arg(140)->Unit(benchmark::kMicrosecond);

/// Counts the allocations of the frames in which nothing is spawned, nothing goes and nothing comes up on the screen:
/// from one frame's end to the next, which takes in the turn's commands and the checksum. What a frame spawns is
/// registered at the start of the next, so a frame is only known to be quiet once the next has begun. The match's
/// own moments, such as its start or a warning of the clock, bring up banners with their sounds and animations.
class QuietFrames : public Object {
public:
    QuietFrames() {
        Simulation& simulation = *GameManager::Sim();
        simulation.OnObjectAdded().Add(this, [this](ISimulatedObject&) { m_Added = true; });
        simulation.OnObjectDestroyed().Add(this, [this](ISimulatedObject&) { m_Churned = true; });
        simulation.OnSimulateFrame.Add(this, &QuietFrames::OnFrame);
        // A unit that reaches the wall is gone, much as if it had died.
        GameManager::OnPlayerTakeDamage.Add(this, [this](Player&, Player&, int) { m_Churned = true; });
        GameManager::Instance()->OnGameStateChanged.Add(this, [this](GameManager::GameState) { m_Churned = true; });
        for (const TweenAnimation* animation : Scenes::FindAll<TweenAnimation>(Search::IncludeInactive))
            m_Animated.emplace_back(&animation->Owner(), animation->Owner().IsActive());
    }

    std::int64_t Quiet() const { return m_Quiet; }
    std::int64_t Allocations() const { return m_Allocations; }
    /// Quiet frames that allocated at all.
    std::int64_t Allocating() const { return m_Allocating; }

private:
    void OnFrame(const SimulationTick&) {
        const std::int64_t allocations = s_Allocations.load(std::memory_order_relaxed) - m_AllocationsBefore;
        const size_t effects = GameManager::Instance()->m_DynamicObjectsRoot->Children().size();
        for (auto& [object, shown] : m_Animated)
            if (object && std::exchange(shown, object->IsActive()) != object->IsActive())
                m_Churned = true;
        if (m_LastQuiet && !m_Added) {
            ++m_Quiet;
            m_Allocations += m_LastAllocations;
            m_Allocating += m_LastAllocations != 0;
        }
        m_LastQuiet = m_Started && !m_Added && !m_Churned && effects == m_Effects;
        m_LastAllocations = allocations;
        m_Started = true;
        m_Added = m_Churned = false;
        m_Effects = effects;
        // What the counting itself allocated is left out.
        m_AllocationsBefore = s_Allocations.load(std::memory_order_relaxed);
    }

    /// The animated objects of the screen, and whether each was showing.
    std::vector<std::pair<Ref<GameObject>, bool>> m_Animated;
    bool m_Started = false, m_Added = false, m_Churned = false, m_LastQuiet = false;
    size_t m_Effects = 0;
    std::int64_t m_AllocationsBefore = 0, m_LastAllocations = 0, m_Quiet = 0, m_Allocations = 0, m_Allocating = 0;
};

/// Resuming a match three minutes in, which runs all its turns again in one tick. Both sides play at random. It also
/// counts what its quiet frames allocate, which should be nothing.
void CatchUp(benchmark::State& state) {
    constexpr int RecordedFrames = 180 * Simulation::SimulationRateHtz;
    const MatchSetup setup;
    // Walls that last the whole match, however it goes.
    const BenchMatch::Rules rules = [](GameModeSections::Game& rules) { rules.hearts_start = rules.hearts_max = 1000; };
    std::optional<SerialisableState> record;
    {
        BenchMatch bench(setup, rules);
        const RandomPlay first(0, 1), second(1, 2);
        while (GameManager::Sim()->LocalSimulationFrame() < RecordedFrames && GameManager::Instance()->IsGamePlaying())
            bench.Match().RunFrames(1);
        record = GameManager::Instance()->CaptureState();
        state.counters["frames"] = GameManager::Sim()->LocalSimulationFrame();
    }
    BenchMatch bench(setup, rules);
    std::int64_t quiet = 0, allocations = 0, allocating = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessMatch match(bench.TheEngine(), setup);
        const QuietFrames frames;
        state.ResumeTiming();
        GameManager::Sim()->ResumeState(*record);
        match.RunFrames(1);
        state.PauseTiming();
        quiet += frames.Quiet();
        allocations += frames.Allocations();
        allocating += frames.Allocating();
        state.ResumeTiming();
    }
    state.counters["resumed"] = GameManager::Sim()->LocalSimulationFrame();
    state.counters["quiet"] = static_cast<double>(quiet) / static_cast<double>(state.iterations());
    state.counters["allocations/quiet"] = quiet ? static_cast<double>(allocations) / static_cast<double>(quiet) : 0;
    state.counters["allocating quiet"] = static_cast<double>(allocating) / static_cast<double>(state.iterations());
}
BENCHMARK(CatchUp)->Unit(benchmark::kMillisecond);

/// Learning the result of a three-minute match against the computer from the replay that the device sends, as a
/// server would: the battle scene is loaded and every frame played again. The local side plays at random.
void CheckReplay(benchmark::State& state) {
    const MatchSetup setup{.opponent = MatchSetup::Opponent::Computer};
    // Walls that last until the clock decides, however it goes.
    const BenchMatch::Rules rules = [](GameModeSections::Game& rules) {
        rules.game_time = 180;
        rules.enable_overtime = false;
        rules.hearts_start = rules.hearts_max = 1000;
    };
    std::optional<BattleSetup> battle;
    std::optional<SerialisableState> replay;
    std::optional<ReplayResult> played;
    {
        BenchMatch bench(setup, rules);
        battle = *GameManager::Instance()->Setup();
        const Object listener;
        GameManager::Instance()->OnReplayRecorded.Add(&listener,
                                                      [&replay](const SerialisableState& sent) { replay = sent; });
        const DecisionWatch watch;
        const RandomPlay local(0, 1);
        bench.Match().RunUntil(GameManager::GameState::GAME_OVER_SEQUENCE);
        played = watch.Result();
    }
    if (!replay || !played)
        return state.SkipWithError("the match was not decided");
    BenchMatch bench(setup, rules);
    std::optional<ReplayResult> checked;
    // Asked as the server asks it: what the battle holds in every frame, what the thread has run for in every 16th.
    // for.
    int mostObjects = 0;
    int frames = 0;
    const ReplayBudget budget{.Spent = [&mostObjects, &frames](const Simulation& sim) {
        timespec time{};
        if (++frames % 16 == 0)
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        mostObjects = std::max(mostObjects, sim.ObjectCount());
        return time.tv_sec < 0;
    }};
    for (auto _ : state)
        checked = PlayReplay(bench.TheEngine(), *battle, *replay, budget);
    if (checked != played)
        return state.SkipWithError("the replay gave another result");
    state.counters["most objects"] = mostObjects;
    state.counters["frames"] = checked->Frames;
    state.counters["seconds"] = static_cast<double>(checked->Frames) / Simulation::SimulationRateHtz;
}
BENCHMARK(CheckReplay)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Stonefray
