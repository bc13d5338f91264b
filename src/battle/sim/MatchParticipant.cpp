/*
 * Tells a computer's side from a person's: the player id must parse as a number and be a
 * persona's.
 */
#include "battle/sim/MatchParticipant.h"

#include "data/Identifiers.h"
#include "engine/core/Text.h"

namespace Stonefray {

std::optional<int> MatchParticipant::AIPersonaId() const {
    const std::optional<int> id = Text::ParseInt(m_PlayerId);
    return id && Identifiers::IsAIPersonaId(*id) ? id : std::nullopt;
}

} // namespace Stonefray
