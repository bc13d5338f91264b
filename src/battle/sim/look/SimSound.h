#pragma once

#include "battle/sim/SimBehaviour.h"
#include "battle/sim/look/Cue.h"

namespace Stonefray {

/// Plays its cues when its object joins the battle, and stops them when it leaves or the match is over.
class SimSound : public SimBehaviour {
public:
    std::string SimName() const override { return Owner().Name() + "|Sounds"; }
    void SimStart(const SimulationTick& tick) override;
    void SimOnDestroy() override { StopSounds(); }
    void OnDestroy() override { StopSounds(); }

private:
    void StopSounds();

    std::vector<Ref<Cue>> Sounds;
    std::vector<CueHandle> m_playbackContexts;

    DESCRIBE(SimSound, SimBehaviour, Sounds);
};

} // namespace Stonefray
