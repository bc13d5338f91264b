#include "audio/AudioManager.h"
#include "battle/view/effects/HealRadiusSoundController.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Resources.h"
#include "support/EngineTest.h"

namespace Stonefray {
namespace {

class HealLoopTest : public EngineTest {
protected:
    HealLoopTest() {
        Instantiate(Resources::Load<GameObject>("Audio/Managers"));
        Step();
    }

    HealRadiusSoundController& Controller() {
        return *Spawn("HealRadiusSoundController: {LoopingSound: Audio/Blocks/HealLoop}")
                    .GetComponent<HealRadiusSoundController>();
    }

    /// The loudest sample mixed over that many frames, while the controller hears of healing or not.
    float Listen(int frames, HealRadiusSoundController* healing) {
        float peak = 0;
        for (int frame = 0; frame < frames; ++frame) {
            if (healing)
                healing->SetHealingCount(1);
            Step();
            for (const float sample : AudioOutput::Render(AudioOutput::LoopbackRate / 60))
                peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    static constexpr float Silence = 1e-4f;
};

TEST_F(HealLoopTest, WithEffectsMutedThereIsNoLoopAndNothingFails) {
    Spawn("AudioMuter: {ControlSFX: true}").GetComponent<AudioMuter>()->SetAudioEnabled(false);
    HealRadiusSoundController& controller = Controller();
    EXPECT_LT(Listen(40, &controller), Silence);
    // Ending the battle mid-heal with no loop to silence.
    Destroy(&controller.Owner());
    Step();
}

} // namespace
} // namespace Stonefray
