#pragma once

// What one player may know of another. An opponent's comes with the match, a computer's is made up from its
// persona, and the local player's whole profile builds on it.

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "foundation/JsonFields.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Stonefray {

struct AIDetails;
struct CardLevels;
struct Deck;
struct GuildData;
struct PublicUserProfileEquips;

class PublicUserProfile : public Object {
public:
    struct BasicStats {
        int WinCount = 0;
        int LoseCount = 0;
        int DrawCount = 0;
        JSON_FIELDS_AS("wins, losses, draws", WinCount, LoseCount, DrawCount);

        Json ToData() const;
        static BasicStats FromData(const Json& data);
    };

    struct ExtendedStats {
        struct Section {
            std::string title;
            OrderedMap<std::string, std::string> values;
            JSON_FIELDS(title, values);
        };

        std::vector<Section> sections;
        JSON_FIELDS(sections);
    };

    using CardLevels = Stonefray::CardLevels;

    /// Wears nothing, in an empty guild record.
    PublicUserProfile();
    PublicUserProfile(const PublicUserProfile&) = delete;
    PublicUserProfile& operator=(const PublicUserProfile&) = delete;
    ~PublicUserProfile() override;

    Event<PublicUserProfile&> OnProfileChanged;
    std::string PlayerId;
    std::string DisplayName;
    int CurrentPlayerXP = 0;
    float SkillRating = 0;
    BasicStats Stats;
    ExtendedStats ExStats;

    /// From a match's participant data, which holds no player id.
    static std::shared_ptr<PublicUserProfile> FromGSData(const Json& data);
    /// The same name always wears the same cosmetics. The computer stands at the level of the person it plays, whose
    /// experience the match itself gives: its plain blocks are of that level, so a device that took the experience
    /// from its own profile would play another match than the one that every other reader of the match plays.
    static std::shared_ptr<PublicUserProfile> FromAIDetails(const AIDetails& ai, int opponentXp);

    PublicUserProfileEquips& Equips() { return *m_Equips; }
    const PublicUserProfileEquips& Equips() const { return *m_Equips; }
    int AvatarId() const;
    int AvatarBorderId() const;
    int RawLevel() const;

    /// Never null: a player outside any guild has an empty record.
    GuildData* Guild() { return m_Guild.get(); }
    const GuildData* Guild() const { return m_Guild.get(); }
    void SetGuild(const GuildData& guild);
    std::string GuildId() const;
    /// Another id starts an empty record: nothing of the old guild stays.
    void SetGuildId(const std::string& id);
    std::string GuildName() const;

    /// None for a computer, which makes its own deck.
    virtual std::optional<CardLevels> CurrentDeck() const;
    void SetCurrentDeck(std::optional<CardLevels> deck);
    /// The deck for a match. It keeps cards that are hidden from this player, so that both devices build the same.
    std::optional<Deck> CreateDeck() const;

    void InvokeOnChanged() { OnProfileChanged(*this); }

private:
    std::unique_ptr<PublicUserProfileEquips> m_Equips;
    std::unique_ptr<GuildData> m_Guild;
    /// Null for none.
    std::unique_ptr<CardLevels> m_CurrentDeck;
};

} // namespace Stonefray
