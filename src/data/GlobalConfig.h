#pragma once

// Everything that the designers decide reaches the game through this one asset: the tables of the config bundle,
// which it inherits, and the presentation settings of the resource "GlobalConfig". The tables are empty until the
// login has loaded a bundle. Pointers to their rows last until the next bundle is loaded; card details for good.

#include "data/ChestAssetLinks.h"
#include "data/DebugParams.h"
#include "data/GameVersion.h"
#include "data/guild/GuildPermissions.h"
#include "data/tables/GameTables.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Named.h"
#include "foundation/JsonSerializer.h"

namespace Stonefray {

class AI_Persona;
class CardDetails;
class CardPropertiesAsset;
class CardSkinAsset;
class CardSkinConfig;
class ChestDetails;
class GameObject;
class Sprite;
class TauntAsset;
class TauntAssetTable;
class UnlockableItemsConfig;
struct CraftingRecipe;

/// The account-wide rules that the screens ask for.
struct GameConfig {
    int SpecialBrickChestProgression = 0;
    /// Empty if the game table names none for this store.
    std::string StoreURL;
};

class GlobalConfig : public Asset, public GameTables {
public:
    struct Rarity {
        int m_RarityLevel = 0;
        Named<Sprite> m_Icon;

        std::string DisplayNameTerm() const { return "LABEL_RARITY_" + std::to_string(m_RarityLevel); }
        DESCRIBE_RECORD(Rarity, m_RarityLevel, m_Icon);
    };

    struct Currency {
        std::string Id;
        Named<Sprite> Icon;
        /// The name of its inline sprite in texts.
        std::string SpriteName;
        std::string NameTerm;
        DESCRIBE_RECORD(Currency, Id, Icon, SpriteName, NameTerm);
    };

    struct SeasonChallengeColourTable {
        Color WeeklyPremium, WeeklyFree, Daily, LevelUp;
        DESCRIBE_RECORD(SeasonChallengeColourTable, WeeklyPremium, WeeklyFree, Daily, LevelUp);
    };

    /// The developers' switches, to read and to assign: `GlobalConfig::Debug::GodUnits() = true`.
    struct Debug {
        static bool& EnableAIUnits() { return Instance()->m_DebugParams->m_EnableAIUnits; }
        static bool& EnableAIBlocks() { return Instance()->m_DebugParams->m_EnableAIBlocks; }
        static bool& AllowPlacingEnemyUnits() { return Instance()->m_DebugParams->m_AllowPlacingEnemyUnits; }
        static bool& AllowPlacingEnemyBlocks() { return Instance()->m_DebugParams->m_AllowPlacingEnemyBlocks; }
        static bool& GodUnits() { return Instance()->m_DebugParams->m_GodUnits; }
        static bool& ShowNetStats() { return Instance()->m_DebugParams->m_ShowNetStats; }
        static bool& EchoConnectionLogToConsole() { return Instance()->m_DebugParams->m_EchoConnectionLogToConsole; }
        static bool& UseDummyChestContent() { return Instance()->m_DebugParams->UseDummyChestContent; }
        /// Walls take no damage and the clock ends nothing.
        static bool& DisableEndGame() { return Instance()->m_Switches.disableEndGame; }
        /// These two hold the local player's formation ready and mana full.
        static bool& InstantBlocks() { return Instance()->m_Switches.instantBlocks; }
        static bool& InstantUnits() { return Instance()->m_Switches.instantUnits; }
        /// Units skip their whole step, unlike with DebugParams::PauseUnits.
        static bool& PauseUnits() { return Instance()->m_Switches.pauseUnits; }
        static bool& ShowHUDTop() { return Instance()->m_Switches.showHUDTop; }
        static bool& ShowHUDBottom() { return Instance()->m_Switches.showHUDBottom; }
        static bool& ShowHUDPopups() { return Instance()->m_Switches.showHUDPopups; }
        static bool& Overlays() { return Instance()->m_Switches.overlays; }
        static bool& ShowCellCoords() { return Instance()->m_Switches.showCellCoords; }
        static float& SimulationTimeScale() { return Instance()->m_Switches.simulationTimeScale; }
        /// The developer console's open state, which it keeps here so that the switches reach it like the rest.
        static bool ShowConsole() { return EngineLocal<ConsoleState>().open; }
        static void SetShowConsole(bool open) { EngineLocal<ConsoleState>().open = open; }

    private:
        struct ConsoleState {
            bool open = false;
        };
    };

    using CardDetailsMap = OrderedMap<int, Ref<CardDetails>>;

    /// The store whose link GameConfig picks.
    static constexpr char SKU[] = "googleplay";

    GameVersion Version;
    Ref<AI_Persona> m_DefaultAIPersona;
    Ref<DebugParams> m_DebugParams;
    Ref<GameObject> ButtonNotificationComponent;
    /// By prestige count.
    std::vector<Named<Sprite>> PrestigeSprites;
    SeasonChallengeColourTable SeasonChallengeColours;
    /// By Constants::CardTypes.
    std::vector<Named<Sprite>> CardTypeBackingSprites;
    /// The app's root sets this. A scene that is opened alone offers every card, released or not.
    bool LoadedViaBootstrap = false;
    /// The lists of cosmetics and season rewards fill themselves again when this is raised.
    Event<> OnRefreshDataSources;

    /// None if the resource is missing.
    static Ref<GlobalConfig> Instance();
    static bool HasInstance();
    /// For tests, tools and a scene opened alone: loads content/tables, unless there are tables already.
    static GlobalConfig& WithShippedTables();
    /// The one JSON reader and writer of the tables, the overrides of the remote configuration and the backend's
    /// records: it has the Fixed64 converter.
    static const JsonSerializer::Serializer& Serializer() { return m_serializer; }
    /// The login calls this once the bundle is up to date.
    static void RefreshDataSources() { Instance()->OnRefreshDataSources(); }

    bool IsLoaded() const { return m_IsLoaded; }
    /// Replaces all tables at once, but for an optional table that the new bundle lacks, which keeps what it held. The
    /// data version is the MD5 of their bundle.
    void SetTables(GameTables tables, std::string dataVersion);
    /// Makes the next lookup build the card details again.
    void ClearCachedValues();

    /// The cards that this player may see. The map remembers whether they were a developer when it was built.
    const CardDetailsMap& GetCardDetails();
    CardDetails* GetCardDetails(int withId);
    /// Hidden cards too: what an opponent brings to a match must exist on both devices.
    CardDetails* GetAnyCardDetails(int withId);
    void SetDevCardDetails(int withId, std::unique_ptr<CardDetails> details);

    static CardPropertiesAsset* LoadCardPropertiesAsset(int cardId);
    /// The template that the battle spawns.
    GameObject* CardSceneObject(int cardId) const;
    /// What is shown while the card is dragged; the battle's template if it has none.
    GameObject* CardPreviewTemplate(int cardId) const;

    CardSkinConfig* CardSkins() const;
    /// Every list starts with the default skin, 0.
    OrderedMap<int, std::vector<int>> GetSkins() const;
    std::vector<int> GetSkins(int forCardId) const;
    CardSkinAsset* GetSkinAsset(int skinId) const;

    Stonefray::ChestAssetLinks* ChestAssetLinks() const;
    const Stonefray::ChestAssetLinks::Item* GetChestAssets(int withId) const;
    /// None for a chest without assets.
    std::optional<ChestDetails> GetChestDetails(int withId) const;

    std::optional<CraftingRecipe> GetRecipe(int withId) const;
    GameConfig GetGameConfig() const;
    /// Whole days; 0 or less once the season has ended.
    int SeasonDaysRemaining() const;
    /// The server keeps the season's calendar, and says when the season ends; 0 goes back to the Game table's.
    void SetSeasonEndTime(std::int64_t milliseconds) { m_SeasonEndTime = milliseconds; }
    std::int64_t SeasonEndTime() const;
    Stonefray::UnlockableItemsConfig* UnlockableItemsConfig() const;
    Stonefray::TauntAssetTable* TauntAssetTable() const;
    TauntAsset* GetTaunt(int tauntId) const;

    /// The first entry for a level that has none.
    Rarity GetRaritySettings(int forLevel) const;
    Named<Sprite> GetCurrencyIcon(std::string_view currencyId) const;
    /// The id itself for an unknown currency.
    std::string GetCurrencyNameTerm(std::string_view currencyId) const;
    /// Empty for an unknown currency.
    std::string GetCurrencySpriteTag(std::string_view currencyId) const;
    Named<Sprite> GetButtonColourSetup(std::string_view forColourName) const;
    Named<Sprite> GetSeasonRewardItemTypeSprite(std::string_view typeName) const;
    Named<Sprite> GetCountryFlag(std::string_view codeAlpha2) const;

    void SetGuildPermissions(GuildPermissions permissions) { m_permissionsConfig = std::move(permissions); }
    const GuildPermissions::RolePermissions& GetRolePermissions(std::string_view role) const;

    void OnLoaded() override;
    void Validate(Lint& lint) const override;

private:
    /// The switches that start afresh with every run.
    struct Switches {
        bool disableEndGame = false, instantBlocks = false, instantUnits = false, pauseUnits = false;
        bool showHUDTop = true, showHUDBottom = true, showHUDPopups = true, overlays = false, showCellCoords = false;
        float simulationTimeScale = 1;
    };

    const Currency* FindCurrency(std::string_view currencyId) const;

    /// The game's serializer, which every table is loaded with.
    static constexpr const JsonSerializer::Serializer& m_serializer = JsonSerializer::Game;

    std::string m_BuildNumber;
    std::vector<Rarity> m_RaritySettings;
    std::vector<Currency> Currencies;
    OrderedMap<std::string, Named<Sprite>> ButtonColours;
    OrderedMap<std::string, Named<Sprite>> ItemTypeIcons;

    bool m_IsLoaded = false;
    std::int64_t m_SeasonEndTime = 0;
    Switches m_Switches;
    GuildPermissions m_permissionsConfig;
    std::optional<CardDetailsMap> m_VisibleCardDetails;
    CardDetailsMap m_CardDetails;

    DESCRIBE(GlobalConfig, Asset, m_BuildNumber, m_DefaultAIPersona, m_DebugParams, m_RaritySettings, Currencies,
             ButtonColours, ButtonNotificationComponent, PrestigeSprites, ItemTypeIcons, SeasonChallengeColours,
             CardTypeBackingSprites);
};

} // namespace Stonefray
