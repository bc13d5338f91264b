/*
 * Writes a trace of text lines stamped with the simulation frame, through one stream that Awake
 * opens and the static Msg reaches by way of the singleton.
 */
#include "battle/sim/SimLog.h"

#include "battle/sim/BattleSetup.h"
#include "battle/sim/GameManager.h"
#include "engine/core/Files.h"
#include "engine/core/Regex.h"
#include "foundation/BehaviourSingleton.h"

namespace Stonefray {

void SimLog::Msg(std::string_view text) {
    std::ofstream& file = BehaviourSingleton<SimLog>::GetSingletonInstance().m_FileStream;
    // std::endl flushes every line, so what was traced before a crash is already in the file.
    if (const Ref<Simulation> simulation = GameManager::Sim())
        file << simulation->LocalSimulationFrame() << ") " << text << std::endl;
}

void SimLog::Awake() {
    const Ref<GameManager> game = GameManager::Instance();
    const BattleSetup* setup = game ? game->Setup() : nullptr;
    // A character unfit for a file name becomes an underscore: "a:b" gives simLog_a_b.txt, and no
    // setup gives simLog_.txt.
    const std::string name =
        Regex(R"([\x00-\x20"<>|:*?\\/])").Replace(setup ? setup->LocalPlayer.DisplayName : std::string(), "_");
    m_FileStream.open(DataFolders::Persistent() / ("simLog_" + name + ".txt"), std::ios::trunc);
}

} // namespace Stonefray
