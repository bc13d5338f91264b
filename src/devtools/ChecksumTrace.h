#pragma once

#include "battle/sim/GameManager.h"

namespace Stonefray {

/// Records the running match's checksum in every frame until play ends, to compare two runs of it.
class ChecksumTrace : public Object {
public:
    using Values = std::vector<std::uint32_t>;

    ChecksumTrace() { GameManager::Sim()->OnSimulateFrame.Add(this, &ChecksumTrace::OnFrame); }

    const Values& Checksums() const { return m_Checksums; }
    /// The first frame in which they differ, or in which one of them has ended.
    static std::optional<int> FirstDifference(const Values& a, const Values& b) {
        // Each entry is taken during a frame, and so tells of the one before.
        return a == b ? std::nullopt : std::optional<int>(std::ranges::mismatch(a, b).in1 - a.begin() - 1);
    }

private:
    void OnFrame(const SimulationTick& tick) {
        if (tick.m_GameManager->CurrentGamestate() <= GameManager::GameState::GAME)
            m_Checksums.push_back(tick.m_Simulation->SimulationStateCRC());
    }

    Values m_Checksums;
};

} // namespace Stonefray
