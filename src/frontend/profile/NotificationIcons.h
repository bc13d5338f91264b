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

/// Counts the offers that end before long or cost nothing; it recounts only when the offers change, not when it is
/// shown.
class NotificationIconShop : public NotificationIcon {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Not a daily deal, not on cooldown, and still some time before it expires.
    static bool IsTimeLimited(const StonefrayUser& user, std::string_view offerId);
    /// Not on cooldown, and a price in coins or gems that is all zero. The shop refuses an offer with no price at all
    /// and one sold for money, so neither is a gift.
    static bool IsFree(const StonefrayUser& user, std::string_view offerId);

private:
    void Recount(const StonefrayUser& user);

    /// Shows while at least one offer costs nothing.
    Ref<GameObject> FreeItemSceneObject;

    DESCRIBE(NotificationIconShop, NotificationIcon, FreeItemSceneObject);
};

/// The cards that may go in a deck and that the player can upgrade now.
class NotificationIconCards : public NotificationIcon {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static int CountUpgradable(const StonefrayUser& user);

private:
    void Recount(StonefrayUser& user) { SetCount(CountUpgradable(user)); }

    DESCRIBE(NotificationIconCards, NotificationIcon);
};

/// The chest slots ready to open, and one more when the special chest of blocks is due.
class NotificationIconChests : public NotificationIcon {
public:
    void Awake() override;
    void OnEnable() override;
    /// A chest finishes unlocking, and the special chest falls due, as time passes, which no event of the profile
    /// announces: the badge follows the clock as well, or a ready chest would wait unannounced until the next change.
    void Update() override;
    void OnDestroy() override;

    static int CountReady(const StonefrayUser& user);

private:
    void Recount(StonefrayUser& user) {
        m_shownCount = CountReady(user);
        SetCount(m_shownCount);
    }

    int m_shownCount = -1;

    DESCRIBE(NotificationIconChests, NotificationIcon);
};

/// What the forge's badge should count is not settled: it listens to the inventory and shows nothing of its own.
class NotificationIconForge : public NotificationIcon {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    DESCRIBE(NotificationIconForge, NotificationIcon);
};

/// 1 while the pick's stamina is full, so that digging would waste none. Stamina refills with time and raises no
/// event, so it looks every frame.
class NotificationIconMine : public NotificationIcon {
public:
    void Update() override;

private:
    DESCRIBE(NotificationIconMine, NotificationIcon);
};

/// The quests that have reached their goal and wait to be claimed.
class NotificationIconQuests : public NotificationIcon {
public:
    void Awake() override;
    void OnDestroy() override;

    static int CountFinished(const StonefrayUser& user);

private:
    void Recount(StonefrayUser& user) { SetCount(CountFinished(user)); }

    DESCRIBE(NotificationIconQuests, NotificationIcon);
};

/// The support desk's answers that the player has not read. The desk polls for them and raises nothing, so it looks
/// every frame.
class NotificationIconSupport : public NotificationIcon {
public:
    void Update() override;

private:
    DESCRIBE(NotificationIconSupport, NotificationIcon);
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
