#pragma once

#include "data/cards/Deck.h"
#include "engine/core/GameObject.h"
#include "ui/binding/CardDataSource.h"

namespace Stonefray {

class Animator;
class CardUpgradeFailedPopup;

struct CardInfoPopupDataSource : CardDataSource<CardInfoPopupDataSource> {
    DataValue<bool> CanAffordUpgrade, CanUse, UpgradeEnabled, UpgradeInputEnabled, UseEnabled;

    DESCRIBE(CardInfoPopupDataSource, CardValues, CanAffordUpgrade, CanUse, UpgradeEnabled, UpgradeInputEnabled,
             UseEnabled);
};

/// One card in detail, always at the player's own level, to upgrade, to use or to dress.
class CardInfoPopup : public Component {
public:
    std::optional<Deck::Card> CurrentCard;

    /// Shows the front end's popup without its actions.
    static void Inspect(int cardId);

    void OnDisable() override;
    void Validate(Lint& lint) const override;

    /// `allowUpgrade` allows both actions; `allowUse` is not read.
    void Show(int cardId, int cardLevel, bool allowUpgrade, bool allowUse);
    void Populate(int cardId, int cardLevel, bool refreshStats);
    void RefreshUI();
    void RefreshStats();

    void UI_UpgradeCard();
    void UI_UseCard();
    void UI_ShowSkinSelect();
    /// The upgrade's animation must end with this: input is blocked until then.
    void Anim_OnCardInfoUpdateAnimComplete();

private:
    void PointOutMissingFragments();
    void OnUpgraded(int coinsSpent);

    Ref<CardUpgradeFailedPopup> m_UpgradeFailedPopup;
    Ref<Stonefray::Animator> Animator;
    Ref<GameObject> ProgressBarRoot;

    bool m_allowUpgrade = false;
    bool m_allowUse = false;

    DESCRIBE(CardInfoPopup, Component, m_UpgradeFailedPopup, Animator, ProgressBarRoot, UI_UpgradeCard, UI_UseCard,
             UI_ShowSkinSelect, Anim_OnCardInfoUpdateAnimComplete);
};

/// For a card's button: opens the popup.
class CardInfoShowInfoPopup : public Component {
public:
    int CardId = 0;
    /// Below 0, the player's level.
    int ShowAtLevel = -1;
    bool AllowUpgrade = true;
    bool AllowUse = true;

    void UI_ShowPopup();

    DESCRIBE(CardInfoShowInfoPopup, Component, CardId, ShowAtLevel, AllowUpgrade, AllowUse, UI_ShowPopup);
};

/// Lets the upgrade's animation choose the moment at which each part of the popup shows the new values.
class RefreshCardInfoPopupData : public Component {
public:
    struct NamedTransform {
        std::string Name;
        Ref<GameObject> Transform;
        DESCRIBE_RECORD(NamedTransform, Name, Transform);
    };

    void OnDisable() override;

    void RefreshCardInfoPopup();
    void RefreshStats();
    /// Holds the bindings of a named part at their values, and lets them go again.
    void DisableDataUpdates(const std::string& name);
    void EnbableDataUpdates(const std::string& name);

private:
    GameObject* FindPart(std::string_view name) const;

    std::vector<NamedTransform> NamedTransforms;
    std::vector<std::string> m_affectedTransforms;

    DESCRIBE(RefreshCardInfoPopupData, Component, NamedTransforms, RefreshCardInfoPopup, RefreshStats,
             DisableDataUpdates, EnbableDataUpdates);
};

} // namespace Stonefray
