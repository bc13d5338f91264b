/*
 * Turns console lines into changes to the running match, the debug switches, the player's profile
 * and the scene. Register gives the console a handler for each command name; a handler receives
 * the whole typed line, splits it so that word 0 is the command itself, and reads its arguments by
 * position. The spawn commands and the stress test check id and level against what a user command
 * can hold and then pass one to the simulation, while the other handlers act on live objects or
 * settings directly. A script started with exec feeds its lines back through the console one by
 * one, in a routine that sim_wait can suspend.
 */
#include "devtools/console/MatchCommands.h"

#include "battle/ai/PlayerAI.h"
#include "battle/sim/BattleSetup.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Hand.h"
#include "battle/sim/Player.h"
#include "battle/sim/board/BoardCell.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/sim/features/GameClock.h"
#include "battle/sim/turns/IRelayLink.h"
#include "battle/sim/turns/SerialisableState.h"
#include "battle/units/UnitBehaviour.h"
#include "battle/units/blocks/Block.h"
#include "battle/units/blocks/BlockControl.h"
#include "battle/units/combat/HealthComponent.h"
#include "battle/view/hud/PlayerPanels.h"
#include "data/AI_Persona.h"
#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/tables/AIPersonaTable.h"
#include "devtools/console/SmartConsole.h"
#include "engine/animation/Animator.h"
#include "engine/core/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scenes.h"
#include "engine/core/Text.h"
#include "foundation/LogFile.h"
#include "foundation/SceneObjects.h"
#include "foundation/StringUtils.h"
#include "frontend/profile/LocalPlayerProfileDataSource.h"

#include <fmt/format.h>

namespace Stonefray::MatchCommands {
namespace {

using Words = std::vector<std::string>;
using Debug = GlobalConfig::Debug;

/// Keeps empty words, unlike the console's own split: two spaces shift the arguments that follow.
Words SplitKeepingEmpty(std::string_view line) {
    // "spawn_unit 1000  2 3", typed with two spaces after the id, gives five words with an empty
    // one at index 2, so the 2 is read as the row and the 3 as the level.
    return Text::Split(line, ' ');
}

// A missing word and a word that is not a number both give 0. A caller that must tell them from a
// typed 0 has to check the word count or parse the word itself.
int IntOrZero(const Words& words, size_t index) {
    return index < words.size() ? Text::ParseInt(words[index]).value_or(0) : 0;
}

std::string EnabledText(bool on) {
    return on ? "Enabled" : "Disabled";
}

/// A human on the other side: what changes this device alone now parts the two worlds.
bool IsOnline() {
    // A relay link alone does not prove a human opponent: with an AI player in the match this is
    // false even while a link exists.
    return GameManager::Instance() && IRelayLink::Current && !Player::GetAIPlayer();
}

// Informs but does not refuse: handlers call it once they have acted, and outside an online match
// it stays silent.
void WarnIfOnline(std::string_view command) {
    if (IsOnline())
        LogFile::Msg(std::string(command) + " is local only: the other device does not see it, and the match parts");
}

// Counts the script lines being executed on this thread at this moment, one inside another.
// ExecCommands raises it around a line and Exec reads it to stop runaway nesting; it is 0 for a
// command typed at the prompt.
int& ScriptDepth() {
    static thread_local int depth = 0;
    return depth;
}

// Runs a script's lines in order. They are taken by value so that they live in the coroutine's own
// frame: a reference would dangle once the routine waits and the call that started it has
// returned.
Routine ExecCommands(std::vector<std::string> lines) {
    for (const std::string& line : lines) {
        const Words words = SplitKeepingEmpty(line);
        // The wait is handled here and not by a console handler, because a plain callback cannot
        // suspend this routine.
        if (words[0] == "sim_wait") {
            const std::optional<int> seconds = words.size() == 2 ? Text::ParseInt(words[1]) : std::nullopt;
            const Ref<GameManager> game = GameManager::Instance();
            // A missing, extra or unreadable number, or no running match, ends the whole script
            // and not just this line.
            if (!seconds || !game) {
                LogFile::Msg("sim_wait <sim time seconds to wait>");
                co_return;
            }
            // The target lies on the match's clock, not in real time: at game time 42, "sim_wait
            // 5" resumes once the clock has reached 47.
            const Fixed64 target = game->GameTime() + Fixed64(*seconds);
            // The match may go away during the wait. The reference is tested before the time is
            // read, so its loss ends the wait and the script goes on with its next line.
            co_await Until([game, target] { return !game || game->GameTime() >= target; });
            co_await EndOfFrame();
            continue;
        }
        // The depth is raised for one line and is not held across a wait. A script that waits
        // before it runs itself again therefore resumes with the count back at 0 and can go round
        // without end, while one that does not wait climbs to the limit.
        ++ScriptDepth();
        // Lowering the count in a destructor covers a line that throws as well; a count left
        // raised would bring later scripts closer to the limit.
        struct Leave {
            ~Leave() { --ScriptDepth(); }
        } leave;
        SmartConsole::ExecuteLine(line, true);
    }
}

// Reads a script, strips its remarks and starts it as a routine on the console object. A script
// that waits is still unfinished when this returns.
void Exec(const std::string& line) {
    const Words words = SplitKeepingEmpty(line);
    if (words.size() < 2) {
        LogFile::Msg("usage: exec <filename>");
        return;
    }
    const std::string path = ScriptPath(words[1]);
    // ScriptPath answers with an empty path both for a refused name and for a script it cannot
    // find, and both end in the same reply as a file that cannot be read.
    const std::optional<std::string> text = path.empty() ? std::nullopt : Files::Read(path);
    if (!text) {
        LogFile::Msg("Not found");
        LogFile::Msg(" ConsoleScripts/" + words[1] + ".batch");
        return;
    }
    const Ref<SmartConsole> console = SmartConsole::Instance();
    if (!console) {
        LogFile::Msg("no console?!");
        return;
    }
    // A script that runs itself without waiting would recurse until the stack gave out.
    if (ScriptDepth() >= MaxScriptNesting) {
        // A script that runs itself starts at depth 0, then at 1, and so on up to 7; the ninth
        // start meets depth 8 and is refused here.
        LogFile::Msg("exec refused: scripts nested more than " + std::to_string(MaxScriptNesting) +
                     " deep without a wait");
        return;
    }
    // Text from the first # onwards is a remark; without one, find returns npos and the whole line
    // is kept. Trimming matters because the split keeps empty words: "sim_wait 5 # pause" would
    // otherwise end in an empty third word and be rejected as malformed.
    std::vector<std::string> lines;
    for (const std::string& line : Text::SplitLines(*text))
        lines.emplace_back(Text::Trim(std::string_view(line).substr(0, line.find('#'))));
    console->StartRoutine(ExecCommands(std::move(lines)));
}

// The switch comes in by reference, so the flip lands in the debug setting itself and the reply
// shows the new value.
void FlipSwitch(bool& value, std::string_view label) {
    value = !value;
    LogFile::Msg(std::string(label) + " " + EnabledText(value));
}

// Serves both toggle_end_game and disable_end_game. An argument is the value of the disabling
// switch, not of the end of the game: "toggle_end_game true" answers "End game is disabled".
// Without an argument the switch flips, and a word that is not a bool changes nothing.
void ToggleEndGame(const std::string& line) {
    const Words words = SplitKeepingEmpty(line);
    if (words.size() > 1) {
        const std::optional<bool> value = StringUtils::TryParseBool(words[1]);
        if (!value) {
            LogFile::Msg("failed to parse " + words[1]);
            return;
        }
        Debug::DisableEndGame() = *value;
    } else {
        Debug::DisableEndGame() = !Debug::DisableEndGame();
    }
    LogFile::Msg(std::string("End game is ") + (Debug::DisableEndGame() ? "disabled" : "enabled"));
}

// Sets the switches instead of flipping them, so that forcing a second card or hand does not undo
// the first. They stay on afterwards; `toggle` reaches them one by one.
void SwitchOnTestingAids() {
    Debug::InstantUnits() = true;
    Debug::InstantBlocks() = true;
    Debug::DisableEndGame() = true;
    LogFile::Msg("Disabled end-game");
}

// The shared part of force_player_card and force_ai_card, which have already checked that the
// player exists.
void ForceDeckForPlayer(const std::string& line, Player* player) {
    const Words words = SplitKeepingEmpty(line);
    if (words.size() < 2) {
        LogFile::Msg("usage: force_player/ai_deck <cardId>");
        return;
    }
    // Switched off whichever side is being forced, and not switched on again here.
    Debug::EnableAIBlocks() = false;
    const int cardId = Text::ParseInt(Text::ToLower(words[1])).value_or(0);
    // The level counts only when it is the last of three words: "force_ai_card 1003 4" asks for
    // level 4, while no level, or more words after it, gives level 1.
    const int level = words.size() == 3 ? IntOrZero(words, 2) : 1;
    player->ChangeHands([&](Hand& hand, fgRandom&) {
        // A local generator with a fixed seed is used in place of the one ChangeHands offers.
        // Forcing a card therefore draws nothing from that one, and its later results do not
        // shift.
        fgRandom randomSource(0);
        hand.ForceUnitCard(cardId, level, randomSource);
    });
    SwitchOnTestingAids();
    WarnIfOnline(words[0]);
}

void ForcePlayerCard(const std::string& line) {
    const Ref<Player> player = Player::GetLocalPlayer();
    if (!player)
        return LogFile::Msg("Error: No local player?");
    ForceDeckForPlayer(line, player.Get());
}

void ForceAICard(const std::string& line) {
    const Ref<Player> player = Player::GetAIPlayer();
    if (!player)
        return LogFile::Msg("Error: no ai player?");
    ForceDeckForPlayer(line, player.Get());
}

// Reads all the ids before it touches the hand, so one bad word leaves both the hand and the
// switches as they were. Three ids are the minimum; further ones are passed on too.
void ForceHandForPlayer(const std::string& line, Player* player) {
    const Words words = SplitKeepingEmpty(line);
    if (words.size() < 4)
        return LogFile::Msg("usage: force_player_hand <cardId1> <cardId2> <cardId3>");
    std::vector<int> cards;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::optional<int> id = Text::ParseInt(words[i]);
        if (!id)
            return LogFile::MsgFormat("invalid card id in slot {0}", words[i]);
        cards.push_back(*id);
    }
    player->ChangeHands([&](Hand& hand, fgRandom&) { hand.ForceHand(cards); });
    SwitchOnTestingAids();
}

void ForcePlayerHand(const std::string& line) {
    const Ref<Player> player = Player::GetLocalPlayer();
    if (!player)
        return LogFile::Msg("Error: No local player?");
    ForceHandForPlayer(line, player.Get());
}

// Lifts the forced hand but leaves on the switches that ForceHandForPlayer turned on.
void UnforcePlayerHand(const std::string&) {
    const Ref<Player> player = Player::GetLocalPlayer();
    if (!player)
        return LogFile::Msg("Error: No local player?");
    player->ChangeHands([](Hand& hand, fgRandom&) { hand.UnforceHand(); });
}

// Deals 5 points to the blocks in the scene whichever side they belong to; a block without a
// health component is passed over.
void DamageBlocks(const std::string& line) {
    if (!GameManager::Instance())
        return;
    for (Block* block : Scenes::FindAll<Block>())
        if (HealthComponent* health = HealthComponent::Of(&block->Owner()))
            health->Damage(&block->Owner(), Fixed64(5), DamageUtils::Type::Generic,
                           DamageUtils::Flags::DamageFriendlyBlocks);
    WarnIfOnline(SplitKeepingEmpty(line)[0]);
}

// Unlike the flat amount for blocks, the damage is half of the unit's own HitPoints at the time of
// the call: a unit with 30 is dealt 15.
void DamageUnits(const std::string& line) {
    if (!GameManager::Instance())
        return;
    for (UnitBehaviour* unit : Scenes::FindAll<UnitBehaviour>())
        if (HealthComponent* health = HealthComponent::Of(&unit->Owner()))
            health->Damage(&unit->Owner(), health->HitPoints / 2, DamageUtils::Type::Generic,
                           DamageUtils::Flags::DamageUnits);
    WarnIfOnline(SplitKeepingEmpty(line)[0]);
}

// Goes by health components and not by units and blocks, so anything else in the scene that
// carries one is killed as well.
void ClearBoard(const std::string& line) {
    if (!GameManager::Instance())
        return;
    for (HealthComponent* health : Scenes::FindAll<HealthComponent>())
        health->Kill(&health->Owner(), DamageUtils::Flags::NoDeathResidual);
    WarnIfOnline(SplitKeepingEmpty(line)[0]);
}

// Sets the same three switches as SwitchOnTestingAids, but without its reply. They are set even
// when there is no BlockControl to take the name.
void TestBlock(const std::string& line) {
    const Words words = SplitKeepingEmpty(line);
    if (words.size() < 2)
        return LogFile::Msg("usage: test_block <blockname>");
    if (const Ref<BlockControl> blocks = BlockControl::Instance())
        blocks->SetTestBlock(words[1]);
    Debug::InstantBlocks() = true;
    Debug::InstantUnits() = true;
    Debug::DisableEndGame() = true;
}

// A word that is not a number counts as 0 seconds left. Without a match, or without its clock
// feature, nothing changes and no warning is given.
void SetTime(const std::string& line) {
    const Words words = SplitKeepingEmpty(line);
    if (words.size() < 2)
        return LogFile::Msg("usage: set_time <seconds left in game>");
    const Ref<GameManager> game = GameManager::Instance();
    if (GameClock* clock = game ? game->GetFeature<GameClock>() : nullptr) {
        clock->SetGameTimeRemaining(Fixed64(IntOrZero(words, 1)));
        WarnIfOnline(words[0]);
    }
}

// Writes to the local profile's current arena, not to a match in progress. A word that is not a
// number changes nothing.
void SetArena(const std::string& line) {
    const Words words = SplitKeepingEmpty(line);
    if (words.size() < 2)
        return LogFile::Msg("usage: set_arena <arena id>");
    if (const std::optional<int> arena = Text::ParseInt(words[1]))
        LocalPlayerProfileDataSource::Instance().CurrentArenaId.SetValue(*arena);
}

void SetAI(const std::string& line) {
    const Words words = SplitKeepingEmpty(line);
    if (words.size() < 2) {
        LogFile::Msg("usage: set_ai <persona id>");
        // The hint takes the ids to run on without gaps from 8000, so a table of 12 rows prints
        // 8000 to 8011. What is accepted is decided by the lookup further down, not by this range.
        const int rows = static_cast<int>(GlobalConfig::Instance()->AIPersonaTable().Table().size());
        LogFile::MsgFormat(" Valid values are {0} to {1}", 8000, 7999 + rows);
        return;
    }
    const int personaId = IntOrZero(words, 1);
    // A persona can be set only on an AI opponent; in a match without one the command ends here
    // without a reply.
    const Ref<Player> opponent = Player::GetAIPlayer();
    if (!opponent || !opponent->AI())
        return;
    const PersonaRow* row = GlobalConfig::Instance()->GetAIPersona(personaId);
    // The row is loaded into a local persona first, so an unknown id or a row that fails to load
    // leaves the opponent playing as before.
    AI_Persona persona;
    if (!row || !persona.LoadFromTable(*row))
        return LogFile::Msg("failed to get persona: " + std::to_string(personaId));
    opponent->AI()->SetPersona(persona);
    // The opponent's panel names the persona that a developer has set, so that a test match shows whom it plays.
    const std::string name = fmt::format("Dev AI [{0}]", personaId);
    // Inactive labels are included, so that a panel hidden at this moment carries the name when it
    // appears.
    for (PlayerNameLabel* label : Scenes::FindAll<PlayerNameLabel>(Search::IncludeInactive))
        if (label->ShowsOpponent())
            label->ForcePlayerName(name);
}

bool HasCard(int cardId) {
    return GlobalConfig::Instance()->GetAnyCardDetails(cardId) != nullptr;
}

/// What the wire carries: a card id in its range, a level that fits its bits. Anything else would reach the other
/// device cut short.
bool FitsUnitCommand(int cardId, int level) {
    // The id is bounded by its distance from the first unit card: n bits allow the ids from first
    // to first + 2^n - 1. A level has to lie between 1 and the largest number its own bits hold.
    // HasCard comes last and refuses ids in range that belong to no card.
    const int first = Identifiers::UnitCardLevelId_Begin;
    return cardId >= first && cardId < first + (1 << UserCommandSpawn::CardIdBits) && level >= 1 &&
           level < (1 << UserCommandSpawnUnit::CardLevelBits) && HasCard(cardId);
}

// A block is bounded by its type and not by its card id. Two upper limits apply, the width of the
// field and the number of types BlockControl knows; a negative type or a missing BlockControl is
// refused as well.
bool FitsBlockCommand(int blockCardId, int level) {
    const Ref<BlockControl> blocks = BlockControl::Instance();
    const int type = BlockControl::GetBlockTypeFromCardId(blockCardId);
    return blocks && type >= 0 && type < (1 << UserCommandSpawn::CardIdBits) && type < blocks->BlockTypeCount() &&
           level >= 1 && level < (1 << UserCommandSpawnBlock::CardLevelBits);
}

// Sends a random block and then a random unit, both at level 1, for the owned cells of the board,
// with all the blocks sent before the first unit. The end of the game is disabled before the check
// for a match, so that switch changes even when nothing is spawned.
void Stress(const std::string&) {
    Debug::DisableEndGame() = true;
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<GameBoard> board = GameBoard::Instance();
    if (!game || !board)
        return;
    // Walks the board lane by lane and passes over missing cells and those whose owner is -1. The
    // owner's index goes along with the coordinates, so that each spawn belongs to the side that
    // holds the cell.
    const auto eachOwnedCell = [&](auto&& spawn) {
        for (int x = 0; x < board->NumLanes(); ++x)
            for (int z = 0; z < board->TotalRows(); ++z)
                if (const BoardCell* cell = board->GetCell(x, z); cell && cell->m_OwnerPlayerIndex != -1)
                    spawn(x, z, cell->m_OwnerPlayerIndex);
    };
    // Not the match's generators: what is drawn here is sent, not reckoned on both sides.
    eachOwnedCell([&](int x, int z, int owner) {
        // An id that fails the check leaves its cell without a block; there is no second draw.
        const int blockCardId = Random::Range(1500, 1517);
        if (FitsBlockCommand(blockCardId, 1))
            GameManager::Sim()->AddScriptedCommand(UserCommandSpawnBlock(owner, blockCardId, 1, x, z));
    });
    eachOwnedCell([&](int x, int z, int owner) {
        int unitCardId = Random::Range(1000, 1032);
        // Three ids are replaced before sending: 1018 and 1021 become 1000, and 1012 becomes 1001.
        if (unitCardId == 1018 || unitCardId == 1021)
            unitCardId = 1000;
        if (unitCardId == 1012)
            unitCardId = 1001;
        if (FitsUnitCommand(unitCardId, 1))
            GameManager::Sim()->AddScriptedCommand(UserCommandSpawnUnit(owner, unitCardId, 1, x, z));
    });
}

/// The cell of a spawn, or none after saying why.
const BoardCell* SpawnCell(const Words& words, std::string_view what) {
    // Both spawn commands keep the column in word 2 and the row in word 3. A missing board gives
    // the same reply as coordinates without a cell.
    const Ref<GameBoard> board = GameBoard::Instance();
    const BoardCell* cell = board ? board->GetCell(IntOrZero(words, 2), IntOrZero(words, 3)) : nullptr;
    if (!cell) {
        LogFile::Msg("bad cell coords");
        return nullptr;
    }
    // The callers spawn for the cell's owner, so a cell that belongs to nobody leaves no player to
    // name in the command.
    if (cell->m_OwnerPlayerIndex == -1) {
        LogFile::Msg("cannot spawn " + std::string(what) + " here");
        return nullptr;
    }
    return cell;
}

// The level is optional and is 1 when left out. A word that does not parse gives 0, which both
// Fits checks refuse: "spawn_unit 1000 2 3 x" ends in "invalid unit id" and does not fall back to
// level 1.
int SpawnLevel(const Words& words) {
    return words.size() > 4 ? Text::ParseInt(words[4]).value_or(0) : 1;
}

// Turns a block's name into its type and the type into the card id that the command is built from.
// The side is not an argument: it follows from the cell.
void SpawnBlock(const std::string& line) {
    const Words words = SplitKeepingEmpty(line);
    if (words.size() < 4)
        return LogFile::Msg("usage: spawn_block <block type> <cell x> <cell z> [block level]");
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<BlockControl> blocks = BlockControl::Instance();
    if (!game || !blocks)
        return;
    const BoardCell* cell = SpawnCell(words, "block");
    if (!cell)
        return;
    const int type = blocks->GetBlockType(words[1]);
    const int level = SpawnLevel(words);
    // The negative type is tested first, so that no card id is asked for a type that does not
    // exist. The reply stands for a level out of range too.
    if (type < 0 || !FitsBlockCommand(BlockControl::GetCardIdForBlockType(type), level))
        return LogFile::Msg("unknown block type");
    GameManager::Sim()->AddScriptedCommand(UserCommandSpawnBlock(cell->m_OwnerPlayerIndex,
                                                                 BlockControl::GetCardIdForBlockType(type), level,
                                                                 IntOrZero(words, 2), IntOrZero(words, 3)));
}

// Works like SpawnBlock, except that the card is given by number. An id that does not parse is
// refused and not read as 0.
void SpawnUnit(const std::string& line) {
    const Words words = SplitKeepingEmpty(line);
    if (words.size() < 4)
        return LogFile::Msg("usage: spawn_unit <card id> <cell x> <cell z> [card level]");
    const Ref<GameManager> game = GameManager::Instance();
    if (!game)
        return;
    const BoardCell* cell = SpawnCell(words, "unit");
    if (!cell)
        return;
    const std::optional<int> cardId = Text::ParseInt(words[1]);
    const int level = SpawnLevel(words);
    if (!cardId || !FitsUnitCommand(*cardId, level))
        return LogFile::Msg("invalid unit id");
    GameManager::Sim()->AddScriptedCommand(
        UserCommandSpawnUnit(cell->m_OwnerPlayerIndex, *cardId, level, IntOrZero(words, 2), IntOrZero(words, 3)));
}

// A multiplier that parses is handed to the simulation's TimeScale; without a match it is dropped
// with no reply.
void SimSpeed(const std::string& line) {
    const Words words = SplitKeepingEmpty(line);
    if (words.size() < 2)
        return LogFile::Msg("usage: sim_speed <multiplier>");
    const std::optional<float> multiplier = Text::ParseFloat(words[1]);
    if (!multiplier)
        return LogFile::Msg("failed to get multiplier");
    if (const Ref<GameManager> game = GameManager::Instance()) {
        GameManager::Sim()->TimeScale = *multiplier;
        WarnIfOnline(words[0]);
    }
}

// Lists, sets or flips the entries of Switches(). Case does not matter in a name: "toggle
// godunits" flips GodUnits, and "toggle godunits true" turns it on however it stood.
void ToggleDebugVar(const std::string& line) {
    const Words words = SplitKeepingEmpty(line);
    if (words.size() < 2) {
        LogFile::Msg("toggle <debug param name> [optional set value]");
        LogFile::Msg("values:");
        for (const Switch& each : Switches())
            LogFile::Msg(" " + std::string(each.name));
        return;
    }
    for (const Switch& each : Switches()) {
        if (!Text::EqualsIgnoreCase(each.name, words[1]))
            continue;
        if (words.size() > 2) {
            const std::optional<bool> value = StringUtils::TryParseBool(words[2]);
            if (!value)
                return LogFile::MsgFormat("failed to parse bool from {0}", words[2]);
            each.set(*value);
        } else {
            each.set(!each.get());
        }
        // The value is read back through the switch, so the reply shows what it now holds and not
        // what was asked for.
        LogFile::MsgFormat("{0} is now {1}", std::string(each.name), each.get() ? "True" : "False");
        return;
    }
    LogFile::MsgFormat("Unknown debug var '{0}'", words[1]);
}

/// A replay's file in the player's folder; none for a name that would lead out of it.
std::optional<std::filesystem::path> ReplayFile(std::string_view name) {
    // Slashes are refused as well as "..", because joining an absolute path to the folder would
    // discard the folder, and a separator would reach into others.
    if (name.empty() || Text::Contains(name, "..") || Text::Contains(name, "/") || Text::Contains(name, "\\"))
        return std::nullopt;
    // No extension is added, so load_replay needs the name exactly as it was given to save_replay.
    return DataFolders::Persistent() / std::string(name);
}

void SaveReplay(const std::string& line) {
    const Words words = SplitKeepingEmpty(line);
    if (words.size() < 2)
        return LogFile::Msg("usage: save_replay <name>");
    // Announces the attempt, not its success: without a match, or with a refused name, nothing is
    // written after this line.
    LogFile::Msg("Saving replay to " + words[1] + "...");
    const Ref<GameManager> game = GameManager::Instance();
    const std::optional<std::filesystem::path> file = ReplayFile(words[1]);
    if (!game || !file)
        return;
    // The arena is stored along with the state; a match without a setup stores 0.
    Simulation::SaveState(GameManager::Sim()->CaptureState(game->Setup() ? game->Setup()->ArenaId : 0), *file);
}

void LoadReplay(const std::string& line) {
    const Words words = SplitKeepingEmpty(line);
    if (words.size() < 2)
        return LogFile::Msg("usage: load_replay <name>");
    LogFile::Msg("Loading replay " + words[1] + "...");
    const Ref<GameManager> game = GameManager::Instance();
    const std::optional<std::filesystem::path> file = ReplayFile(words[1]);
    if (!game || !file)
        return;
    // A file that does not load leaves the match untouched. The replay flag goes up before
    // ResumeState, so it is already in force while the state is being resumed.
    if (const std::optional<SerialisableState> state = Simulation::LoadState(*file)) {
        GameManager::Sim()->PlayingReplay = true;
        GameManager::Sim()->ResumeState(*state);
    }
}

// The search takes in inactive objects, since an object switched off by this command could not
// otherwise be found and switched on again. The name is a single word, so an object with a space
// in its name cannot be reached.
void SetActive(const std::string& line) {
    const Words words = SplitKeepingEmpty(line);
    if (words.size() < 3)
        return LogFile::Msg("set_active <game object name> <true/false>");
    const std::optional<bool> active = StringUtils::TryParseBool(words[2]);
    if (!active)
        return LogFile::Msg("failed to parse bool");
    GameObject* object = FindIncludingInactive(words[1]);
    if (!object)
        return LogFile::MsgFormat("Failed to find '{0}'", words[1]);
    object->SetActive(*active);
}

void TriggerAnim(const std::string& line) {
    const Words words = SplitKeepingEmpty(line);
    if (words.size() < 3)
        return LogFile::Msg("anim_state <game object name> <trigger name>");
    GameObject* object = FindIncludingInactive(words[1]);
    if (!object)
        return LogFile::MsgFormat("Failed to find: {0}", words[1]);
    // The animator may sit on a child of the named object, and may be inactive.
    Animator* animator = object->GetComponentInChildren<Animator>(Search::IncludeInactive);
    if (!animator)
        return LogFile::MsgFormat("Failed to find animator on '{0}'", words[1]);
    animator->SetTrigger(words[2]);
}

// The null check lets win, lose and draw run while a side has no player.
void WallDamage(Player* player) {
    if (player)
        player->TakeDamage(100);
}

// Declares no result itself: the other side takes damage, and whatever follows comes from the
// match's own handling of it.
void Win(const std::string& line) {
    if (!GameManager::Instance())
        return;
    WallDamage(Player::GetRemotePlayer().Get());
    WarnIfOnline(SplitKeepingEmpty(line)[0]);
}

void Lose(const std::string& line) {
    if (!GameManager::Instance())
        return;
    WallDamage(Player::GetLocalPlayer().Get());
    WarnIfOnline(SplitKeepingEmpty(line)[0]);
}

// Damages both sides within one call, the local player first.
void Draw(const std::string& line) {
    if (!GameManager::Instance())
        return;
    WallDamage(Player::GetLocalPlayer().Get());
    WallDamage(Player::GetRemotePlayer().Get());
    WarnIfOnline(SplitKeepingEmpty(line)[0]);
}

// Wraps a debug setting that is exposed as a function returning a reference. The function is
// captured and not the reference, so the setting is looked up anew at each read and write.
Switch Asset(std::string_view name, bool& (*field)()) {
    return {name, [field] { return field(); }, [field](bool value) { field() = value; }};
}

} // namespace

// Built once, on the first call. The names are views of string literals, which last as long as the
// program. ShowConsole is spelled out because it is written through a setter and not through a
// reference.
const std::vector<Switch>& Switches() {
    static const std::vector<Switch> switches{
        Asset("EnableAIUnits", &Debug::EnableAIUnits),
        Asset("EnableAIBlocks", &Debug::EnableAIBlocks),
        Asset("AllowPlacingEnemyUnits", &Debug::AllowPlacingEnemyUnits),
        Asset("AllowPlacingEnemyBlocks", &Debug::AllowPlacingEnemyBlocks),
        Asset("GodUnits", &Debug::GodUnits),
        Asset("DisableEndGame", &Debug::DisableEndGame),
        Asset("InstantBlocks", &Debug::InstantBlocks),
        Asset("InstantUnits", &Debug::InstantUnits),
        Asset("PauseUnits", &Debug::PauseUnits),
        Asset("ShowHUDTop", &Debug::ShowHUDTop),
        Asset("ShowHUDBottom", &Debug::ShowHUDBottom),
        Asset("ShowHUDPopups", &Debug::ShowHUDPopups),
        Asset("ShowNetStats", &Debug::ShowNetStats),
        {"ShowConsole", [] { return Debug::ShowConsole(); }, [](bool open) { Debug::SetShowConsole(open); }},
        Asset("Overlays", &Debug::Overlays),
        Asset("ShowCellCoords", &Debug::ShowCellCoords),
        Asset("EchoConnectionLogToConsole", &Debug::EchoConnectionLogToConsole),
        Asset("UseDummyChestContent", &Debug::UseDummyChestContent),
    };
    return switches;
}

// Only a leading slash is refused, so a name such as "a/b" is still passed on to the search. An
// empty result means a refused name and a script that was not found alike.
std::string ScriptPath(std::string_view name) {
    if (name.empty() || Text::Contains(name, "..") || Text::Contains(name, "\\") || name.front() == '/')
        return {};
    const std::optional<std::filesystem::path> file = Content::FindFile("ConsoleScripts", name, ".batch");
    return file ? file->string() : std::string();
}

void Register() {
    // Makes the handler of a plain on/off command. The function and the label are captured by
    // value, because the handler outlives this call.
    const auto flip = [](bool& (*field)(), std::string label) {
        return [field, label](const std::string&) { FlipSwitch(field(), label); };
    };
    SmartConsole::RegisterCommand("exec", &Exec);
    SmartConsole::RegisterCommand("instant_blocks", flip(&Debug::InstantBlocks, "Instant Blocks"));
    SmartConsole::RegisterCommand("instant_units", flip(&Debug::InstantUnits, "Instant Units"));
    SmartConsole::RegisterCommand("ai_blocks", flip(&Debug::EnableAIBlocks, "AI Blocks"));
    SmartConsole::RegisterCommand("ai_units", flip(&Debug::EnableAIUnits, "AI Units"));
    SmartConsole::RegisterCommand("toggle_end_game", &ToggleEndGame);
    SmartConsole::RegisterCommand("disable_end_game", &ToggleEndGame);
    SmartConsole::RegisterCommand("force_player_card", &ForcePlayerCard);
    SmartConsole::RegisterCommand("force_ai_card", &ForceAICard);
    SmartConsole::RegisterCommand("force_player_hand", &ForcePlayerHand);
    SmartConsole::RegisterCommand("unforce_player_hand", &UnforcePlayerHand);
    SmartConsole::RegisterCommand("damage_blocks", &DamageBlocks);
    SmartConsole::RegisterCommand("damage_units", &DamageUnits);
    SmartConsole::RegisterCommand("clear_board", &ClearBoard);
    SmartConsole::RegisterCommand("test_block", &TestBlock);
    SmartConsole::RegisterCommand("set_time", &SetTime);
    SmartConsole::RegisterCommand("set_arena", &SetArena);
    SmartConsole::RegisterCommand("set_ai", &SetAI);
    SmartConsole::RegisterCommand("stress", &Stress);
    SmartConsole::RegisterCommand("spawn_block", &SpawnBlock);
    SmartConsole::RegisterCommand("spawn_unit", &SpawnUnit);
    SmartConsole::RegisterCommand("sim_speed", &SimSpeed);
    SmartConsole::RegisterCommand("toggle", &ToggleDebugVar);
    SmartConsole::RegisterCommand("load_replay", &LoadReplay);
    SmartConsole::RegisterCommand("save_replay", &SaveReplay);
    SmartConsole::RegisterCommand("set_active", &SetActive);
    SmartConsole::RegisterCommand("trigger_anim", &TriggerAnim);
    SmartConsole::RegisterCommand("win", &Win);
    SmartConsole::RegisterCommand("lose", &Lose);
    SmartConsole::RegisterCommand("draw", &Draw);
}

} // namespace Stonefray::MatchCommands
