/*
 * Shows a tutorial stage's line in the scene's dialogue box and puts a pulsing hand on a target
 * object. A DialogueStep passes itself to SetConfig, which writes and places the line and starts
 * its pop-in; Update then reveals the letters and turns a tap into a skip or an advance. The box
 * holds a raw pointer to the step, so DestroyStep has to run while the step still exists; a null
 * pointer means that no line shows. Dismiss notes the text and the frame, so that a step with the
 * same text in that frame can continue the line.
 */
#include "tutorial/TutorialDialogue.h"

#include "audio/ISound.h"
#include "audio/SoundCue.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localisation.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Stonefray {

namespace {

/// Letters, not bytes.
int CharacterCount(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are left out. "é" is 0xC3 0xA9: 0xA9 &
    // 0xC0 gives 0x80, so the two bytes count as one.
    return static_cast<int>(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

void DialogueStep::PerformStep() {
    m_dialogue = TutorialDialogue::Find();
    if (!m_dialogue) {
        Log::Error("No TutorialDialogue in the scene for the line '{0}'", Text);
        return;
    }
    // This replaces any step that still holds the box, without calling that step.
    m_dialogue->SetConfig(*this);
}

// Does not hide the box itself; that happens when DestroyStep reaches Dismiss.
void DialogueStep::OnDismissed() {
    if (SourceTutorial)
        SourceTutorial->Next(false);
}

void DialogueStep::DestroyStep() {
    // A later line may have taken the box over already.
    if (m_dialogue && m_dialogue->Config() == this)
        m_dialogue->Dismiss();
    m_dialogue = {};
}

TutorialDialogue* TutorialDialogue::Find() {
    GameObject* tagged = Scenes::FindWithTag("TutorialDialogue");
    return tagged ? tagged->GetComponent<TutorialDialogue>() : nullptr;
}

bool TutorialDialogue::WasScreenTapped() {
    return Input::PointerPressed();
}

void TutorialDialogue::Awake() {
    if (m_Box)
        m_Box->SetActive(false);
    if (m_Background)
        m_Background->SetActive(false);
}

void TutorialDialogue::SetConfig(DialogueStep& config) {
    const std::string* translated = Localisation::Find(config.Text);
    // Compares the text as shown, after translation, because Dismiss stored what the label held.
    // It must be worked out before the hidden frame is reset below.
    const bool carriedOn =
        m_hiddenFrame == Time::FrameCount() && m_hiddenText == (translated ? *translated : config.Text);
    m_hiddenFrame = -1;
    m_Config = &config;
    if (m_Box)
        m_Box->SetActive(true);
    // Comes before the reveal is set up, since both paths below need the new m_length.
    ApplyConfig();
    if (!carriedOn)
        return ResetAnimState();
    // The reveal goes on from where it was.
    m_animFinished = true;
    // The flag is asked first because a skipped reveal leaves the timer short. Otherwise 0.5 s at
    // 50 letters a second gives 25, capped at the line's length.
    if (m_TargetText)
        m_TargetText->SetMaxVisibleCharacters(
            m_revealFinished ? m_length : std::min(m_length, static_cast<int>(m_revealTimer * m_CharactersPerSecond)));
}

void TutorialDialogue::ApplyConfig() {
    if (!m_Config)
        return;
    const DialogueStep& config = *m_Config;
    const std::string* translated = Localisation::Find(config.Text);
    // Both arms are const strings that already exist, so the view points at stored text and not at
    // a temporary.
    const std::string_view text = translated ? *translated : config.Text;
    m_length = CharacterCount(text);
    if (m_TargetText)
        m_TargetText->SetText(text);
    switch (config.Anchoring) {
    case DialogueStep::DialogueAnchoring::Top: AnchorTop(); break;
    case DialogueStep::DialogueAnchoring::Middle: AnchorMiddle(); break;
    case DialogueStep::DialogueAnchoring::Bottom: AnchorBottom(); break;
    }
    AdjustPosition();
    if (GameObject* background = m_Background.Get()) {
        if (auto* image = background->GetComponent<Image>())
            image->SetColour(image->Colour().WithAlpha(config.BlockerOpacity));
        // Both flags are needed: BlocksInput is true by default, but has no effect on a line that
        // a tap cannot dismiss.
        background->SetActive(config.TapToDismiss && config.BlocksInput);
    }
    if (Image* picture = m_CharacterSprite.Get(); picture && config.CharacterSprite)
        picture->SetSprite(config.CharacterSprite.Get());
}

RectTransform* TutorialDialogue::Box() const {
    return m_Box ? &RectTransform::Of(*m_Box) : nullptr;
}

// Anchors and pivot share the same y, so at 1 the position is measured from the box's top edge,
// and at 0 from its bottom edge.
void TutorialDialogue::Anchor(float y) {
    RectTransform* box = Box();
    if (!box)
        return;
    // The anchored position holds, so that the box stays as far from its new anchor as it was from the old one.
    const Vector2 position = box->AnchoredPosition();
    box->SetAnchors({0, y}, {1, y});
    box->SetPivot({0.5f, y});
    box->SetAnchoredPosition(position);
}

// Sets y rather than adding to it, so repeated calls do not drift. A canvas 1000 high and an
// offset of 0.1 give y = -100; x is kept.
void TutorialDialogue::AdjustPosition() {
    RectTransform* box = Box();
    if (box && m_Config && m_CanvasRect)
        box->SetAnchoredPosition(
            {box->AnchoredPosition().x, -RectTransform::Of(*m_CanvasRect).Height() * m_Config->offset});
}

void TutorialDialogue::ResetAnimState() {
    if (m_Config && m_Config->ShouldAnimate && m_PopinAnim) {
        // Holds back the letters until OnAnimationFinished or a tap sets it again.
        m_animFinished = false;
        m_PopinAnim->Play("DialoguePopIn");
        if (m_PopinSound)
            PlaySound(m_PopinSound.Get());
    } else {
        // Only sets the flag here: "Done" plays under the very condition that has just failed.
        SkipAnimation();
    }
    m_revealTimer = 0;
    // A speed of zero or less shows the whole line at once, as no timer could ever reveal it.
    m_revealFinished = m_CharactersPerSecond <= 0;
    if (m_TargetText)
        m_TargetText->SetMaxVisibleCharacters(m_revealFinished ? m_length : 0);
}

void TutorialDialogue::SkipAnimation() {
    m_animFinished = true;
    if (m_PopinAnim && m_Config && m_Config->ShouldAnimate)
        m_PopinAnim->Play("Done");
}

// Leaves m_revealTimer alone, so the flag and not the timer tells that the line is complete.
void TutorialDialogue::SkipReveal() {
    m_revealFinished = true;
    if (m_TargetText)
        m_TargetText->SetMaxVisibleCharacters(m_length);
}

void TutorialDialogue::Dismiss() {
    // A second call must not store a new frame for a line that was hidden earlier.
    if (!m_Config)
        return;
    m_Config = nullptr;
    // A line hidden during its pop-in is not remembered, so showing it again starts it afresh.
    if (m_TargetText && m_animFinished) {
        m_hiddenText = m_TargetText->Text();
        m_hiddenFrame = Time::FrameCount();
    }
    if (m_Box)
        m_Box->SetActive(false);
    if (m_Background)
        m_Background->SetActive(false);
}

void TutorialDialogue::UpdateTextReveal() {
    if (!m_Config || m_revealFinished || !m_animFinished)
        return;
    // Time counts only after the pop-in. At 50 letters a second, 0.25 s gives 12.5, which shows 12
    // letters.
    m_revealTimer += Time::Delta();
    const int shown = std::min(m_length, static_cast<int>(std::floor(m_revealTimer * m_CharactersPerSecond)));
    // An empty line never completes by time: only a tap ends it.
    if (shown >= m_length && m_length > 0)
        SkipReveal();
    else if (m_TargetText)
        m_TargetText->SetMaxVisibleCharacters(shown);
}

void TutorialDialogue::Update() {
    // Runs before the tap is read, so a tap in the frame that completes the line can already
    // dismiss it.
    UpdateTextReveal();
    if (!m_Config || !WasScreenTapped())
        return;
    if (!m_animFinished || !m_revealFinished) {
        // This tap only shows the whole line.
        SkipAnimation();
        SkipReveal();
        return;
    }
    // Kept last, because advancing the tutorial may clear or replace m_Config.
    if (m_Config->TapToDismiss)
        m_Config->OnDismissed();
}

void SpawnTappyHand::PerformStep() {
    GameObject* target = Target.Get();
    // An index outside the children gives no target, which ends in the error below instead of a
    // hand on the parent.
    if (target && TargetChild)
        target = ChildIndex >= 0 && ChildIndex < target->ChildCount() ? &target->Child(ChildIndex) : nullptr;
    // When no such target is found, the object chosen so far stays.
    if (target && ByTarget)
        if (TutorialTarget* named = TutorialTarget::GetTargetFromObject(target, TargetName))
            target = &named->Owner();
    if (!target || !HandTemplate) {
        Log::Error("The pointing hand has no target or no template");
        return;
    }
    m_tappyHand = Instantiate(HandTemplate.Get(), target);
    GameObject* hand = m_tappyHand.Get();
    if (!hand)
        return;
    Vector3 scale = hand->LocalScale();
    const Vector3 euler = hand->LocalEuler();
    // Mirrors before the turn below, which takes its sign from scale.x: from a template x scale of
    // 1, BottomLeft turns by 90 and BottomRight by -90.
    if (Direction == PointerDirection::TopRight || Direction == PointerDirection::BottomRight) {
        scale.x = -scale.x;
        hand->SetLocalScale(scale);
    }
    // Pointing upwards from below: a quarter turn, whose sense follows the mirroring.
    if (Direction == PointerDirection::BottomLeft || Direction == PointerDirection::BottomRight)
        hand->SetLocalEuler({euler.x, euler.y, scale.x * 90});
    // Grows from the mirrored scale, so an x of -1 goes to -1.5 and the hand keeps facing the same
    // way.
    Tweens::Scale(*hand, scale * 1.5f, 1).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
}

void SpawnTappyHand::DestroyStep() {
    if (m_tappyHand)
        Destroy(m_tappyHand.Get());
    m_tappyHand = {};
}

} // namespace Stonefray
