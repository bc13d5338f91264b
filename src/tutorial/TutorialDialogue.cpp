#include "tutorial/TutorialDialogue.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localisation.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace Stonefray {

namespace {

/// Letters, not bytes.
int CharacterCount(std::string_view text) {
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
    const std::string* translated = Localisation::Find(Text);
    m_dialogue->Show(*this, translated ? *translated : Text);
}

void DialogueStep::DestroyStep() {
    if (m_dialogue)
        m_dialogue->Hide(*this);
    m_dialogue = {};
}

TutorialDialogue* TutorialDialogue::Find() {
    GameObject* tagged = Scenes::FindWithTag("TutorialDialogue");
    return tagged ? tagged->GetComponent<TutorialDialogue>() : nullptr;
}

void TutorialDialogue::Awake() {
    if (m_Box)
        m_Box->SetActive(false);
    if (m_Background)
        m_Background->SetActive(false);
}

void TutorialDialogue::Show(DialogueStep& config, std::string_view text) {
    m_Config = &config;
    m_length = CharacterCount(text);
    m_revealTimer = 0;
    m_revealFinished = m_CharactersPerSecond <= 0;
    if (m_TargetText) {
        m_TargetText->SetText(text);
        m_TargetText->SetMaxVisibleCharacters(m_revealFinished ? m_length : 0);
    }
    if (m_Background)
        m_Background->SetActive(config.TapToDismiss && config.BlocksInput);
    if (m_Box)
        m_Box->SetActive(true);
}

void TutorialDialogue::Hide(const DialogueStep& config) {
    if (m_Config != &config)
        return;
    m_Config = nullptr;
    if (m_Box)
        m_Box->SetActive(false);
    if (m_Background)
        m_Background->SetActive(false);
}

void TutorialDialogue::Update() {
    if (!m_Config || m_revealFinished)
        return;
    m_revealTimer += Time::Delta();
    const int shown = std::min(m_length, static_cast<int>(std::floor(m_revealTimer * m_CharactersPerSecond)));
    m_revealFinished = shown >= m_length;
    if (m_TargetText)
        m_TargetText->SetMaxVisibleCharacters(shown);
}

void TutorialDialogue::UI_Tap() {
    if (!m_Config)
        return;
    if (!m_revealFinished) {
        m_revealFinished = true;
        if (m_TargetText)
            m_TargetText->SetMaxVisibleCharacters(m_length);
        return;
    }
    if (m_Config->TapToDismiss && m_Config->SourceTutorial)
        m_Config->SourceTutorial->Next(false);
}

void SpawnTappyHand::PerformStep() {
    GameObject* target = Target.Get();
    if (target && TargetChild)
        target = ChildIndex >= 0 && ChildIndex < target->ChildCount() ? &target->Child(ChildIndex) : nullptr;
    if (target && ByTarget)
        if (TutorialTarget* named = TutorialTarget::GetTargetFromObject(target, TargetName))
            target = &named->Owner();
    if (!target || !HandTemplate) {
        Log::Error("The pointing hand has no target or no template");
        return;
    }
    m_tappyHand = Instantiate(HandTemplate.Get(), target);
    if (m_tappyHand) {
        const bool right = Direction == PointerDirection::TopRight || Direction == PointerDirection::BottomRight;
        const bool bottom = Direction == PointerDirection::BottomLeft || Direction == PointerDirection::BottomRight;
        m_tappyHand->SetLocalScale({right ? -1.f : 1.f, bottom ? -1.f : 1.f, 1.f});
    }
}

void SpawnTappyHand::DestroyStep() {
    if (m_tappyHand)
        Destroy(m_tappyHand.Get());
    m_tappyHand = {};
}

} // namespace Stonefray
