/*
 * Registers six types of the net code in one call, and hands MatchSession::SetupWhenAlone to
 * GameManagerInitialiser as a function pointer, so that the battle side is given that setup from
 * here.
 */
#include "net/NetTypes.h"

#include "audio/SoundCue.h"
#include "battle/sim/GameManagerInitialiser.h"
#include "engine/core/Types.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "net/FindingOpponent.h"
#include "net/MatchJoiner.h"
#include "net/MatchSession.h"
#include "net/RealTimeConnectionManager.h"
#include "net/RematchButton.h"
#include "ui/widgets/BasicButton.h"

namespace Stonefray {

void RegisterNetTypes() {
    RegisterTypes<CancelMatchMaking, FindingOpponentStateText, MatchJoiner, MatchSession, RealTimeConnectionManager,
                  RematchButton>();
    GameManagerInitialiser::SetSetupWhenAlone(&MatchSession::SetupWhenAlone);
}

} // namespace Stonefray
