#include "battle/sim/BattleSetup.h"

#include "data/AI_Persona.h"
#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/profile/StonefrayUser.h"

namespace Stonefray {

BattleSetup BattleSetup::AgainstDefaultComputer(StonefrayUser& user) {
    GlobalConfig& config = GlobalConfig::WithShippedTables();
    const int personaId = config.m_DefaultAIPersona ? config.m_DefaultAIPersona->m_PersonaId : 0;
    // Under any other id the battle would wait for a person who never comes.
    const AIDetails ai{.name = "Offline Bot",
                       .persona_id = Identifiers::IsAIPersonaId(personaId) ? personaId : Identifiers::AIPersonaId_Begin,
                       .skill = 1000,
                       .avatar_id = 7004};
    // The local profile outlives every battle, so this pointer shares nothing.
    const std::shared_ptr<PublicUserProfile> profile(std::shared_ptr<void>(), &user);
    const std::string computerId = std::to_string(ai.persona_id);
    return {.MatchId = "ai_match",
            .GameMode = config.GetGameMode("arena"),
            .ArenaId = StonefrayUser::PickRandomArena(user, 0),
            .Participants = {{user.PlayerId, 1, profile}, {computerId, 2, PublicUserProfile::FromAIDetails(ai)}},
            .LocalPlayerIndex = 0,
            .SoftComputer = true};
}

const MatchParticipant* BattleSetup::ParticipantWithPlayerIndex(int playerIndex) const {
    const auto found = std::ranges::find(Participants, playerIndex, &MatchParticipant::PlayerIndex);
    return found != Participants.end() ? &*found : nullptr;
}

bool BattleSetup::HasBothSides() const {
    return Participants.size() == 2 && ParticipantWithPlayerIndex(0) && ParticipantWithPlayerIndex(1) &&
           (LocalPlayerIndex == 0 || LocalPlayerIndex == 1);
}

} // namespace Stonefray
