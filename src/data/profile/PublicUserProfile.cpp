/*
 * Builds the profile of another player from a match's participant data or from a computer's
 * persona, and gives access to its guild, cosmetics and deck. Participant data brings a deck of
 * card levels along, while a persona gets cosmetics drawn from its name and no deck. CreateDeck
 * later turns the card levels into cards by looking each one up in the global configuration.
 * Equips and guild exist from construction on, but the deck may be null.
 */
#include "data/profile/PublicUserProfile.h"

#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/ItemColourTable.h"
#include "data/PlayerXP.h"
#include "data/cards/Deck.h"
#include "data/guild/GuildData.h"
#include "data/profile/AICosmetics.h"
#include "data/profile/AIDetails.h"
#include "data/profile/CardLevels.h"
#include "data/profile/PublicUserProfileEquips.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/Translation.h"
#include "foundation/random/fgRandom.h"

#include <nlohmann/json.hpp>

#include <span>

namespace Stonefray {

namespace {

// The wire form of a participant. Deck levels stay raw Json here because their type varies;
// LevelFrom settles it.
struct ParticipantData {
    std::string displayName;
    int xp = 0;
    int skillRating = 0;
    PublicUserProfile::BasicStats stats;
    OrderedMap<std::string, Json> deck;
    Json guild;
    PublicUserProfileEquips equips;
    JSON_FIELDS(displayName, xp, skillRating, stats, deck, guild, equips);
};

/// A level may arrive as a number or as text.
int LevelFrom(const Json& value) {
    // Both 7 and "7" give 7; text that is no number gives 0.
    if (value.is_string())
        return Text::ParseInt(value.get<std::string>()).value_or(0);
    return JsonSerializer::ReadOrDefault<int>(value);
}

// The name's stable hash seeds the generator, and each choice takes the next number from it. The
// order of the draws is therefore part of the result: adding, removing or swapping one changes the
// looks that follow for every name.
PublicUserProfileEquips CosmeticsForName(std::string_view name) {
    fgRandom random(static_cast<std::uint32_t>(GameVersion::GetStableHashCode(name)));
    const auto drawBelow = [&](int count) {
        // Drawn before the count is checked, so that a missing palette uses up as many numbers as
        // a full one and the later choices stay the same. For example, 17 drawn for a count of 5
        // gives 17 % 5 = 2.
        const int drawn = random.NextPositiveInt();
        return count > 0 ? drawn % count : 0;
    };
    // A pool must hold at least one id, since index 0 is read even for a count of 0.
    const auto drawFrom = [&](std::span<const int> pool) { return pool[drawBelow(static_cast<int>(pool.size()))]; };
    const ItemColourTable* palette = ItemColourTable::Instance();
    const int numColours = palette ? palette->NumColours() : 0;

    PublicUserProfileEquips equips;
    equips.Banner.BannerId = drawFrom(AICosmetics::Banners);
    equips.Banner.BackgroundColour = drawBelow(numColours);
    equips.Banner.ForegroundColour1 = drawBelow(numColours);
    equips.Banner.ForegroundColour2 = drawBelow(numColours);
    equips.AvatarId = drawFrom(AICosmetics::Avatars);
    equips.AvatarBorderId = drawFrom(AICosmetics::Borders);
    equips.ArenaDecal.DecalId = drawFrom(AICosmetics::Decals);
    equips.HitEffectsId = drawFrom(AICosmetics::HitEffects);
    equips.TitleId = drawFrom(AICosmetics::Titles);
    return equips;
}

} // namespace

Json PublicUserProfile::BasicStats::ToData() const {
    return JsonSerializer::Write(*this);
}

PublicUserProfile::BasicStats PublicUserProfile::BasicStats::FromData(const Json& data) {
    return JsonSerializer::ReadOrDefault<BasicStats>(data);
}

// The accessors dereference the equips without a check, so they must exist from the start.
PublicUserProfile::PublicUserProfile()
    : m_Equips(std::make_unique<PublicUserProfileEquips>()), m_Guild(std::make_unique<GuildData>()) {}

// Defined here, where the types held by the unique pointers are complete; the header only declares
// them ahead.
PublicUserProfile::~PublicUserProfile() = default;

std::shared_ptr<PublicUserProfile> PublicUserProfile::FromGSData(const Json& data) {
    const auto read = JsonSerializer::ReadOrDefault<ParticipantData>(data);
    auto profile = std::make_shared<PublicUserProfile>();
    profile->DisplayName = read.displayName;
    profile->CurrentPlayerXP = read.xp;
    profile->SkillRating = static_cast<float>(read.skillRating);
    profile->Stats = read.stats;
    profile->SetGuild(GuildData::FromPublicGSData(read.guild));
    profile->Equips() = read.equips;
    // Created even when the data lists no cards, so such a profile has an empty deck rather than
    // none.
    profile->m_CurrentDeck = std::make_unique<CardLevels>();
    CardLevels& deck = *profile->m_CurrentDeck;
    // Json object keys are text, so the card ids have to be parsed; a key that is no number is
    // entered under id 0.
    for (const auto& [cardId, level] : read.deck)
        deck.Set(Text::ParseInt(cardId).value_or(0), LevelFrom(level));
    return profile;
}

std::shared_ptr<PublicUserProfile> PublicUserProfile::FromAIDetails(const AIDetails& ai, int opponentXp) {
    const StonefrayUser& localUser = StonefrayUser::GetLocalUser();
    auto profile = std::make_shared<PublicUserProfile>();
    profile->PlayerId = std::to_string(ai.persona_id);
    // Developers see the persona's id after the name, as in "Name [12]".
    profile->DisplayName = localUser.IsDeveloper ? fmt::format("{} [{}]", ai.name, ai.persona_id) : ai.name;
    profile->CurrentPlayerXP = opponentXp;
    profile->SkillRating = static_cast<float>(ai.skill);
    // Seeded with the plain name and not with DisplayName, so a developer sees the same cosmetics
    // as everybody else.
    profile->Equips() = CosmeticsForName(ai.name);
    return profile;
}

int PublicUserProfile::AvatarId() const {
    return m_Equips->AvatarId;
}

int PublicUserProfile::AvatarBorderId() const {
    return m_Equips->AvatarBorderId;
}

// Returns a copy: changes to it do not reach the profile until they are passed to SetCurrentDeck.
std::optional<CardLevels> PublicUserProfile::CurrentDeck() const {
    if (!m_CurrentDeck)
        return std::nullopt;
    return *m_CurrentDeck;
}

void PublicUserProfile::SetCurrentDeck(std::optional<CardLevels> deck) {
    m_CurrentDeck = deck ? std::make_unique<CardLevels>(std::move(*deck)) : nullptr;
}

int PublicUserProfile::RawLevel() const {
    return PlayerXP::GetLevelForExp(CurrentPlayerXP);
}

void PublicUserProfile::SetGuild(const GuildData& guild) {
    m_Guild = std::make_unique<GuildData>(guild);
}

std::string PublicUserProfile::GuildId() const {
    return m_Guild ? m_Guild->id : "";
}

void PublicUserProfile::SetGuildId(const std::string& id) {
    // The same id keeps the present record with its name and other details; setting it anew would
    // wipe them.
    if (!m_Guild || m_Guild->id != id)
        SetGuild(GuildData{.id = id});
}

std::string PublicUserProfile::GuildName() const {
    return m_Guild ? m_Guild->meta.name : GetTranslation("TEXT_NO_GUILD");
}

std::optional<Deck> PublicUserProfile::CreateDeck() const {
    // Goes through the virtual CurrentDeck, so a derived profile's own deck is used where it
    // overrides that. The cards keep the order of the levels, which the shuffle depends on.
    const std::optional<CardLevels> levels = CurrentDeck();
    if (!levels)
        return std::nullopt;
    Deck deck;
    for (const auto& [cardId, level] : *levels) {
        // Ids of another kind are passed over silently, whereas a card id without details is
        // logged below.
        if (!Identifiers::IsCardLevelId(cardId))
            continue;
        if (CardDetails* details = GlobalConfig::Instance()->GetAnyCardDetails(cardId))
            deck.m_Cards.emplace_back(details, level);
        else
            Log::Warning("Leaving the unknown card {} out of a deck", cardId);
    }
    return deck;
}

} // namespace Stonefray
