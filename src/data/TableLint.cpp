/*
 * Checks the loaded tables against each other, the shipped resources and the ids that the code
 * names, and returns one text for each mistake. Run goes through the checks in a fixed order; each
 * sets the current place with At or PlaceAt, and Require then adds a message under that place when
 * a condition fails. A failed condition stops nothing, so one pass gathers all that the checks
 * find. The raw JSON is read again only to work out line numbers, since the parsed tables no
 * longer have them.
 */
#include "data/TableLint.h"

#include "data/ChestDetails.h"
#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/cards/CardDetails.h"
#include "data/cards/CardSkins.h"
#include "data/cards/Deck.h"
#include "data/constants/Cards.h"
#include "data/constants/Items.h"
#include "data/constants/Match.h"
#include "data/constants/Profile.h"
#include "data/profile/AICosmetics.h"
#include "data/tables/AIPersonaTable.h"
#include "data/tables/ArenaTable.h"
#include "data/tables/CardEconomyTable.h"
#include "data/tables/CardTable.h"
#include "data/tables/ChestTable.h"
#include "data/tables/ExpTable.h"
#include "data/tables/GameMode.h"
#include "data/tables/GameModesTable.h"
#include "data/tables/GameTable.h"
#include "data/tables/ItemTable.h"
#include "data/tables/MiningTable.h"
#include "data/tables/OffersTable.h"
#include "data/tables/RecipeTable.h"
#include "data/tables/SeasonTables.h"
#include "engine/core/Content.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localisation.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <cctype>
#include <map>
#include <span>

namespace Stonefray {

namespace {

using namespace Identifiers;

// The message in CheckPersonas spells this number out, so the two must change together.
constexpr size_t MaxLaneWeights = 10;
// Recipes take the upper part of the item range, 3000 to 3999, so IsItemId holds for their ids
// too.
constexpr int FirstRecipeId = 3000;

/// The blocks that the game lays by itself, which no player unlocks or finds in a chest.
bool IsNamedBlock(int id) {
    using namespace Constants;
    return id == NormalBlockId || id == StoneBlockId || id == EggBlockId || id == ManaBlockId;
}

bool Lists(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// Walks a table's text to the value that a path such as "/cards/3/cost" names, counting lines on the way, so that a
/// mistake found in the parsed table can be shown where an editor would go to mend it.
class LineFinder {
public:
    // The finder keeps a view, so the text must outlive it. LineOf does not rewind the position or
    // the line count, so each search needs a new finder.
    explicit LineFinder(std::string_view json) : m_Json(json) {}

    /// The line on which the value begins, or 0 if the text has no such value.
    int LineOf(std::string_view path) {
        std::vector<std::string_view> steps;
        // Starts behind the leading slash: "/cards/3/cost" gives "cards", "3" and "cost". After
        // the last step find returns npos, which min turns into the path's size, and start then
        // passes the size and ends the loop.
        for (size_t start = 1; start <= path.size();) {
            const size_t end = std::min(path.find('/', start), path.size());
            steps.push_back(path.substr(start, end - start));
            start = end + 1;
        }
        return Find(steps);
    }

private:
    // Expects the position just before a value. With steps left it enters the object or array,
    // passes over the entries that do not match, and calls itself on the one that does. It never
    // goes back, so the first entry with a matching key decides.
    int Find(std::span<const std::string_view> steps) {
        SkipSpace();
        // The space before the value is already skipped, so m_Line is the line of its first
        // character.
        if (steps.empty())
            return m_At < m_Json.size() ? m_Line : 0;
        const bool isObject = Peek('{');
        if (!isObject && !Peek('['))
            return 0;
        ++m_At;
        for (int index = 0;; ++index) {
            SkipSpace();
            // The container or the text has ended without a match.
            if (m_At >= m_Json.size() || Peek('}') || Peek(']'))
                return 0;
            // In an array the step is a position, so "3" matches the fourth entry. In an object
            // the key replaces this result.
            bool matches = steps.front() == std::to_string(index);
            if (isObject) {
                // Reading the key also moves past it, which has to happen whether it matches or
                // not.
                matches = ReadString() == steps.front();
                SkipSpace();
                if (!Peek(':'))
                    return 0;
                ++m_At;
            }
            if (matches)
                return Find(steps.subspan(1));
            // The whole value must be passed, nested ones included, or the next round would take
            // its inside for entries of this container.
            SkipValue();
            SkipSpace();
            if (Peek(','))
                ++m_At;
        }
    }

    bool Peek(char wanted) const { return m_At < m_Json.size() && m_Json[m_At] == wanted; }

    void SkipSpace() {
        // Line breaks are counted as they are passed. The cast is needed because isspace is
        // undefined for negative char values, which bytes outside ASCII can have.
        while (m_At < m_Json.size() && std::isspace(static_cast<unsigned char>(m_Json[m_At])))
            m_Line += m_Json[m_At++] == '\n';
    }

    /// Escapes are kept as they are written: table keys have none.
    std::string_view ReadString() {
        if (!Peek('"'))
            return {};
        const size_t start = ++m_At;
        // A backslash takes the next character with it, so that an escaped quote does not end the
        // string. This can step beyond the end of a text that breaks off, hence the min below.
        while (m_At < m_Json.size() && m_Json[m_At] != '"')
            m_At += m_Json[m_At] == '\\' ? 2 : 1;
        const std::string_view text = m_Json.substr(start, std::min(m_At, m_Json.size()) - start);
        ++m_At;
        return text;
    }

    // Leaves the position just behind one value of whatever kind, with the lines inside it
    // counted.
    void SkipValue() {
        SkipSpace();
        if (Peek('"')) {
            ReadString();
            return;
        }
        // A number, true, false or null has no closing mark, so it runs up to a space, a comma or
        // a closing bracket.
        if (!Peek('{') && !Peek('[')) {
            while (m_At < m_Json.size() && !std::isspace(static_cast<unsigned char>(m_Json[m_At])) && !Peek(',') &&
                   !Peek('}') && !Peek(']'))
                ++m_At;
            return;
        }
        // The first round reads the opening bracket and raises the depth to 1 before it is
        // compared with 0. For {"a": [1]} the depth goes 1, 2, 1, 0 and the loop ends behind the
        // last brace.
        for (int depth = 0; m_At < m_Json.size();) {
            const char next = m_Json[m_At];
            // Strings are passed whole, because brackets inside them must not change the depth.
            if (next == '"') {
                ReadString();
                continue;
            }
            m_Line += next == '\n';
            depth += (next == '{' || next == '[') - (next == '}' || next == ']');
            ++m_At;
            if (depth == 0)
                return;
        }
    }

    std::string_view m_Json;
    // Can lie beyond the end after an unfinished string, so it is compared with the size before
    // each read.
    size_t m_At = 0;
    int m_Line = 1;
};

// Holds the state of one run: the current place, the mistakes so far and the file texts read for
// line numbers. The configuration is not const because GetAnyCardDetails is not.
class TableChecker {
public:
    TableChecker(GlobalConfig& config, const CommandLimits& limits, SpriteCheck spriteExists)
        : m_Config(config), m_Limits(limits), m_SpriteExists(spriteExists) {}

    std::vector<std::string> Run() {
        // Comes first, so that errors in reading a file are listed ahead of mistakes that may only
        // follow from them.
        CheckReading();
        // GetAnyCardDetails is asked because GetCardDetails leaves out the cards that are hidden
        // from this player. Its result is used without a test, so every row must have details.
        for (const auto& [id, card] : m_Config.CardTable().Cards())
            CheckCard(*m_Config.GetAnyCardDetails(id));
        CheckLevels();
        CheckItems();
        CheckChests();
        CheckOffers();
        CheckPersonas();
        CheckModes();
        CheckArenas();
        CheckForgeAndMine();
        CheckSeason();
        CheckIdsInCode();
        return m_Mistakes;
    }

private:
    /// Names the place of the mistakes that follow, with the row's line where the file has one.
    void At(std::string_view table, const auto& row) {
        const std::string name = fmt::format("{}", row);
        const int line = LineOf(table, name);
        m_Place = line ? fmt::format("tables/{}_Table.json:{}: {}", table, line, name)
                       : fmt::format("tables/{}_Table.json: {}", table, name);
    }

    /// Names a place in a file of tables ("Exp_Table.json") by the path of a value in it, with the value's line.
    void PlaceAt(std::string_view file, std::string_view path) {
        // A report may name something that is no path; then only the file is given.
        const int line = path.starts_with('/') ? LineFinder(TextOf(file)).LineOf(path) : 0;
        m_Place = line ? fmt::format("tables/{}:{}", file, line) : fmt::format("tables/{}", file);
    }

    const std::string& TextOf(std::string_view fileName) {
        // The flag is true only when the entry is new, so each file is read once, and a missing
        // one is remembered as empty text. Entries of a std::map stay where they are when others
        // are added, so the returned reference remains valid.
        auto [text, read] = m_Texts.try_emplace(std::string(fileName));
        if (read) {
            const std::string_view stem = fileName.substr(0, fileName.rfind(".json"));
            const auto file = Content::FindFile("tables", std::string(stem), ".json");
            text->second = file ? Files::Read(*file).value_or("") : "";
        }
        return text->second;
    }

    /// Where a row begins in the shipped file: at its key, or for a card at its card_id. 0 if the text has neither.
    int LineOf(std::string_view table, std::string_view row) {
        const std::string& json = TextOf(fmt::format("{}_Table.json", table));
        // This is a search in plain text, not a parse. The quotes keep row 30 from matching
        // "130":, and a card is found only if one space follows the colon.
        const std::string key = table == "Card" ? fmt::format("\"card_id\": {}", row) : fmt::format("\"{}\":", row);
        size_t at = json.find(key);
        // 1001 is not the start of 10011.
        while (at != std::string::npos && table == "Card" && at + key.size() < json.size() &&
               std::isdigit(static_cast<unsigned char>(json[at + key.size()])))
            at = json.find(key, at + 1);
        // Counts the line breaks before the match; the first line is 1.
        return at == std::string::npos ? 0 : 1 + static_cast<int>(std::count(json.begin(), json.begin() + at, '\n'));
    }

    // Only records the mistake and returns. Code that depends on the condition must test it again
    // itself, as CheckChests does before it uses the details.
    void Require(bool holds, std::string_view mistake) {
        if (!holds)
            m_Mistakes.push_back(fmt::format("{}: {}", m_Place, mistake));
    }

    void RequireTerm(const std::string& term) {
        Require(Localisation::Find(term), fmt::format("unknown term '{}'", term));
    }

    // Here 0 is not exempt, unlike in the checks for items and chests.
    void RequireCards(std::span<const int> ids) {
        for (const int id : ids)
            Require(m_Config.CardTable().GetCard(id), fmt::format("unknown card {}", id));
    }

    /// 0 stands for none.
    void RequireItems(std::span<const int> ids, std::string_view type) {
        for (const int id : ids) {
            // An id of another type is as much a mistake as an unknown one. The row is tested
            // before its type is read.
            const ItemRow* item = m_Config.GetItemDetails(id);
            Require(id == 0 || (item && item->type == type), fmt::format("{} is no item of type {}", id, type));
        }
    }

    void RequireChests(std::span<const int> ids) {
        for (const int id : ids)
            Require(id == 0 || m_Config.ChestTable().GetRow(id), fmt::format("unknown chest {}", id));
    }

    /// Anything that a player can be given.
    void RequireReward(std::string_view id) {
        // A text id becomes 0 here and is judged by isText alone.
        const int number = Text::ParseInt(id).value_or(0);
        const bool isText =
            IsCurrencyId(id) || IsMineStamina(id) || id == Constants::QuestPointsId || id.starts_with("season_");
        // A fragment is valid if its card exists: 5003 is checked as card 1003. Other numbers stay
        // as they are, so a card's own id passes too.
        const int card = IsCardFragmentId(number) ? CardFragmentIdToCardLevelId(number) : number;
        Require(isText || m_Config.CardTable().GetCard(card) || m_Config.GetItemDetails(number) ||
                    m_Config.ChestTable().GetRow(number),
                fmt::format("unknown reward '{}'", id));
    }

    void CheckReading() {
        // The game reads its tables from the bundle by their exact names.
        for (const std::string& path : Content::List("tables", ".json")) {
            m_Place = "tables/" + path + ".json";
            Require(std::ranges::count(GameTables::FileNames, path + ".json") != 0,
                    "the bundle reads no file of this name");
        }
        for (const auto& [file, report] : m_Config.Reports()) {
            for (const std::string& error : report.errors) {
                // The part before the first ": " is taken as the path of the value; without that
                // separator the whole error is.
                const std::string_view path = std::string_view(error).substr(0, error.find(": "));
                PlaceAt(file, path);
                Require(false, error);
            }
            for (const std::string& key : report.ignoredKeys) {
                PlaceAt(file, key);
                Require(false, key + ": unknown key");
            }
        }
    }

    void CheckCard(const CardDetails& card) {
        At("Card", card.Id());
        // Units, magic and buildings share the range from 1000, and blocks begin at 1500. With a
        // limit of 100 cards per range, a block needs an id from 1500 to 1599.
        const int first =
            card.CardType() == CardDetails::CardTypeBlock ? BlockCardLevelId_Begin : UnitCardLevelId_Begin;
        const int perRange = m_Limits.cardsPerRange;
        const int highest = m_Limits.maxLevelOrCost;
        Require(card.Id() >= first && card.Id() < first + perRange,
                fmt::format("a card of this type needs an id from {} to {}", first, first + perRange - 1));
        Require(card.ManaCost() >= 1 && card.ManaCost() <= highest,
                fmt::format("the cost must be from 1 to {}", highest));
        Require(card.MaxLevel() >= 1 && card.MaxLevel() <= highest,
                fmt::format("max_level must be from 1 to {}", highest));
        Require(GlobalConfig::LoadCardPropertiesAsset(card.Id()), "it has no CardProperties");
        Require(m_SpriteExists(card.Card().Path()),
                fmt::format("it has no portrait: add resources/Portraits/Cards/{}.yaml", card.Id()));
        // A unit's templates are checked with its model; a block's come from the board.
        if (card.CardType() == CardDetails::CardTypeMagic || card.CardType() == CardDetails::CardTypeBuilding)
            Require(m_Config.CardSceneObject(card.Id()),
                    fmt::format("it has no Prefab: add resources/Cards/{}/Prefab.yaml", card.Id()));
        RequireTerm(card.DisplayNameTerm());
        RequireTerm(card.DescriptionTerm());
        RequireTerm(card.CardTypeTextTerm());
        for (const auto& [name, stat] : card.Stats()) {
            // One value holds at every level; otherwise there is one a level, and a list of another length would
            // leave levels at the last value or give values that no level reaches.
            const auto values = std::ssize(stat.LevelValues);
            Require(
                values == 1 || values == card.MaxLevel(),
                fmt::format("{} has {} values for {} levels: give one, or one a level", name, values, card.MaxLevel()));
            Require(stat.IsHidden || CardDetails::GetCardStatProperties(name),
                    name + " is neither hidden nor in CardStats");
        }
        // The test comes first because a missing stat would read as 0 and be reported as an
        // unknown card. Only the minion of level 1 is looked at.
        if (card.HasStat("minion_id"))
            RequireCards({{card.GetStatAtLevel("minion_id", 1).ToInt()}});
        // Every troop reads these two, and a missing stat reads as 0 without a word; what its attacks read is checked
        // with its prefab.
        if (card.CardType() == CardDetails::CardTypeUnit) {
            Require(card.HasStat(Deck::Card::HitpointStat), "a troop needs the stat hit_points, or it has no health");
            Require(card.HasStat("move_speed"), "a troop needs the stat move_speed, or it never moves");
        }

        if (!IsNamedBlock(card.Id())) {
            // A card that no row names is shown where its row would go.
            const ExpTable::Data& levels = m_Config.ExpTable().ExpData();
            PlaceAt("Exp_Table.json", "/card_unlocks");
            // One level that lists the card is enough.
            Require(std::ranges::any_of(levels.card_unlocks,
                                        [&](const auto& level) { return Lists(level.second, card.Id()); }),
                    fmt::format("card_unlocks: no level unlocks card {}", card.Id()));
            PlaceAt("Exp_Table.json", "/card_pools");
            // The pools are nested twice, by level and then by rarity, hence the two searches.
            Require(std::ranges::any_of(levels.card_pools,
                                        [&](const auto& level) {
                                            return std::ranges::any_of(level.second, [&](const auto& pool) {
                                                return Lists(pool.second, card.Id());
                                            });
                                        }),
                    fmt::format("card_pools: no level puts card {} into chests", card.Id()));
        }

        // The place has to leave the Exp table before the next mistakes are recorded. Unlike the
        // unlocks and pools, these costs are required of the named blocks as well.
        At("CardEconomy", card.Id());
        const CardEconomyTable::TableContent& economy = m_Config.CardEconomyTable().Content();
        const int rarity = static_cast<int>(card.Rarity());
        // The -1 keeps a missing entry from being read as rarity 0.
        Require(economy.card_rarity.ValueOr(card.Id(), -1) == rarity, "card_rarity must repeat the card's rarity");
        // The first level costs nothing, so a card with max_level 10 needs 9 entries in both
        // lists, and one with a single level passes with empty lists. The lists are kept by
        // rarity, not by card.
        for (const auto* costs : {&economy.upgrade_cost_gold, &economy.upgrade_cost_cards})
            Require(std::ssize(costs->ValueOr(Constants::RarityString(rarity))) >= card.MaxLevel() - 1,
                    "some of its upgrades have no cost");
    }

    void CheckLevels() {
        const ExpTable::Data& data = m_Config.ExpTable().ExpData();
        const std::vector<int>& starts = data.player_exp_requirements;
        At("Exp", "player_exp_requirements");
        // The size is tested first, so that starts[0] exists. adjacent_find looks for a neighbour
        // that does not rise, so 0, 100, 100 fails as well as a falling pair.
        Require(starts.size() >= 2 && starts[0] == 0 &&
                    std::ranges::adjacent_find(starts, std::greater_equal()) == starts.end(),
                "it must start at 0 and rise");
        At("Exp", "card_unlocks");
        for (const auto& [level, cards] : data.card_unlocks)
            RequireCards(cards);
        At("Exp", "card_pools");
        Require(m_Config.ExpTable().GetPoolSizeForRarity(1, Constants::Rarity::Common) > 0,
                "level 1 needs common cards");
        for (const auto& [level, pools] : data.card_pools)
            for (const auto& [rarity, cards] : pools)
                for (const int id : cards) {
                    const CardTable::CardData* card = m_Config.CardTable().GetCard(id);
                    // The pool's key must equal the card's own rarity, so a card that changes its
                    // rarity has to move to another pool.
                    Require(card && static_cast<int>(card->rarity) == rarity,
                            fmt::format("{} is no card of rarity {}", id, rarity));
                }
    }

    void CheckItems() {
        for (const auto& [id, item] : m_Config.ItemTable().Table()) {
            At("Item", id);
            Require(IsItemId(id), "this is no item's id");
            RequireTerm(item.NameTerm());
            RequireTerm(item.DescriptionTerm());
            RequireTerm("ITEM_TYPE_" + Text::ToUpper(item.type) + "_NAME");
            // An unknown level gets the first entry instead of nothing, so only comparing the
            // level shows that it was missing.
            Require(m_Config.GetRaritySettings(item.rarity).m_RarityLevel == item.rarity, "unknown rarity");
            // An empty path means that the item has no such template.
            for (const std::string& path : {item.asset.prefab, item.asset.preview_prefab})
                Require(path.empty() || Resources::Find<GameObject>(path), fmt::format("unknown template '{}'", path));
            Require(item.type != ItemType_Emote || m_Config.GetTaunt(id), "the taunts' table lacks this emote");
        }
    }

    void CheckChests() {
        for (const auto& [id, chest] : m_Config.ChestTable().Content().chests) {
            At("Chest", id);
            Require(IsChestId(id) && chest.Id() == id, "its key and chest_id must be the same chest id");
            // 120 minutes pass, while 90 fail; 0 would pass the remainder test and needs the first
            // one.
            Require(chest.time_minutes > 0 && chest.time_minutes % 60 == 0, "coins are paid by whole hours");
            const std::optional<ChestDetails> details = m_Config.GetChestDetails(id);
            Require(details.has_value(), "ChestAssetLinks lacks it");
            // Require has only noted the missing details, so they must be tested before use.
            if (details)
                RequireTerm(details->NameTerm());
        }
        At("Game", "chest_cycle");
        RequireChests(m_Config.GameTable().GameData().chest_cycle);
    }

    void CheckOffers() {
        for (const auto& [id, offer] : m_Config.OffersTable().Table()) {
            At("Offers", id);
            Require(offer.IsIAP() || !offer.currency_cost.empty(), "it has no price");
            // An amount of 0 is accepted as a price.
            for (const auto& [currency, amount] : offer.currency_cost)
                Require(IsCurrencyId(currency) && amount >= 0, fmt::format("{} {} is no price", amount, currency));
            for (const auto* content : {&offer.content_currency, &offer.content_items})
                for (const auto& [reward, amount] : *content)
                    RequireReward(reward);
            // The double braces make a list of one for the span, which lasts until the call
            // returns. An offer without a chest has 0 here.
            RequireChests({{offer.content_chest}});
        }
    }

    void CheckPersonas() {
        int expectedId = AIPersonaId_Begin;
        for (const auto& [id, persona] : m_Config.AIPersonaTable().Table()) {
            At("AIPersona", persona.persona_id);
            // The counter rises with every row, whatever its id. For 8000, 8002, 8003 the second
            // row is compared with 8001 and the third with 8002, so one gap reports both.
            Require(id == expectedId++ && IsAIPersonaId(id), "ids must count up from 8000");
            Require(persona.HasAllRanges(), "one of its ranges is missing");
            Require(!persona.lane_chance.empty() && persona.lane_chance.size() <= MaxLaneWeights,
                    "it needs 1 to 10 lane weights");
            RequireCards(persona.forced_deck);
            RequireCards(persona.forced_cards);
            RequireItems(persona.hurt_taunts, ItemType_Emote);
            RequireItems(persona.score_taunts, ItemType_Emote);
        }
    }

    void CheckModes() {
        // These modes must exist because the code asks for them by name; the loop below then
        // checks the contents of every mode in the table.
        for (const char* name : {"arena", "friendly", Constants::GameMode_Tutorial, "training_match", "casual"}) {
            At("GameMode", name);
            Require(m_Config.GetGameMode(name) != nullptr, "the game asks for this mode");
        }
        for (const auto& [name, mode] : m_Config.GameModesTable().Modes()) {
            At("GameMode", name);
            CheckMode(mode->features);
        }
    }

    void CheckMode(const GameModesTable::GameMode::Features& mode) {
        // The sections may be absent, and the checks below read through them, so this one has to
        // leave the method. The deck section is optional and is tested where it is used.
        if (!mode.game || !mode.units || !mode.bricks || !mode.mana_bricks)
            return Require(false, "it needs the sections game, units, bricks and mana_bricks");
        // Each of the values that fails adds the same message, so the text does not tell which one
        // it was.
        for (const Fixed64 value :
             {mode.game->game_time, mode.game->mana_regen_rate, mode.game->rush_mana_multiplier, mode.units->base_speed,
              mode.units->attack_multiplier, mode.units->attack_cooldown_multiplier, mode.units->wall_damage_multiplier,
              mode.mana_bricks->point_time})
            Require(value > 0, "a time or a multiplier is missing; 1000 stands for one");
        // Only a whole number equals its floor: 2.5 becomes 2 and fails.
        Require(mode.bricks->charge_time == Fixed64::Floor(mode.bricks->charge_time),
                "charge_time must be whole seconds");
        // A mode that forces no arena or chest has 0, which both checks accept.
        RequireItems({{mode.game->force_arena_id}}, ItemType_Arena);
        RequireChests({{mode.game->force_chest_id}});
        if (mode.deck)
            RequireCards(mode.deck->forced_cards);
    }

    void CheckArenas() {
        for (const auto& [id, arena] : m_Config.ArenaTable().Table()) {
            At("Arena", id);
            // An arena's key is also the id of the item that a player owns, so the item table must
            // have it with the matching type.
            RequireItems({{id}}, ItemType_Arena);
            RequireCards(arena.card_unlocks);
        }
        for (const auto& [id, reward] : m_Config.m_ArenaProgressionTable().ArenaProgression().rewards) {
            At("ArenaProgression", id);
            RequireReward(reward.item);
        }
    }

    void CheckForgeAndMine() {
        for (const auto& [id, recipe] : m_Config.RecipeTable().Table()) {
            At("Recipe", id);
            Require(id >= FirstRecipeId && id <= ItemId_End, "this is no recipe's id");
            // RequireReward takes text and parses it again, so the numbers are written out. That
            // admits cards, fragments, items and chests alike, for the product and the
            // ingredients.
            RequireReward(std::to_string(recipe.forge_item));
            for (const auto& [ingredient, amount] : recipe.ingredients)
                RequireReward(std::to_string(ingredient));
        }
        // The map draws a block's type by its place in the list and shows it by its key, so the two must agree.
        int expected = 0, chances = 0;
        for (const auto& [type, block] : m_Config.MiningTable().MiningData.value().block_types) {
            At("Mining", type);
            RequireReward(block.reward.name);
            Require(type == expected++, "block types must count up from 0");
            // A negative chance counts as 0, so that it cannot cancel another: 5 and -5 add up to
            // 5.
            chances += std::max(block.spawn_chance, 0);
        }
        // The sum concerns the whole list, so the place goes back from the last block type to the
        // first.
        At("Mining", 0);
        Require(chances > 0, "the block types' spawn chances add up to nothing");
    }

    void CheckSeason() {
        // Asking for every number below NumWeeks makes a gap show up as a missing week. The tiers
        // below are checked in the same way.
        for (int week = 0; week < m_Config.SeasonChallengesTable().NumWeeks(); ++week) {
            At("SeasonChallenges", week);
            Require(m_Config.SeasonChallengesTable().GetWeek(week), "weeks must count up from 0");
        }
        for (int tier = 0; tier < m_Config.SeasonRewardsTable().NumTiers(); ++tier) {
            At("SeasonRewards", tier);
            const auto* rewards = m_Config.SeasonRewardsTable().GetTierRewards(tier);
            Require(rewards, "tiers must count up from 0");
            // The null test belongs to the loop's condition because Require does not leave the
            // round when the tier is missing.
            for (size_t i = 0; rewards && i < rewards->size(); ++i)
                RequireReward((*rewards)[i].ItemId);
        }
    }

    // Ids written into the code or into assets can lose their rows when a table is edited, and the
    // checks of the rows themselves would not notice.
    void CheckIdsInCode() {
        using namespace Constants;
        // No row has this name, so no line is found and the place shows the words alone.
        At("Card", "named by the code");
        RequireCards(DefaultDeck);
        RequireCards({{NormalBlockId, StoneBlockId, EggBlockId, ManaBlockId}});
        At("Card", "named by CardSkinConfig");
        // The keys of the skin lists are card ids.
        RequireCards(m_Config.GetSkins().Keys());
        At("Chest", "named by the code");
        RequireChests({{FreeChestId, RewardChestId, QuestChestId, TutorialChestId}});
        At("Item", "named by the code");
        // This type is written out because Identifiers has no constant for it.
        RequireItems({{NormalBlockInventoryId, ManaBlockInventoryId}}, "block");
        RequireItems({{Tutorial_ArenaId}}, ItemType_Arena);
        RequireItems({{DovetuskTrainerTitleId}}, ItemType_Title);
        // These include the cosmetics that a new account wears.
        RequireItems(AICosmetics::Avatars, ItemType_Avatar);
        RequireItems(AICosmetics::Borders, ItemType_AvatarBorder);
        RequireItems(AICosmetics::Banners, ItemType_Banner);
        RequireItems(AICosmetics::Decals, ItemType_ArenaDecal);
        RequireItems(AICosmetics::HitEffects, ItemType_HitFX);
        RequireItems(AICosmetics::Titles, ItemType_Title);
    }

    GlobalConfig& m_Config;
    // The whole text of each file by its name, filled by TextOf when first asked for.
    std::map<std::string, std::string> m_Texts;
    CommandLimits m_Limits;
    SpriteCheck m_SpriteExists;
    // Put before every mistake and kept until the next At or PlaceAt, so a check that forgets to
    // set it would report under the previous row.
    std::string m_Place;
    std::vector<std::string> m_Mistakes;
};

} // namespace

std::vector<std::string> FindTableMistakes(GlobalConfig& config, const CommandLimits& limits,
                                           SpriteCheck spriteExists) {
    // A new checker for each call, since Run adds to its list of mistakes without clearing it.
    return TableChecker(config, limits, spriteExists).Run();
}

} // namespace Stonefray
