#pragma once

// A card of the dock. Pressing it selects it; dragged upwards it shrinks, and past the transition line a preview on
// the board takes over. Selection is a command, which runs at once and tells every button of the result.

#include "battle/sim/commands/InstantCommands.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Pointer.h"

namespace Stonefray {

class CardTransitionLine;
class ICardPlacementIndicator;
class Image;
class LevelledCard;
class Player;
class SoundCue;

class BaseDeployButton : public Component,
                         public IPointerDownHandler,
                         public IPointerClickHandler,
                         public IDragHandler {
public:
    static constexpr int NextUnitCardSlot = -1;
    static constexpr int BrickCardSlot = -2;

    /// No button selects nothing.
    static void SelectButton(int playerIndex, const BaseDeployButton* selectedButton);
    static void AnimInNextCard(GameObject& target);
    /// The local player's; -1 before there is one.
    static int PlayerIndex();
    static bool IsLocal(int playerIndex) { return playerIndex >= 0 && playerIndex == PlayerIndex(); }
    /// What the local player holds there; none outside the four hand slots.
    static const LevelledCard* CardInSlot(int slot);

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void Validate(Lint& lint) const override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    /// Update follows the finger instead, since a drag may also begin on the board.
    void OnDrag(const PointerEvent& event) override {}
    /// Starts a drag with the preview already at the finger.
    void SnapDragToScreenPos();
    void ReturnToDock();

    /// The share of the wait that is still to come.
    virtual float GetReadyFraction() const = 0;
    virtual bool CanAffordToUse() const = 0;
    /// Also true outside play.
    bool ForceUnavailable() const;
    void SetForceUnavailable(bool unavailable);
    /// What was asked for, without the time outside play.
    bool StoredForceUnavailable() const { return m_ForceUnavailable; }
    bool InputDisabled() const { return m_DisableInput; }
    void SetInputDisabled(bool disabled) { m_DisableInput = disabled; }
    bool IsInputEnabled() const { return !m_DisableInput && !ForceUnavailable(); }
    bool CanUse() const { return IsInputEnabled() && CanAffordToUse(); }
    bool IsSelected() const { return m_IsSelected; }
    /// What the button holds has changed: its look follows at once rather than at the next frame.
    void OnButtonConfigChanged() { RefreshState(); }

protected:
    /// Shows this button's kind of preview at the finger.
    virtual ICardPlacementIndicator& BeginPlacement(Player& player) = 0;
    /// What it held has been played: a finger that is on it again must not play that a second time.
    void OnUsed();
    void RefreshState();

    int m_CardSlot = 0;
    bool m_DisableInput = false;
    bool AnimateInNextCard = true;

private:
    float TransitionLineY() const;
    void ShowPlacementIndicator(bool show);
    void ShowSelectedIndicator(bool show);
    void UpdateDesaturated(bool desaturated);
    void UpdatePosition();
    void OnLostTouch();
    void OnCardSelected(int playerIndex, UserCommandSelectCard::SelectedCard selected);

    Ref<CardTransitionLine> CardToUnitTransitionLine;
    Ref<Image> m_TimerOverlay;
    bool InvertCountdownOverlay = false;
    /// The graphics at and below it turn grey while the button cannot be used.
    Ref<GameObject> m_MaterialToSetOwner;
    bool m_DesaturateWhenUnavailable = true;
    std::vector<Ref<GameObject>> SelectedIndicators;
    /// The id of a tween on this object.
    std::string m_OnReadyAnimation;
    Ref<SoundCue> m_CardGrabbed, m_CardReleased, m_CooldownExpire;

    Ref<ICardPlacementIndicator> PlacementIndicator;
    Vector2 m_dragOffset{0};
    float m_StartDistanceToTransitionLine = 0;
    bool m_isDragging = false;
    bool m_IsSelected = false;
    bool m_ForceUnavailable = false;
    bool m_PrevCouldUse = false;
    bool m_ForceRefresh = false;

    DESCRIBE(BaseDeployButton, Component, m_CardSlot, m_DisableInput, AnimateInNextCard, CardToUnitTransitionLine,
             m_TimerOverlay, InvertCountdownOverlay, m_MaterialToSetOwner, m_DesaturateWhenUnavailable,
             SelectedIndicators, m_OnReadyAnimation, m_CardGrabbed, m_CardReleased, m_CooldownExpire, CanUse,
             IsSelected);
};

} // namespace Stonefray
