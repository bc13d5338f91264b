/*
 * Builds the setup of a match against the computer, and checks that a setup's participants fill
 * both sides.
 */
#include "battle/sim/BattleSetup.h"

#include "data/AI_Persona.h"
#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/profile/AIDetails.h"
#include "data/profile/PublicUserProfile.h"
#include "data/tables/GameMode.h"

namespace Stonefray {

BattleSetup BattleSetup::AgainstDefaultComputer(std::shared_ptr<PublicUserProfile> player, int arenaId,
                                                LocalPlayerDetails details) {
    GlobalConfig& config = GlobalConfig::WithShippedTables();
    // Stays 0 when no default persona is set; an id that fails the test below gives way to
    // AIPersonaId_Begin.
    const int personaId = config.m_DefaultAIPersona ? config.m_DefaultAIPersona->m_PersonaId : 0;
    // Under any other id the battle would wait for a person who never comes.
    const AIDetails ai{.name = "Offline Bot",
                       .persona_id = Identifiers::IsAIPersonaId(personaId) ? personaId : Identifiers::AIPersonaId_Begin,
                       .skill = 1000,
                       .avatar_id = 7004};
    const std::string computerId = std::to_string(ai.persona_id);
    // The id and the experience are read before player is moved into the first participant: a
    // braced list is evaluated from left to right, so the second entry would find the pointer
    // empty.
    std::string playerId = player->PlayerId;
    const int playerXp = player->CurrentPlayerXP;
    // Fields left out keep their defaults, such as a RandomSeed of 0.
    return {.MatchId = "ai_match",
            .GameMode = config.GetGameMode("arena"),
            .ArenaId = arenaId,
            .Participants = {{std::move(playerId), 1, std::move(player)},
                             {computerId, 2, PublicUserProfile::FromAIDetails(ai, playerXp)}},
            .LocalPlayerIndex = 0,
            .SoftComputer = true,
            .LocalPlayer = std::move(details)};
}

// The result points into Participants, so it must not be kept once that vector changes.
const MatchParticipant* BattleSetup::ParticipantWithPlayerIndex(int playerIndex) const {
    const auto found = std::ranges::find(Participants, playerIndex, &MatchParticipant::PlayerIndex);
    return found != Participants.end() ? &*found : nullptr;
}

// Two participants that both have index 0 pass the size test but fail the look-up of 1, so a
// duplicate is refused. So is a LocalPlayerIndex left at -1.
bool BattleSetup::HasBothSides() const {
    return Participants.size() == 2 && ParticipantWithPlayerIndex(0) && ParticipantWithPlayerIndex(1) &&
           (LocalPlayerIndex == 0 || LocalPlayerIndex == 1);
}

} // namespace Stonefray
