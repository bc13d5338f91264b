/*
 * Supplies the waits and conditions that hub tutorials are built from. A waiting step subscribes
 * in PerformStep, calls Next on its tutorial when the event arrives, and unsubscribes in
 * DestroyStep. It keeps the object it subscribed to in `m_armed`, apart from the public field. The
 * conditions keep no state of their own and read the local user's profile or the main frame each
 * time they are asked.
 */
#include "tutorial/HubWaits.h"

#include "data/GlobalConfig.h"
#include "data/cards/CardDetails.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/MenuScreen.h"

namespace Stonefray {

// The first target with a matching name wins, and its button may sit on a child. If the lookup
// fails, `TargetButton` keeps the value it had.
void WaitForButtonClick::GetTarget() {
    GameObject* parent = m_parent.Get();
    std::vector<TutorialTarget*> targets =
        parent ? parent->GetComponentsInChildren<TutorialTarget>() : std::vector<TutorialTarget*>{};
    if (targets.empty()) {
        Log::Error("No TutorialTarget component on any of the selected object's children");
        return;
    }
    auto named = std::ranges::find_if(targets, [&](const TutorialTarget* t) { return t->Name == TargetName; });
    if (named == targets.end())
        return;
    Button* button = (*named)->Owner().GetComponentInChildren<Button>();
    if (!button) {
        Log::Error("Trying to wait for button by target, but target or its children does not have a button component");
        return;
    }
    TargetButton = button;
}

void WaitForButtonClick::PerformStep() {
    if (ByTarget)
        GetTarget();
    // A separate copy, so that DestroyStep removes the listener from the button that received it,
    // even if `TargetButton` has been changed since.
    m_armed = TargetButton;
    if (Button* button = m_armed.Get())
        button->OnClick().Listeners.Add(this, [this](const Variant&) { OnButtonClicked(); });
}

void WaitForButtonClick::OnButtonClicked() {
    if (SourceTutorial)
        SourceTutorial->Next(ForceImmediate);
}

void WaitForButtonClick::DestroyStep() {
    if (Button* button = m_armed.Get())
        button->OnClick().Listeners.RemoveAll(this);
    m_armed = {};
}

void WaitForPopupTween::PerformStep() {
    m_armed = Target;
    if (MenuScreen* screen = m_armed.Get())
        screen->OnAnimateInCompleted.Add(this, &WaitForPopupTween::OnTargetTweenComplete);
}

void WaitForPopupTween::OnTargetTweenComplete() {
    if (SourceTutorial)
        SourceTutorial->Next(false);
}

void WaitForPopupTween::DestroyStep() {
    if (MenuScreen* screen = m_armed.Get())
        screen->OnAnimateInCompleted.RemoveAll(this);
    m_armed = {};
}

bool ChestInSlotcondition::IsSatisfiedRaw() const {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    if (ChestId == -1)
        return user.GetChestSlotState(ChestSlot) != StonefrayUser::ChestSlotState::Empty;
    return user.GetChestIdInSlot(ChestSlot) == ChestId;
}

bool ChestStateCondition::IsSatisfiedRaw() const {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    // The cast goes by number, so SlotState must keep the same order as the profile's
    // ChestSlotState; Unlocking, for one, has to be 2 in both.
    const auto wanted = static_cast<StonefrayUser::ChestSlotState>(State);
    if (ChestSlot != -1)
        return user.GetChestSlotState(ChestSlot) == wanted;
    for (int slot = 0; slot < 4; ++slot)
        if (user.GetChestSlotState(slot) == wanted)
            return true;
    return false;
}

bool ScreenShowingCondition::IsSatisfiedRaw() const {
    const MainFrameController* frame = MainFrameController::Instance();
    return frame && frame->IsScreenShowing(ScreenId);
}

bool CanLevelUpDeckCardCondition::IsSatisfiedRaw() const {
    // A requirement of zero or less is met without looking at the deck, which the loop below could
    // not report because it returns true only at an affordable card.
    if (NumUpgradesAvailable <= 0)
        return true;
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    int count = 0;
    for (int cardId : user.GetDeckCards(0)) {
        const CardDetails* details = GlobalConfig::Instance()->GetCardDetails(cardId);
        // A card without details cannot be recognised as a block, so it is counted like the
        // others.
        if (!IncludeBlocksInCount && details && details->CardType() == Constants::CardTypes::Block)
            continue;
        // The count rises only for affordable cards and the loop stops once it is enough: with 2
        // required and the third and fifth cards affordable, it returns at the fifth.
        if (user.CanAffordCardUpgrade(cardId) && ++count >= NumUpgradesAvailable)
            return true;
    }
    return false;
}

} // namespace Stonefray
