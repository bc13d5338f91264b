/*
 * Runs a battle up to play and feeds it scripted commands in place of a player's input.
 */
#include "support/MatchTest.h"

#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/tables/GameMode.h"
#include "data/tables/GameModesTable.h"

namespace Stonefray {

void MatchTest::Begin(const MatchSetup& setup) {
    Load(setup);
    // Single frames, so that the loop cannot run past the start of play.
    while (!Game().IsGamePlaying())
        RunFrames(1);
}

Stonefray::GameMode::Features& MatchTest::Rules(std::string_view mode) {
    return GlobalConfig::WithShippedTables().GetGameMode(mode)->features;
}

void MatchTest::Play(int playerIndex, int cardId, int x, int z, int level) {
    // The commands take the level before x and z, while Play takes it last.
    if (Identifiers::IsBlockCardLevelId(cardId))
        Sim().AddScriptedCommand(UserCommandSpawnBlock(playerIndex, cardId, level, x, z));
    else
        Sim().AddScriptedCommand(UserCommandSpawnUnit(playerIndex, cardId, level, x, z));
}

} // namespace Stonefray
