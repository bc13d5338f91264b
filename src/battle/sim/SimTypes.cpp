/*
 * Hands the battle's types to RegisterTypes in one call, in batches: looks and sound, the managers
 * with player, card and log, the board, and the match features.
 */
#include "battle/sim/SimTypes.h"

#include "battle/sim/CardDetailsComponent.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/GameManagerInitialiser.h"
#include "battle/sim/Player.h"
#include "battle/sim/SimLog.h"
#include "battle/sim/board/FixedCollider.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/features/DeckModifiers.h"
#include "battle/sim/features/GameClock.h"
#include "battle/sim/features/GameIntro.h"
#include "battle/sim/features/GamePlayerStats.h"
#include "battle/sim/features/RushPeriod.h"
#include "battle/sim/features/SuddenDeath.h"
#include "battle/sim/look/Look.h"
#include "battle/sim/look/SimSound.h"
#include "data/cards/CardDetails.h"
#include "engine/animation/Animator.h"
#include "engine/core/Types.h"

namespace Stonefray {

// Registers just the types named here, so a new one must be added to a list or registered
// elsewhere.
void RegisterSimTypes() {
    RegisterTypes<Cue, Look, SimSound>();
    RegisterTypes<GameManager, GameManagerInitialiser, Player, CardDetailsComponent, SimLog>();
    RegisterTypes<GameBoard, BoardCell, CellAttributeComponent, FixedTransform, FixedBoxCollider>();
    // DecisionWatch finds GamePlayerStats by type through GetFeature, and keeps its own counts
    // where there is none.
    RegisterTypes<GameClock, SuddenDeath, RushPeriod, DeckModifiers, GamePlayerStats, GameIntro, IntroCountdown>();
}

} // namespace Stonefray
