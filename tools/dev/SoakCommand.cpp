#include "dev/SoakCommand.h"

#include "app/GameTypes.h"
#include "backend/startup/RemoteConfigManager.h"
#include "battle/sim/MatchDetails.h"
#include "battle/sim/ReplayCheck.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/sim/turns/SerialisableState.h"
#include "data/GlobalConfig.h"
#include "data/cards/CardDetails.h"
#include "data/cards/Deck.h"
#include "data/constants/Cards.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/AIPersonaTable.h"
#include "data/tables/GameModesTable.h"
#include "devtools/ChecksumTrace.h"
#include "devtools/HeadlessMatch.h"
#include "devtools/RandomPlay.h"
#include "engine/core/Crypto.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Scenes.h"
#include "engine/render/Display.h"
#include "net/IOperatorValues.h"
#include "server/match/ResultCheck.h"

#include <atomic>
#include <mutex>
#include <poll.h>
#include <thread>

namespace Stonefray {
namespace {

using enum GameManager::GameState;

/// How many levels the commonest cards have.
constexpr int CommonLevels = 15;

/// Each card at a level of its own, unless `sharedLevel` gives the level of the commonest cards: rarer ones, which
/// have fewer levels, are as many levels lower.
void DealRandomCards(PublicUserProfile::CardLevels& deck, bool blocks, int count, fgRandom& random,
                     std::optional<int> sharedLevel = {}) {
    Deck pool;
    for (const auto& [id, details] : GlobalConfig::Instance()->GetCardDetails())
        if (details->AllowedInDeck() && (details->CardType() == CardDetails::CardTypeBlock) == blocks)
            pool.m_Cards.emplace_back(details, 1);
    pool.Shuffle(random);
    for (const Deck::Card& card : std::span(pool.m_Cards).first(std::min<size_t>(count, pool.m_Cards.size()))) {
        const int maxLevel = card.Details()->MaxLevel();
        deck.Set(card.CardId(), sharedLevel ? std::clamp(*sharedLevel + maxLevel - CommonLevels, 1, maxLevel)
                                            : 1 + random.NextInt(maxLevel));
    }
}

struct SoakSetup {
    MatchSetup match;
    /// The person's rating, which decides whether the computer goes easy on them.
    float skillRating = 0;
    /// The person's experience, whose level the computer's plain blocks take.
    int xp = 0;
};

constexpr std::string_view PersonId = "player-0";

/// The message that a device is given for a match against the computer, as the server makes it.
Json MatchFoundFor(const SoakSetup& setup) {
    Json deck = Json::object();
    for (const auto& [cardId, level] : setup.match.decks[0])
        deck[std::to_string(cardId)] = level;
    const int rating = static_cast<int>(setup.skillRating);
    const Json computer{{"name", "Computer"}, {"persona_id", std::to_string(setup.match.personaId)}, {"skill", rating}};
    return {
        {"matchId", setup.match.matchId},
        {"matchData",
         {{"game_mode", setup.match.gameMode},
          {"forced_arena_id", 0},
          {"matchmakingConfig", {{"force_ai", true}, {"skill_rating", rating}, {"ai", computer}}}}},
        {"participants",
         Json::array({{{"id", PersonId},
                       {"peerId", 1},
                       {"participantData",
                        {{"displayName", PersonId}, {"xp", setup.xp}, {"skillRating", rating}, {"deck", deck}}}}})}};
}

/// The modes whose matches replay.
std::vector<std::string> SoakModes() {
    // The tutorial's steps change mana, hit points and decks outside the commands, so its matches do not replay.
    std::vector<std::string> modes = GlobalConfig::WithShippedTables().GameModesTable().Modes().Keys();
    std::erase(modes, "tutorial");
    return modes;
}

/// Random legal play on both sides, with random decks at one level for both: what a card does for its side is then
/// measured against the same play, and neither the computer's personas nor the levels get in the way.
SoakSetup EvenSetup(std::uint32_t seed) {
    fgRandom random(seed);
    const std::vector<std::string> modes = SoakModes();
    MatchSetup setup{.opponent = MatchSetup::Opponent::Idle, .decks = {}};
    setup.matchId = fmt::format("{:08x}{:08x}", random.NextUInt(), seed);
    setup.gameMode = modes.at(random.NextUInt() % modes.size());
    const int level = 1 + random.NextInt(CommonLevels);
    for (PublicUserProfile::CardLevels& deck : setup.decks) {
        DealRandomCards(deck, false, Constants::DeckSizeUnits, random, level);
        DealRandomCards(deck, true, Constants::DeckSizeBlocks, random, level);
    }
    return {setup};
}

SoakSetup RandomSetup(std::uint32_t seed) {
    constexpr unsigned HighestRating = 400;
    fgRandom random(seed);
    const GlobalConfig& config = GlobalConfig::WithShippedTables();
    const std::vector<std::string> modes = SoakModes();
    const std::vector<int> personas = config.AIPersonaTable().Table().Keys();

    MatchSetup setup{.opponent = MatchSetup::Opponent::Computer, .decks = {}};
    setup.matchId = fmt::format("{:08x}{:08x}", random.NextUInt(), seed);
    setup.gameMode = modes.at(random.NextUInt() % modes.size());
    setup.personaId = personas.at(random.NextUInt() % personas.size());
    DealRandomCards(setup.decks[0], false, Constants::DeckSizeUnits, random);
    DealRandomCards(setup.decks[0], true, Constants::DeckSizeBlocks, random);
    constexpr unsigned MostExperience = 20'000;
    const auto rating = static_cast<float>(random.NextUInt() % HighestRating);
    return {setup, rating, static_cast<int>(random.NextUInt() % MostExperience)};
}

/// What a match tells of the balance of the cards.
struct Outcome {
    int winner = -1;
    float seconds = 0;
    /// By player index: each card of the deck, and how often it was played.
    std::array<OrderedMap<int, int>, 2> plays;
};

/// Per card, for each side and for both together: the matches it was in the deck, those that its side won, and how
/// often it was played. Both sides play alike, so a card's share of wins tells what it does for its side.
void PrintBalance(const std::vector<Outcome>& outcomes) {
    struct Tally {
        int decks = 0, wins = 0, plays = 0;
    };
    std::map<int, std::array<Tally, 3>> cards;
    std::array<int, 8> halfMinutes{};
    std::array<int, 3> winners{};
    std::vector<float> lengths;
    for (const Outcome& outcome : outcomes) {
        ++halfMinutes[std::min<size_t>(static_cast<size_t>(outcome.seconds / 30), halfMinutes.size() - 1)];
        ++winners[outcome.winner + 1];
        lengths.push_back(outcome.seconds);
        for (const int side : {0, 1})
            for (const auto& [card, played] : outcome.plays[side])
                for (const int column : {side, 2}) {
                    Tally& tally = cards[card][column];
                    ++tally.decks;
                    tally.wins += outcome.winner == side;
                    tally.plays += played;
                }
    }
    const auto share = [](int part, int whole) { return whole ? 100.0 * part / whole : 0.0; };
    const int total = static_cast<int>(outcomes.size());
    std::ranges::sort(lengths);
    fmt::print("won by player 0 {:.1f}%, player 1 {:.1f}%, tied {:.1f}%; median length {:.0f} s\n",
               share(winners[1], total), share(winners[2], total), share(winners[0], total),
               lengths.empty() ? 0.0f : lengths[lengths.size() / 2]);
    fmt::print("length:");
    for (size_t half = 0; half < halfMinutes.size(); ++half)
        fmt::print(" {}:{:02}{}: {:.1f}%", half / 2, half % 2 * 30, half + 1 == halfMinutes.size() ? "+" : "",
                   share(halfMinutes[half], total));
    fmt::print("\ncard  player 0: decks won played   player 1: decks won played   both: decks won played\n");
    for (const auto& [card, columns] : cards) {
        fmt::print("{}", card);
        for (const Tally& tally : columns)
            fmt::print("   {:5} {:5.1f}% {:6.1f}", tally.decks, share(tally.wins, tally.decks),
                       tally.decks ? static_cast<double>(tally.plays) / tally.decks : 0.0);
        fmt::print("\n");
    }
}

/// What one match gave: the checksum of its last frame, and what went wrong.
struct MatchReport {
    std::optional<std::uint32_t> lastChecksum;
    bool desynced = false;
    /// The server's check of the record that the game sent came to another end than the one that the game showed.
    bool checkedOtherwise = false;
    int errors = 0;
    /// Commands that the rules refused, which honest play meets only in a race with the other side's move.
    int refusals = 0;
    /// What the console shows for the match: its first error and its desync, if any.
    std::vector<std::string> lines;
    std::optional<Outcome> outcome;
};

std::string Described(const ReplayResult& result) {
    constexpr std::array<std::string_view, 3> Ends{"decided", "turns end", "fault"};
    return fmt::format("{} at frame {}, winner {}, checksum {:08X}", Ends.at(static_cast<size_t>(result.End)),
                       result.Frames, result.Winner, result.Checksum);
}

/// Plays matches on one thread. Each match has an engine of its own, so that its seed alone repeats it, and the
/// thread that plays it changes nothing. Against the computer, each match is also checked as the server checks it,
/// from the record that the game sent, on an engine that knows nothing of the device.
class Soak : public Object {
public:
    Soak(bool pictures, bool balance) : m_Pictures(pictures), m_Even(balance) {
        Log::OnMessage.Add(this, [this](LogType type, const std::string& message) {
            if (type >= LogType::Error)
                ReportError(message);
            else if (message.starts_with("Refusing a user command") && m_Report.refusals++ == 0)
                m_Report.lines.push_back(fmt::format("seed {}: {}", m_Seed, message));
        });
        if (!balance)
            // The server's budget keeps a flood from holding a thread; an honest match under a sanitizer may take
            // longer than it allows, and the soak checks only honest matches.
            m_Checker.emplace(m_CheckFolder.Path(), 1, 32,
                              Server::ResultChecker::Budget{.cpuTime = std::chrono::hours(24), .objects = 1 << 30});
    }

    MatchReport Run(std::uint32_t seed) {
        using namespace std::chrono;
        m_Seed = seed;
        m_Report = {};
        const ScratchFolder dataFolder;
        Engine engine({.dataFolder = dataFolder.Path(), .seed = seed});
        // Drawn at the end of every frame, so that whatever pictures touch has its chance to change the outcome. One
        // display serves every match, so that the driver sets its context up once.
        if (m_Pictures) {
            if (m_Display)
                Screen::SetSize(DisplayOptions{}.size);
            else
                m_Display.emplace(DisplayOptions{.offscreen = true});
            Engine::OnRender.Add(this, [this] { m_Display->DrawFrame(); });
        }
        Time::SetWallClock(sys_days(2030y / January / 7) + seconds(seed));
        Scenes::MakePersistent(GameObject::Create("Remote")->AddComponent<RemoteConfigManager>()->Owner());
        const SoakSetup setup = m_Even ? EvenSetup(seed) : RandomSetup(seed);
        // The device's profile, as a login leaves it.
        StonefrayUser& user = StonefrayUser::GetLocalUser();
        user.SkillRating = setup.skillRating;
        user.CurrentPlayerXP = setup.xp;
        Guarded([&] { PlayAndCompare(engine, setup); });
        Engine::OnRender.RemoveAll(this);
        return std::move(m_Report);
    }

private:
    /// Against the computer, the match that matchmaking delivers; otherwise the setup as it stands.
    static void Load(std::optional<HeadlessMatch>& match, Engine& engine, const SoakSetup& setup) {
        if (setup.match.opponent == MatchSetup::Opponent::Computer)
            match.emplace(engine, MatchDetails::Create(MatchFoundFor(setup)), std::string(PersonId),
                          setup.match.decks[0]);
        else
            match.emplace(engine, setup.match);
    }

    void PlayAndCompare(Engine& engine, const SoakSetup& soakSetup) {
        const MatchSetup& setup = soakSetup.match;
        std::optional<HeadlessMatch> match;
        Load(match, engine, soakSetup);
        const ChecksumTrace trace;
        RandomPlay person(setup.localPlayerIndex, m_Seed);
        std::optional<RandomPlay> other;
        if (setup.opponent == MatchSetup::Opponent::Idle)
            other.emplace(1 - setup.localPlayerIndex, ~m_Seed);
        std::array<std::map<int, int>, 2> played;
        GameManager::Sim()->OnUserCommandAdded.Add(this, [&played](const UserCommand& command) {
            if (const auto* unit = dynamic_cast<const UserCommandSpawnUnit*>(&command))
                ++played.at(unit->m_PlayerIndex)[unit->m_UnitCardId];
        });
        // What the game sends the server, and what it shows.
        std::optional<SerialisableState> sent;
        GameManager::Instance()->OnReplayRecorded.Add(this,
                                                      [&sent](const SerialisableState& record) { sent = record; });
        const DecisionWatch watch;
        match->RunUntil(GAME_OVER_SEQUENCE);
        Outcome& outcome = m_Report.outcome.emplace();
        outcome.winner = GameManager::Instance()->GetPlayerInLead();
        outcome.seconds = GameManager::Instance()->GameTime().ToFloat();
        for (const int side : {0, 1}) {
            const Ref<Player> player = Player::GetPlayerForPlayerIndex(side);
            for (const Deck::Card& card : player->CurrentDeck->m_Cards)
                outcome.plays[side].Set(card.CardId(), played[side][card.CardId()]);
        }
        const SerialisableState record = GameManager::Instance()->CaptureState();
        const std::optional<ReplayResult> shown = watch.Result();
        match->RunUntil(GAME_OVER);
        m_Report.lastChecksum = trace.Checksums().back();

        for (const bool catchUp : {false, true}) {
            if (const auto frame =
                    ChecksumTrace::FirstDifference(trace.Checksums(), Replay(engine, soakSetup, record, catchUp))) {
                m_Report.lines.push_back(fmt::format("seed {} ({}): {} differs from frame {}", m_Seed, setup.gameMode,
                                                     catchUp ? "the catch-up" : "the replay", *frame));
                m_Report.desynced = true;
                return;
            }
        }
        if (m_Checker && shown)
            CheckAsTheServerDoes(soakSetup, sent, *shown);
    }

    static ChecksumTrace::Values Replay(Engine& engine, const SoakSetup& setup, const SerialisableState& record,
                                        bool catchUp) {
        std::optional<HeadlessMatch> match;
        Load(match, engine, setup);
        const ChecksumTrace trace;
        GameManager::Sim()->PlayingReplay = !catchUp;
        GameManager::Sim()->ResumeState(record);
        match->RunUntil(GAME_OVER_SEQUENCE);
        return trace.Checksums();
    }

    /// The server's own check, on a thread and an engine of its own, of the record that the game sent: it must end
    /// where the game's match ended, as the game showed it.
    void CheckAsTheServerDoes(const SoakSetup& setup, const std::optional<SerialisableState>& sent,
                              const ReplayResult& shown) {
        std::optional<ReplayResult> checked;
        if (sent) {
            const IOperatorValues* values = IOperatorValues::Current;
            Server::ResultChecker::Job job{
                .matchFound = MatchFoundFor(setup),
                .softComputer = !values || setup.skillRating < static_cast<float>(values->SoftComputerCutoff()),
                .record = *sent,
                .tables = m_Tables,
                .localPlayerId = std::string(PersonId)};
            for (const auto& [cardId, level] : setup.match.decks[0])
                job.inventory.Set(cardId, level);
            m_Checker->Check(std::move(job));
            std::vector<Server::CheckVerdict> verdicts;
            for (pollfd ready{.fd = m_Checker->ReadyDescriptor(), .events = POLLIN}; verdicts.empty();
                 verdicts = m_Checker->TakeVerdicts())
                poll(&ready, 1, -1);
            checked = verdicts.front().result;
        }
        if (checked && checked->End == ReplayEnd::Decided && checked->Winner == shown.Winner &&
            checked->Frames == shown.Frames && checked->Checksum == shown.Checksum)
            return;
        m_Report.checkedOtherwise = true;
        m_Report.lines.push_back(fmt::format("seed {} ({}): the game showed the match {}; the server's check of its "
                                             "record finds it {}",
                                             m_Seed, setup.match.gameMode, Described(shown),
                                             !sent     ? std::string("without a record")
                                             : checked ? Described(*checked)
                                                       : std::string("unplayable")));
    }

    /// A fault tends to repeat in every frame, so only a match's first is shown.
    void ReportError(const std::string& message) {
        if (m_Report.errors++ == 0)
            m_Report.lines.push_back(fmt::format("seed {}: {}", m_Seed, message));
    }

    bool m_Pictures = false;
    /// Both sides play at random.
    bool m_Even = false;
    /// Made with the first match's engine, and kept for the others.
    std::optional<Display> m_Display;
    std::uint32_t m_Seed = 0;
    MatchReport m_Report;
    const std::shared_ptr<const GameTables> m_Tables =
        std::make_shared<const GameTables>(static_cast<const GameTables&>(GlobalConfig::WithShippedTables()));
    const ScratchFolder m_CheckFolder;
    std::optional<Server::ResultChecker> m_Checker;
};

/// Sums the reports in the order of their seeds, so that the digest does not depend on how many threads played.
int Summarise(std::span<const MatchReport> reports, bool balance) {
    RawBinarySerialiser lastChecksums;
    std::vector<Outcome> outcomes;
    int desyncs = 0, errors = 0, refusals = 0, checkedOtherwise = 0;
    for (const MatchReport& report : reports) {
        if (report.lastChecksum)
            lastChecksums.Serialise(*report.lastChecksum);
        if (report.outcome)
            outcomes.push_back(*report.outcome);
        desyncs += report.desynced;
        checkedOtherwise += report.checkedOtherwise;
        errors += report.errors;
        refusals += report.refusals;
    }
    if (balance)
        PrintBalance(outcomes);
    fmt::print("{} matches, {} desyncs, {} checked otherwise, {} errors, {} refused, digest {:08X}\n", reports.size(),
               desyncs, checkedOtherwise, errors, refusals, Crypto::Crc32(lastChecksums.GetData()));
    return desyncs == 0 && checkedOtherwise == 0 && errors == 0 ? 0 : 1;
}

} // namespace

int RunSoak(const SoakOptions& options) {
    RegisterGameTypes();
    Log::SetConsoleLevel(LogType::Exception);
    // One display can only be drawn from one thread.
    const int jobs = options.pictures ? 1 : std::clamp(options.jobs, 1, options.matches);
    std::vector<MatchReport> reports(options.matches);
    std::vector<bool> finished(options.matches);
    std::atomic<int> next = 0;
    std::mutex console;
    int printed = 0;
    const auto play = [&] {
        Soak soak(options.pictures, options.balance);
        for (int match; (match = next++) < options.matches;) {
            MatchReport report = soak.Run(options.firstSeed + match);
            const std::scoped_lock lock(console);
            reports[match] = std::move(report);
            finished[match] = true;
            // In the order of the seeds, whichever thread is first to finish, so that the output is the same for any
            // number of threads: a match is shown once all before it are.
            for (; printed < options.matches && finished[printed]; ++printed)
                for (const std::string& line : reports[printed].lines)
                    fmt::print("{}\n", line);
        }
    };
    {
        std::vector<std::jthread> workers;
        for (int job = 1; job < jobs; ++job)
            workers.emplace_back(play);
        play();
    }
    return Summarise(reports, options.balance);
}

} // namespace Stonefray
