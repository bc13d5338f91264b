#include "dev/SoakCommand.h"

#include "app/GameTypes.h"
#include "battle/sim/turns/SerialisableState.h"
#include "data/GlobalConfig.h"
#include "devtools/ChecksumTrace.h"
#include "devtools/HeadlessMatch.h"
#include "devtools/RandomPlay.h"
#include "engine/core/Crypto.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/render/Display.h"

namespace Stonefray {
namespace {

using enum GameManager::GameState;

void DealRandomCards(PublicUserProfile::CardLevels& deck, bool blocks, int count, fgRandom& random) {
    Deck pool;
    for (const auto& [id, details] : GlobalConfig::Instance()->GetCardDetails())
        if (details->AllowedInDeck() && (details->CardType() == CardDetails::CardTypeBlock) == blocks)
            pool.m_Cards.emplace_back(details, 1);
    pool.Shuffle(random);
    for (const Deck::Card& card : std::span(pool.m_Cards).first(std::min<size_t>(count, pool.m_Cards.size())))
        deck.Set(card.CardId(), 1 + random.NextInt(card.Details()->MaxLevel()));
}

MatchSetup RandomSetup(std::uint32_t seed) {
    fgRandom random(seed);
    const GlobalConfig& config = GlobalConfig::WithShippedTables();
    const std::vector<std::string> modes = config.GameModesTable.Modes().Keys();
    const std::vector<int> personas = config.AIPersonaTable.Table().Keys();

    MatchSetup setup{.opponent = MatchSetup::Opponent::Computer, .decks = {}};
    setup.matchId = fmt::format("{:08x}{:08x}", random.NextUInt(), seed);
    setup.gameMode = modes.at(random.NextUInt() % modes.size());
    setup.personaId = personas.at(random.NextUInt() % personas.size());
    DealRandomCards(setup.decks[0], false, Constants::DeckSizeUnits, random);
    DealRandomCards(setup.decks[0], true, Constants::DeckSizeBlocks, random);
    return setup;
}

class Soak : public Object {
public:
    explicit Soak(bool pictures) : m_Pictures(pictures) {
        Log::OnMessage.Add(this, [this](LogType type, const std::string& message) {
            if (type >= LogType::Error)
                ReportError(message);
        });
    }

    /// Each match has an engine of its own, so that its seed alone repeats it.
    void Run(std::uint32_t seed) {
        using namespace std::chrono;
        m_Seed = seed;
        const ScratchFolder dataFolder;
        Engine engine({.dataFolder = dataFolder.Path(), .seed = seed});
        // Drawn at the end of every frame, so that whatever pictures touch has its chance to change the outcome.
        std::optional<Display> display;
        if (m_Pictures) {
            display.emplace(DisplayOptions{.offscreen = true});
            Engine::OnRender.Add(this, [&display] { display->DrawFrame(); });
        }
        Time::SetWallClock(sys_days(2030y / January / 7) + seconds(seed));
        Guarded([&] { PlayAndCompare(engine, RandomSetup(seed)); });
        Engine::OnRender.RemoveAll(this);
        ++m_Matches;
    }

    int Finish() const {
        fmt::print("{} matches, {} desyncs, {} errors, digest {:08X}\n", m_Matches, m_Desyncs, m_Errors,
                   Crypto::Crc32(m_Outcomes.GetData()));
        return m_Desyncs == 0 && m_Errors == 0 ? 0 : 1;
    }

private:
    void PlayAndCompare(Engine& engine, const MatchSetup& setup) {
        HeadlessMatch match(engine, setup);
        const ChecksumTrace trace;
        RandomPlay person(setup.localPlayerIndex, m_Seed);
        match.RunUntil(GAME_OVER_SEQUENCE);
        const SerialisableState record = GameManager::Sim()->CaptureState(*GameManager::Instance()->Match());
        match.RunUntil(GAME_OVER);
        m_Outcomes.Serialise(trace.Checksums().back());

        for (const bool catchUp : {false, true}) {
            if (const auto frame =
                    ChecksumTrace::FirstDifference(trace.Checksums(), Replay(engine, setup, record, catchUp))) {
                fmt::print("seed {} ({}): {} differs from frame {}\n", m_Seed, setup.gameMode,
                           catchUp ? "the catch-up" : "the replay", *frame);
                ++m_Desyncs;
                return;
            }
        }
    }

    static ChecksumTrace::Values Replay(Engine& engine, const MatchSetup& setup, const SerialisableState& record,
                                        bool catchUp) {
        HeadlessMatch match(engine, setup);
        const ChecksumTrace trace;
        GameManager::Sim()->PlayingReplay = !catchUp;
        GameManager::Sim()->ResumeState(record);
        match.RunUntil(GAME_OVER_SEQUENCE);
        return trace.Checksums();
    }

    /// A fault tends to repeat in every frame, so only a match's first is shown.
    void ReportError(const std::string& message) {
        ++m_Errors;
        if (std::exchange(m_LastFaultySeed, m_Seed) != m_Seed)
            fmt::print("seed {}: {}\n", m_Seed, message);
    }

    bool m_Pictures = false;
    std::uint32_t m_Seed = 0;
    std::optional<std::uint32_t> m_LastFaultySeed;
    int m_Matches = 0, m_Desyncs = 0, m_Errors = 0;
    RawBinarySerialiser m_Outcomes;
};

} // namespace

int RunSoak(int matches, std::uint32_t firstSeed, bool pictures) {
    RegisterGameTypes();
    Log::SetConsoleLevel(LogType::Exception);
    Soak soak(pictures);
    for (int i = 0; i < matches; ++i)
        soak.Run(firstSeed + i);
    return soak.Finish();
}

} // namespace Stonefray
