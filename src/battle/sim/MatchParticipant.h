#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Stonefray {

class PublicUserProfile;

/// One side of a match, as the battle is given it: who plays, under which relay id, with which profile and deck.
struct MatchParticipant {
    /// A backend player id, or a computer persona's id in decimal.
    std::string m_PlayerId;
    /// The relay's id for this player, from 1.
    int m_PeerId = -1;
    std::shared_ptr<PublicUserProfile> m_Profile;

    int PlayerIndex() const { return m_PeerId - 1; }
    /// None for a person.
    std::optional<int> AIPersonaId() const;
};

} // namespace Stonefray
