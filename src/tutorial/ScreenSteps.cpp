/*
 * Holds the tutorial steps that change what a screen shows or accepts, and the blocker that lifts
 * one element above a dimmed backing. HighlightUI finds the InputBlocker in the scene, sets its
 * root, target and backing, and then calls Enable; ending the step calls Disable, which puts the
 * element back. While lifted, the element is kept by LateUpdate at the place it would have had
 * under its old parent. Several other steps save a previous state in PerformStep and can restore
 * it in DestroyStep, so the two calls belong together.
 */
#include "tutorial/ScreenSteps.h"

#include "data/profile/StonefrayUser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/MenuScreen.h"
#include "ui/scroll/Swipie.h"

namespace Stonefray {

void InputBlocker::Enable() {
    GameObject* target = HighlightTarget.Get();
    GameObject* root = TargetRoot.Get();
    if (!target || !root)
        return;
    // The old parent, sibling index and local placement must be recorded before SetParent below
    // changes them; Disable restores from these values.
    m_oldTargetParent = target->Parent();
    m_parentLayoutGroup = {};
    m_oldTargetSiblingIndex = target->SiblingIndex();
    if (GameObject* parent = target->Parent())
        if (LayoutGroup* group = parent->GetComponent<LayoutGroup>(); group && group->Enabled()) {
            // A layout group places its children every time, so without the element it would close the gap. An
            // empty stand-in of the same size keeps the others where they are.
            m_parentLayoutGroup = group;
            GameObject* placeholder = GameObject::Create("HighlightPlaceholder", parent);
            RectTransform::Of(*placeholder).SetSize(RectTransform::Of(*target).Size());
            placeholder->SetSiblingIndex(m_oldTargetSiblingIndex);
            m_placeholder = placeholder;
        }
    // The position is kept in the old parent's space, so LateUpdate can follow that parent when it
    // moves or scales.
    if (GameObject* parent = m_oldTargetParent.Get())
        m_placeInOldSpace = parent->InverseTransformPoint(target->Position());
    m_oldLocalPosition = target->LocalPosition();
    m_oldLocalRotation = target->LocalRotation();
    m_oldLocalScale = target->LocalScale();
    // The order of these moves sets the stacking, as later siblings draw on top: the backing
    // first, the element over it, and the dialogue last if it shares the same root.
    if (GameObject* backing = BackingImage.Get()) {
        backing->SetParent(root, true);
        backing->SetSiblingIndex(root->ChildCount());
    }
    target->SetParent(root, true);
    target->SetSiblingIndex(root->ChildCount());
    if (GameObject* dialogue = DialogueRoot.Get(); dialogue && dialogue->Parent() == root)
        dialogue->SetSiblingIndex(root->ChildCount());
    m_IsActive = true;
}

void InputBlocker::Disable() {
    // The backing goes back under the blocker and is hidden even when nothing is lifted, so this
    // can be called without a preceding Enable.
    if (GameObject* backing = BackingImage.Get()) {
        backing->SetParent(&Owner(), true);
        backing->SetActive(false);
    }
    GameObject* target = HighlightTarget.Get();
    if (GameObject* placeholder = m_placeholder.Get())
        DestroyImmediate(placeholder);
    m_placeholder = {};
    // `m_IsActive` keeps an old saved placement from being applied to an element that is not
    // lifted now.
    if (GameObject* parent = m_oldTargetParent.Get(); target && parent && m_IsActive) {
        // Taken back by its old placement rather than where it now stands, which a screen still moving in would change.
        target->SetParent(parent, false);
        target->SetSiblingIndex(m_oldTargetSiblingIndex);
        target->SetLocalPosition(m_oldLocalPosition);
        target->SetLocalRotation(m_oldLocalRotation);
        target->SetLocalScale(m_oldLocalScale);
    }
    // The element is back among the group's children, so the group has to lay them out again.
    if (LayoutGroup* group = m_parentLayoutGroup.Get())
        Layout::MarkDirty(group->Owner());
    m_parentLayoutGroup = {};
    m_oldTargetParent = {};
    m_IsActive = false;
}

void InputBlocker::LateUpdate() {
    GameObject* target = HighlightTarget.Get();
    GameObject* parent = m_oldTargetParent.Get();
    if (!m_IsActive || !target || !parent)
        return;
    target->SetPosition(parent->TransformPoint(m_placeInOldSpace));
    // Makes up for the difference in scale between the two parents. With an old parent at 2, an
    // old local scale of 1 and a new parent at 0.5, the local scale becomes 2 * 1 / 0.5 = 4, and
    // the element still shows at 2. An axis of 0 would mean dividing by zero, so the scale is then
    // left alone.
    const Vector3 around = target->Parent()->WorldScale();
    if (around.x != 0 && around.y != 0 && around.z != 0)
        target->SetLocalScale(parent->WorldScale() * m_oldLocalScale / around);
}

void InputBlocker::OnDestroy() {
    // The lifted element goes back, so that it is not lost with the blocker's parent.
    if (m_IsActive)
        Disable();
}

// If no target has that name, the highlight falls back to `TargetUI` itself.
GameObject* HighlightUI::GetTarget() const {
    GameObject* target = TargetUI.Get();
    if (target && ByTarget)
        if (TutorialTarget* named = TutorialTarget::GetTargetFromObject(target, TargetName))
            return &named->Owner();
    return target;
}

void HighlightUI::PerformStep() {
    Highlight(GetTarget());
}

void HighlightUI::Highlight(GameObject* target) {
    m_Blocker = Scenes::Find<InputBlocker>();
    InputBlocker* blocker = m_Blocker.Get();
    if (!blocker || !target) {
        Log::Error("A highlight needs an active InputBlocker in the scene and a target");
        return;
    }
    // Dimming everything around an element that does not show, or a button switched off, would leave nothing to press.
    // A button whose screen is still animating in is only waiting, and is lifted.
    if (const Button* button = target->GetComponent<Button>();
        !target->IsActive() || (button && !button->Interactable()))
        return;
    // An earlier highlight must be undone before `HighlightTarget` changes: Disable works on that
    // field and would otherwise move the new element to the old one's place.
    if (blocker->IsActive())
        blocker->Disable();
    // The blocker's own parent becomes the root, so the lifted element ends up as a sibling of the
    // blocker.
    blocker->TargetRoot = blocker->Owner().Parent();
    blocker->HighlightTarget = target;
    if (GameObject* backing = blocker->BackingImage.Get()) {
        if (auto* image = backing->GetComponent<Image>())
            image->SetColour(image->Colour().WithAlpha(BlockerOpacity));
        // Disable switches the backing off, so each highlight has to switch it on again.
        backing->SetActive(true);
    }
    blocker->Enable();
}

void HighlightUI::DestroyStep() {
    if (InputBlocker* blocker = m_Blocker.Get())
        blocker->Disable();
    m_Blocker = {};
}

void HighlightChildObject::PerformStep() {
    GameObject* parent = m_parent.Get();
    // An index out of range gives null, which Highlight reports as a missing target.
    TargetUI =
        parent && m_childIndex >= 0 && m_childIndex < parent->ChildCount() ? &parent->Child(m_childIndex) : nullptr;
    HighlightUI::PerformStep();
}

void ShowPopup::PerformStep() {
    if (MenuScreen* screen = Target.Get())
        screen->UI_Show();
}

void SetActiveStep::PerformStep() {
    m_oldStates.clear();
    for (const Ref<GameObject>& object : objects) {
        GameObject* target = object.Get();
        // A missing object is recorded as false, so that both lists keep the same indices for
        // DestroyStep.
        m_oldStates.push_back(target && target->ActiveSelf());
        if (target)
            target->SetActive(Active);
    }
}

void SetActiveStep::DestroyStep() {
    if (!RestoreOnEndOfStep)
        return;
    // Bounded by both sizes: if PerformStep has not run, `m_oldStates` is empty and nothing is
    // changed.
    for (size_t i = 0; i < objects.size() && i < m_oldStates.size(); ++i)
        if (GameObject* target = objects[i].Get())
            target->SetActive(m_oldStates[i]);
}

void EnableSceneObject::PerformStep() {
    if (GameObject* target = Target.Get())
        target->SetActive(Enable);
}

void SetAsLastSibling::PerformStep() {
    GameObject* parent = m_parent.Get();
    // An old index outside the children leaves the order untouched.
    if (parent && OldChildIndex >= 0 && OldChildIndex < parent->ChildCount())
        parent->Child(OldChildIndex).SetSiblingIndex(parent->ChildCount());
}

void MessageSceneObject::PerformStep() {
    if (GameObject* target = Target.Get())
        target->SendMessage(Message);
}

void SetMainScreenSwipieEnabled::PerformStep() {
    m_performed = false;
    if (MainFrameController* frame = MainFrameController::Instance()) {
        // Read before the override is set, since this is the value DestroyStep puts back.
        m_initialState = frame->IsInputEnabled();
        frame->SetInputOverride(Enabled, false);
        m_performed = true;
    }
}

void SetMainScreenSwipieEnabled::DestroyStep() {
    // The flag is used up here, so the override is restored once per PerformStep, and not at all
    // if there was no main frame to change. With `ResetOnStepEnd` off, the override outlives the
    // step.
    if (!ResetOnStepEnd || !std::exchange(m_performed, false))
        return;
    if (MainFrameController* frame = MainFrameController::Instance())
        frame->SetInputOverride(m_initialState, false);
}

void SetTargetSwipieEnabled::PerformStep() {
    if (Swipie* pager = TargetSwipie.Get()) {
        // Takes the pager's own setting before overwriting it; DestroyStep hands it back when
        // `RestoreOnStepEnd` is set.
        m_initialState = pager->OwnInputEnabled();
        pager->SetInputEnabled(Enabled);
    }
}

void SetTargetSwipieEnabled::DestroyStep() {
    if (Swipie* pager = TargetSwipie.Get(); pager && RestoreOnStepEnd)
        pager->SetInputEnabled(m_initialState);
}

void ClearPendingRewards::PerformStep() {
    StonefrayUser::GetLocalUser().ClearPendingReward();
}

} // namespace Stonefray
