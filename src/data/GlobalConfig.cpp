/*
 * Keeps the game's tables and content settings in one shared object and answers lookups on them.
 * Instance() finds the asset, OnLoaded() gives it the app's version, and SetTables() installs a
 * set of tables, laying it over the previous one if there was one. Card details are built on first
 * request from a table row and a properties asset, then cached in two maps that SetTables()
 * empties. Skins, chests and taunts come from assets looked up by name, while currencies and
 * rarities come from lists in the config itself.
 */
#include "data/GlobalConfig.h"

#include "data/AI_Persona.h"
#include "data/ChestDetails.h"
#include "data/CraftingRecipe.h"
#include "data/Identifiers.h"
#include "data/ServerClock.h"
#include "data/TauntAssetTable.h"
#include "data/UnlockableItemsConfig.h"
#include "data/cards/CardDetails.h"
#include "data/cards/CardPropertiesAsset.h"
#include "data/cards/CardSkins.h"
#include "data/constants/Guild.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/CardEconomyTable.h"
#include "data/tables/CardTable.h"
#include "data/tables/ChestContents.h"
#include "data/tables/GameModesTable.h"
#include "data/tables/GameTable.h"
#include "data/tables/RecipeTable.h"
#include "engine/core/Application.h"
#include "engine/core/Content.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lint.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"

namespace Stonefray {

namespace {

struct Loaded {
    Ref<GlobalConfig> config;
};

/// Decks and screens may still hold a card's details after the tables were replaced.
CardDetails* KeepForGood(std::unique_ptr<CardDetails> details) {
    return &static_cast<CardDetails&>(Resources::Keep(std::move(details)));
}

std::optional<std::string> ReadShippedTable(const std::string& fileName) {
    // Content is searched by stem and extension separately, so "cards.json" is looked up as
    // "cards" with ".json". A file that is not found gives nullopt.
    const auto file = Content::FindFile("tables", std::filesystem::path(fileName).stem().string(), ".json");
    return file ? Files::Read(*file) : std::nullopt;
}

} // namespace

Ref<GlobalConfig> GlobalConfig::Instance() {
    // A reference into the engine's storage, so the assignment below is what later calls see. A
    // search that finds nothing leaves it empty, and the next call searches again.
    Ref<GlobalConfig>& config = EngineLocal<Loaded>().config;
    if (!config) {
        Log::Info("Loading GlobalConfig Instance...");
        config = Resources::Find<GlobalConfig>("GlobalConfig");
        Log::Info("ok");
    }
    return config;
}

bool GlobalConfig::HasInstance() {
    // Looks at the stored reference alone, so asking does not trigger the load that Instance()
    // would start.
    return static_cast<bool>(EngineLocal<Loaded>().config);
}

GlobalConfig& GlobalConfig::WithShippedTables() {
    GlobalConfig& config = *Instance();
    // No bundle has this data version, so a login still loads the server's.
    if (!config.IsLoaded())
        config.SetTables(GameTables::Load(ReadShippedTable), "shipped");
    return config;
}

void GlobalConfig::OnLoaded() {
    // Replaces the whole version object, which leaves the data version empty and the hash at 0
    // until SetTables() runs.
    Version = GameVersion(Application::Version(), m_BuildNumber);
}

void GlobalConfig::SetTables(GameTables tables, std::string dataVersion) {
    // Cached details were built from the old rows. Dropping them makes the next request build new
    // ones from the tables installed below.
    ClearCachedValues();
    // A card that a newer bundle leaves out may still be in a deck, the opponent's among them, and a mode may still
    // be named by a challenge.
    if (m_IsLoaded) {
        // The merging has to come before the move below, because it reads the old tables from this
        // object.
        tables.CardTable().LoadOnTopOf(CardTable());
        tables.GameModesTable().LoadOnTopOf(GameModesTable());
        tables.KeepOptionalTablesAbsentHere(*this);
    }
    // Assigns to the base part alone, so the settings that the config itself declares keep their
    // values.
    static_cast<GameTables&>(*this) = std::move(tables);
    // Also computes the version hash, which makes this the step that turns it from 0 into a usable
    // number.
    Version.SetDataVersion(std::move(dataVersion));
    m_IsLoaded = true;
}

void GlobalConfig::ClearCachedValues() {
    Log::Info("Clearing GlobalConfig Cache");
    // Both maps point to the same details and must be emptied together, or the visible one would
    // go on handing out the old ones. Values set by SetDevCardDetails() are dropped as well.
    m_VisibleCardDetails.reset();
    m_CardDetails.clear();
}

const GlobalConfig::CardDetailsMap& GlobalConfig::GetCardDetails() {
    if (!m_VisibleCardDetails) {
        m_VisibleCardDetails.emplace();
        // Disabled cards are left out unless the user is a developer or the config was not loaded
        // via bootstrap. The choice is made once, while the map is built, so a later change to
        // either condition has no effect until the map is reset.
        for (const auto& [id, card] : CardTable().Cards())
            if (card.enabled || StonefrayUser::GetLocalUser().IsDeveloper || !LoadedViaBootstrap)
                m_VisibleCardDetails->Set(id, GetAnyCardDetails(id));
    }
    return *m_VisibleCardDetails;
}

// Answers from the visible cards only: a disabled card that is hidden from this user gives null
// here, though GetAnyCardDetails() still finds it.
CardDetails* GlobalConfig::GetCardDetails(int withId) {
    return GetCardDetails().ValueOr(withId);
}

CardDetails* GlobalConfig::GetAnyCardDetails(int withId) {
    // Looking in the cache first gives callers the same object each time, and lets a developer's
    // values win over the table row.
    if (CardDetails* details = m_CardDetails.ValueOr(withId))
        return details;
    const auto* row = CardTable().GetCard(withId);
    if (!row)
        return nullptr;
    return m_CardDetails.Set(withId, KeepForGood(std::make_unique<CardDetails>(LoadCardPropertiesAsset(withId), *row)));
}

void GlobalConfig::SetDevCardDetails(int withId, std::unique_ptr<CardDetails> details) {
    Log::Warning("Setting global details for {} to developer values", withId);
    CardDetails* kept = m_CardDetails.Set(withId, KeepForGood(std::move(details)));
    // A map that is not built yet needs no update, since building it calls GetAnyCardDetails(),
    // which finds the new values in the cache. In a map that exists, this also shows a card that
    // was hidden before.
    if (m_VisibleCardDetails)
        m_VisibleCardDetails->Set(withId, kept);
}

CardPropertiesAsset* GlobalConfig::LoadCardPropertiesAsset(int cardId) {
    return Resources::Find<CardPropertiesAsset>(fmt::format("Cards/{}/CardProperties", cardId));
}

GameObject* GlobalConfig::CardSceneObject(int cardId) const {
    return Resources::Find<GameObject>(fmt::format("Cards/{}/Prefab", cardId));
}

GameObject* GlobalConfig::CardPreviewTemplate(int cardId) const {
    // A card without a preview of its own is previewed with its full scene object.
    GameObject* preview = Resources::Find<GameObject>(fmt::format("Cards/{}/Preview", cardId));
    return preview ? preview : CardSceneObject(cardId);
}

CardSkinConfig* GlobalConfig::CardSkins() const {
    return Resources::Find<CardSkinConfig>("CardSkinConfig");
}

OrderedMap<int, std::vector<int>> GlobalConfig::GetSkins() const {
    OrderedMap<int, std::vector<int>> skins;
    // Without a skin config the result is empty, whereas the overload for a single card still
    // answers with skin 0.
    if (const CardSkinConfig* config = CardSkins())
        for (const CardSkinConfig::SkinMap& entry : config->Skins)
            skins.Set(entry.CardId, entry.WithDefault());
    return skins;
}

std::vector<int> GlobalConfig::GetSkins(int forCardId) const {
    const CardSkinConfig* config = CardSkins();
    return config ? config->GetSkinsForCard(forCardId) : std::vector<int>{0};
}

// Goes through the cards in the config's order, and the first that lists the skin supplies the
// asset.
CardSkinAsset* GlobalConfig::GetSkinAsset(int skinId) const {
    if (const CardSkinConfig* config = CardSkins())
        for (const CardSkinConfig::SkinMap& entry : config->Skins)
            if (std::ranges::count(entry.Skins, skinId) != 0)
                return CardSkinAsset::LoadCardSkin(entry.CardId, skinId);
    return nullptr;
}

ChestAssetLinks* GlobalConfig::ChestAssetLinks() const {
    return Resources::Find<Stonefray::ChestAssetLinks>("ChestAssetLinks");
}

// The result points into the asset's own list, so it must not be kept across a change to that
// list.
const ChestAssetLinks::Item* GlobalConfig::GetChestAssets(int withId) const {
    if (const auto* links = ChestAssetLinks())
        for (const auto& assets : links->m_Items)
            if (assets.m_Id == withId)
                return &assets;
    return nullptr;
}

std::optional<ChestDetails> GlobalConfig::GetChestDetails(int withId) const {
    const auto* assets = GetChestAssets(withId);
    // The looks decide whether there is a chest at all; its contents are fetched only after an
    // entry was found.
    return assets ? std::optional(ChestDetails(GetChestContents(withId), *assets)) : std::nullopt;
}

std::optional<CraftingRecipe> GlobalConfig::GetRecipe(int withId) const {
    const RecipeRow* row = RecipeTable().GetRow(withId);
    return row ? std::optional(CraftingRecipe(*row)) : std::nullopt;
}

GameConfig GlobalConfig::GetGameConfig() const {
    const auto& rules = GameTable().GameData();
    return {rules.special_brick_chest_progression, rules.store_urls.ValueOr(SKU)};
}

std::int64_t GlobalConfig::SeasonEndTime() const {
    // A time set on the config overrides the table's, and 0 means that none was set.
    return m_SeasonEndTime != 0 ? m_SeasonEndTime : GameTable().GameData().season.end_time;
}

int GlobalConfig::SeasonDaysRemaining() const {
    // The end time is in milliseconds and the server's clock in seconds, hence the division.
    const std::int64_t seconds = SeasonEndTime() / 1000 - ServerClock::ServerUTCSecondsUnixTime();
    // Whole days, rounded towards zero: 36 hours left give 1, and 23 hours give 0. Once the season
    // has been over for a full day the result is negative.
    return static_cast<int>(seconds / 3600 / 24);
}

UnlockableItemsConfig* GlobalConfig::UnlockableItemsConfig() const {
    return Resources::Find<Stonefray::UnlockableItemsConfig>("UnlockableItemsConfig");
}

TauntAssetTable* GlobalConfig::TauntAssetTable() const {
    return Resources::Find<Stonefray::TauntAssetTable>("Taunts/TauntsTable");
}

TauntAsset* GlobalConfig::GetTaunt(int tauntId) const {
    const auto* table = TauntAssetTable();
    return table ? table->GetTaunt(tauntId) : nullptr;
}

GlobalConfig::Rarity GlobalConfig::GetRaritySettings(int forLevel) const {
    // The level must match exactly. An unknown one gets the first configured rarity, and an empty
    // list gives default settings, so callers always receive a usable copy.
    const auto rarity = std::ranges::find(m_RaritySettings, forLevel, &Rarity::m_RarityLevel);
    if (rarity != m_RaritySettings.end())
        return *rarity;
    return m_RaritySettings.empty() ? Rarity{} : m_RaritySettings.front();
}

const GlobalConfig::Currency* GlobalConfig::FindCurrency(std::string_view currencyId) const {
    const auto currency = std::ranges::find(Currencies, currencyId, &Currency::Id);
    return currency == Currencies.end() ? nullptr : &*currency;
}

Named<Sprite> GlobalConfig::GetCurrencyIcon(std::string_view currencyId) const {
    const Currency* currency = FindCurrency(currencyId);
    return currency ? currency->Icon : Named<Sprite>();
}

std::string GlobalConfig::GetCurrencyNameTerm(std::string_view currencyId) const {
    const Currency* currency = FindCurrency(currencyId);
    // An unknown currency is named by its own id, so a label still has some text.
    return currency ? currency->NameTerm : std::string(currencyId);
}

std::string GlobalConfig::GetCurrencySpriteTag(std::string_view currencyId) const {
    const Currency* currency = FindCurrency(currencyId);
    return currency ? fmt::format("<sprite name=\"{}\">", currency->SpriteName) : "";
}

Named<Sprite> GlobalConfig::GetButtonColourSetup(std::string_view forColourName) const {
    return ButtonColours.ValueOr(forColourName);
}

Named<Sprite> GlobalConfig::GetSeasonRewardItemTypeSprite(std::string_view typeName) const {
    // Compares name by name because the spelling may differ in case, which a lookup by key might
    // not accept.
    for (const auto& [name, icon] : ItemTypeIcons)
        if (Text::EqualsIgnoreCase(name, typeName))
            return icon;
    return {};
}

Named<Sprite> GlobalConfig::GetCountryFlag(std::string_view codeAlpha2) const {
    // The emoji font draws two regional indicator letters as that country's flag.
    constexpr char32_t RegionalIndicatorA = 0x1F1E6;
    std::u32string flag;
    // Works byte by byte, so a digit, a space or any part of a non-ASCII character ends in an
    // empty sprite.
    for (const char letter : Text::ToUpper(codeAlpha2)) {
        if (letter < 'A' || letter > 'Z')
            return {};
        // For "us", U is 20 letters after A and S is 18, which gives 0x1F1FA and 0x1F1F8.
        flag += RegionalIndicatorA + static_cast<char32_t>(letter - 'A');
    }
    // The length is checked only here, so an empty code and a three-letter one such as "USA" both
    // give no flag.
    return flag.size() == 2 ? Named<Sprite>("emoji:" + Text::FromCodePoints(flag)) : Named<Sprite>();
}

const GuildPermissions::RolePermissions& GlobalConfig::GetRolePermissions(std::string_view role) const {
    const auto* permissions = m_permissionsConfig.PermissionsTable.Find(role);
    // The role "none" gets no permissions even if the table has an entry for it, just like a role
    // that the table does not know.
    return permissions && role != Constants::GuildRole_None ? *permissions : GuildPermissions::None;
}

void GlobalConfig::Validate(Lint& lint) const {
    for (const Rarity& rarity : m_RaritySettings)
        lint.RequireTerm(*this, rarity.DisplayNameTerm());
    // Covers the configured currencies only, not the bare id that GetCurrencyNameTerm() returns
    // for an unknown one.
    for (const Currency& currency : Currencies)
        lint.RequireTerm(*this, currency.NameTerm);
    // The pointer is tested first, so a missing persona is reported and not dereferenced.
    if (!m_DefaultAIPersona || !Identifiers::IsAIPersonaId(m_DefaultAIPersona->m_PersonaId))
        lint.Error(*this, "the default persona needs a persona's id, or offline matches have no opponent");
    if (!m_DebugParams || !m_DebugParams->m_EnableAIUnits || !m_DebugParams->m_EnableAIBlocks)
        lint.Error(*this, "the debug parameters must let the computer play units and blocks");
}

} // namespace Stonefray
