/*
 * Lets the player call off a search for an opponent, and changes the waiting text as the search
 * drags on.
 */
#include "net/FindingOpponent.h"

#include "engine/core/Lint.h"
#include "engine/ui/Label.h"
#include "net/MatchMaking.h"
#include "net/RealTimeConnectionManager.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {
namespace {

struct Stage {
    float from;
    const char* term;
};

/// The longest wait first.
constexpr Stage Stages[] = {{10, "TEXT_FINDING_OPPONENT_4"},
                            {5, "TEXT_FINDING_OPPONENT_3"},
                            {2, "TEXT_FINDING_OPPONENT_2"},
                            {0, "TEXT_FINDING_OPPONENT_1"}};

} // namespace

void CancelMatchMaking::UI_CancelMatchMaking() {
    MatchMaking::Instance().CancelMatchMaking();
    // Asks first whether there is a manager, since a search can be called off with no connection
    // to close.
    if (RealTimeConnectionManager::HasInstance())
        RealTimeConnectionManager::Instance().CloseConnections("ui_cancel");
    LoadingScreen::Instance()->Dismiss();
}

void FindingOpponentStateText::Update() {
    m_time += Time::Delta();
    // The first entry that fits wins: at 6 seconds, 10 is too long and 5 fits. The entry at 0 must
    // stay last, as it guarantees a match and so a valid pointer.
    const Stage* stage = std::ranges::find_if(Stages, [&](const Stage& candidate) { return m_time >= candidate.from; });
    SetLocalisationTermIfAvailable(GetComponent<Label>(), stage->term);
}

// Update shows one term at a time, so all are checked here.
void FindingOpponentStateText::Validate(Lint& lint) const {
    for (const Stage& stage : Stages)
        lint.RequireTerm(*this, stage.term);
}

} // namespace Stonefray
