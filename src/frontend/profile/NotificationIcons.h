#pragma once

// The badges that say on a menu button how many things wait behind it.

#include "engine/core/GameObject.h"

namespace Stonefray {

class BasicButton;
class Label;
class StonefrayUser;

/// Shows a count on its badge and on its button. The kinds below say what they count.
class NotificationIcon : public Component {
public:
    void Awake() override;

    /// The button always hears the count; the badge shows only a count above 0, and only while `Show` is set.
    void SetCount(int count);
    /// Takes effect with the next count.
    void SetShow(bool show) { Show = show; }
    bool IsShown() const { return Show; }

private:
    Ref<GameObject> m_NotificationObject;
    Ref<Label> m_NotificationText;
    /// The first one among its children unless set.
    Ref<BasicButton> m_BasicButton;
    bool Show = true;

    DESCRIBE(NotificationIcon, Component, m_NotificationObject, m_NotificationText, m_BasicButton, Show, SetCount);
};

/// Counts the offers that end before long; it recounts only when the offers change, not when it is shown.
class NotificationIconShop : public NotificationIcon {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Not a daily deal, not on cooldown, and still some time before it expires.
    static bool IsTimeLimited(const StonefrayUser& user, std::string_view offerId);

private:
    void Recount(const StonefrayUser& user);

    /// Would show while an offer costs nothing; but the shop refuses an offer without a price above 0, so such an
    /// offer is no gift and this stays hidden.
    Ref<GameObject> FreeItemSceneObject;

    DESCRIBE(NotificationIconShop, NotificationIcon, FreeItemSceneObject);
};

/// 1 while a cosmetic that the player has not yet looked at waits; seeing the cosmetics clears it. The profile
/// raises nothing when that changes, so it looks every frame, as cheap as that is.
class NotificationIconProfile : public NotificationIcon {
public:
    void Update() override;

private:
    DESCRIBE(NotificationIconProfile, NotificationIcon);
};

} // namespace Stonefray
