#pragma once

#include "engine/core/GameObject.h"
#include "foundation/FixVector3.h"

namespace Stonefray {

/// The side that a battle object is on.
class TeamComponent : public Component {
public:
    static constexpr int Uninitialised = -1;

    /// A veto on swapping sides; without one, anything may.
    std::function<bool()> CanChangeTeam;
    /// Also raised when the owner is set to what it was.
    Event<> OnTeamChanged;

    int OwnerPlayerIndex() const { return m_OwnerPlayerIndex; }
    void SetOwnerPlayerIndex(int playerIndex);
    void CopyFrom(const TeamComponent& source) { SetOwnerPlayerIndex(source.m_OwnerPlayerIndex); }
    bool CanChange() const { return !CanChangeTeam || CanChangeTeam(); }
    bool IsLocalPlayer() const;

    /// Its direction of travel along the rows.
    int GetDirection() const { return m_OwnerPlayerIndex == 0 ? 1 : -1; }
    FixVector3 GetForward() const { return {0, 0, GetDirection()}; }

    /// The one on an object or below it.
    static TeamComponent* Of(const GameObject* object);
    /// All are false if either side is missing.
    static bool AreSameTeam(const TeamComponent* a, const TeamComponent* b);
    static bool AreSameTeam(const TeamComponent* a, const GameObject* b) { return AreSameTeam(a, Of(b)); }
    static bool AreSameTeam(const GameObject* a, const GameObject* b) { return AreSameTeam(Of(a), Of(b)); }

private:
    int m_OwnerPlayerIndex = Uninitialised;

    DESCRIBE(TeamComponent, Component);
};

} // namespace Stonefray
