#pragma once

// The chest opening: the chest appears, waits for the reward, then shows what it held one item at a time, and a
// summary last. Each kind of content is a state under the popup; their animators call back into them.

#include "data/profile/PlayerRewardUpdate.h"
#include "frontend/hub/ForcedPopups.h"
#include "ui/binding/CardDataSource.h"
#include "ui/binding/DataSource.h"
#include "ui/widgets/SceneComponents.h"

#include <memory>

namespace Stonefray {

class Animator;
class CardBorderSetter;
class CardVisuals;
class ChestRewardIcon;
class Image;
class ItemComponent;
class Label;
class MenuScreen;
class StonefrayUser;
class UIChestModel;

struct ChestUnlockDataSource : DataSource<ChestUnlockDataSource> {
    struct AwardedCardFragment : CardValues {
        DataValue<bool> IsNew;
        DataValue<int> NumAwarded;

        void Populate(int cardLevelId, int numAwarded, bool isNew);
        DESCRIBE(AwardedCardFragment, CardValues, IsNew, NumAwarded);
    };

    /// An item that is not a card, such as a forging stone or an avatar.
    struct AwardedItem : IDataSource {
        DataValue<int> ItemId;
        DataValue<int> NumAwarded;
        DataValue<std::string> Name;

        DESCRIBE(AwardedItem, IDataSource, ItemId, NumAwarded, Name);
    };

    DataArray<AwardedCardFragment> AllCards;
    DataArray<AwardedItem> AllItems;
    DataValue<int> NumberItemsRemaining;
    /// The name of the chest being opened.
    DataValue<std::string> ChestName;
    /// Where a chest that opens without the player asking came from; empty for one that they chose to open.
    DataValue<std::string> ChestOrigin;

    DESCRIBE(ChestUnlockDataSource, IDataSource, AllCards, AllItems, NumberItemsRemaining, ChestName, ChestOrigin);
};

/// The card being revealed.
struct ChestUnlockCurrentCard : CardDataSource<ChestUnlockCurrentCard> {
    DataValue<bool> IsNew;
    DataValue<int> NumAwarded, PrevNumCards;

    void Populate(int cardLevelId, int numAwarded, bool isNew);
    DESCRIBE(ChestUnlockCurrentCard, CardValues, IsNew, NumAwarded, PrevNumCards);
};

class ChestUnlockState : public Component {
public:
    Event<> OnStateComplete;

    virtual void BeginState() = 0;
    virtual void Reset() = 0;
    virtual void OnContinue() = 0;
    virtual void OnReceiveReward(const PlayerRewardUpdate& reward) = 0;
    virtual int NumRemainingItemsToShow() const = 0;
    virtual void PopulateUI(int withItem) = 0;

    bool IsIdle = false;
    int CurrentItem = -1;

protected:
    void ChestRevealContent();
    void ChestDismiss();
    void TriggerStateAnimators(std::string_view name);
    void ResetStateAnimatorsTrigger(std::string_view name);
    void SetStateAnimSpeed(float speed);
    void SetAnimatorsBool(std::string_view name, bool value);
    void SetRootsActive(bool active);

    Ref<Animator> Chest3DAnimator, ChestUIAnimator;
    std::vector<Ref<Animator>> StateAnimators;
    std::vector<Ref<GameObject>> StateAnimRoots;
    float FastForwardRate = 3;

    DESCRIBE(ChestUnlockState, Component, Chest3DAnimator, ChestUIAnimator, StateAnimators, StateAnimRoots,
             FastForwardRate, IsIdle, CurrentItem);
};

/// What the item kinds share: a list to show, and an intro, an idle pose and an outro for each item.
class ChestUnlockItemState : public ChestUnlockState {
public:
    void BeginState() override;
    void Reset() override;
    void OnContinue() override;
    int NumRemainingItemsToShow() const override { return ItemCount() - std::max(CurrentItem, 0); }

    void Anim_ItemIntroBegin() { PopulateUI(CurrentItem); }
    void Anim_OnBeginIdle();
    void Anim_ItemOutroComplete() { NextItem(); }

protected:
    virtual int ItemCount() const = 0;
    /// Whether a new item drops the idle pose itself.
    virtual bool ClearsIdle() const { return true; }
    virtual void NextItem();

    DESCRIBE(ChestUnlockItemState, ChestUnlockState, Anim_ItemIntroBegin, Anim_OnBeginIdle, Anim_ItemOutroComplete);
};

class ChestUnlockState_OpenChest : public ChestUnlockState {
public:
    void BeginState() override;
    void Reset() override;
    void OnContinue() override;
    void OnReceiveReward(const PlayerRewardUpdate&) override;
    int NumRemainingItemsToShow() const override { return 0; }
    void PopulateUI(int) override {}

    void AnimCallback_OnChestAppearComplete() { OnStateComplete(); }
    void Anim_OnBeginIdle();

private:
    bool m_hasReward = false;

    DESCRIBE(ChestUnlockState_OpenChest, ChestUnlockState, AnimCallback_OnChestAppearComplete, Anim_OnBeginIdle);
};

class ChestUnlockState_RewardCurrency : public ChestUnlockItemState {
public:
    void OnReceiveReward(const PlayerRewardUpdate& reward) override;
    void PopulateUI(int withItem) override;

    void Anim_CurrencyIntroBegin() { PopulateUI(CurrentItem); }
    void Anim_CurrencyOutroComplete() { NextItem(); }

private:
    int ItemCount() const override { return static_cast<int>(m_currenciesToShow.size()); }
    bool ClearsIdle() const override { return false; }

    std::vector<NamedObjectArray> Currencies;
    Ref<Label> QuantityText;
    std::vector<PlayerRewardUpdate::Currency> m_currenciesToShow;

    DESCRIBE(ChestUnlockState_RewardCurrency, ChestUnlockItemState, Currencies, QuantityText, Anim_CurrencyIntroBegin,
             Anim_CurrencyOutroComplete);
};

class ChestUnlockState_RewardCard : public ChestUnlockItemState {
public:
    void OnReceiveReward(const PlayerRewardUpdate& reward) override;
    void PopulateUI(int withItem) override;

private:
    int ItemCount() const override { return static_cast<int>(m_cardsToShow.size()); }

    /// Shows how many of the card the chest added, where the reveal has one.
    Ref<ChestRewardIcon> RewardIcon;
    std::vector<PlayerRewardUpdate::Item> m_cardsToShow;
    PlayerRewardUpdate m_reward;

    DESCRIBE(ChestUnlockState_RewardCard, ChestUnlockItemState, RewardIcon);
};

class ChestUnlockState_RewardGem : public ChestUnlockItemState {
public:
    void BeginState() override;
    void Reset() override;
    void OnReceiveReward(const PlayerRewardUpdate& reward) override;
    void PopulateUI(int withItem) override;

    void Anim_GemIntroBegin() { PopulateUI(CurrentItem); }
    void Anim_OnBeginIdle();
    void Anim_GemOutroComplete() { NextItem(); }

private:
    int ItemCount() const override { return static_cast<int>(m_items.size()); }
    void NextItem() override;
    int PopulateUpgradesAvailable(int itemId);

    Ref<Label> NameText, RarityText, QuantityText;
    Ref<Image> ItemImage;
    /// The stone's own picture: the kit's gem would read as the currency.
    Ref<ItemComponent> ItemPicture;
    Ref<CardVisuals> CardTemplate;
    Ref<GameObject> UpgradableCardCell, UpgradeAvailableCardsRoot;
    std::vector<PlayerRewardUpdate::Item> m_items, m_rewardedCards;

    DESCRIBE(ChestUnlockState_RewardGem, ChestUnlockItemState, NameText, RarityText, QuantityText, ItemImage,
             ItemPicture, CardTemplate, UpgradableCardCell, UpgradeAvailableCardsRoot, Anim_GemIntroBegin,
             Anim_OnBeginIdle, Anim_GemOutroComplete);
};

/// A card-like picture of one extra reward: an avatar or a card.
class AdditionalChestRewardItem : public Component {
public:
    void Popuplate(int itemId);

private:
    Ref<Image> ItemGraphic;
    Ref<Label> TitleText;
    Ref<CardBorderSetter> BorderSetter;
    std::string CardTerm;

    DESCRIBE(AdditionalChestRewardItem, Component, ItemGraphic, TitleText, BorderSetter, CardTerm, Popuplate);
};

class ChestUnlockState_RewardAvatar : public ChestUnlockItemState {
public:
    void OnReceiveReward(const PlayerRewardUpdate& reward) override;
    void PopulateUI(int withItem) override;

private:
    int ItemCount() const override { return static_cast<int>(m_itemsToShow.size()); }

    Ref<Label> NameText, RarityText;
    Ref<AdditionalChestRewardItem> RewardItem;
    std::vector<PlayerRewardUpdate::Item> m_itemsToShow;

    DESCRIBE(ChestUnlockState_RewardAvatar, ChestUnlockItemState, NameText, RarityText, RewardItem);
};

/// Everything the chest held, at once. It stays until the popup closes.
class ChestUnlockState_Summary : public ChestUnlockState {
public:
    void Update() override;

    void BeginState() override;
    void Reset() override;
    void OnContinue() override {}
    void OnReceiveReward(const PlayerRewardUpdate& reward) override;
    int NumRemainingItemsToShow() const override { return 0; }
    void PopulateUI(int withItem) override;

private:
    Ref<GameObject> CoinsRoot, DiamondsRoot, DetailsLayoutRoot;
    Ref<Label> CoinsQuantityText, GemsQuantityText;
    PlayerRewardUpdate m_reward;
    int m_rebuildLayout = 0;

    DESCRIBE(ChestUnlockState_Summary, ChestUnlockState, CoinsRoot, DiamondsRoot, DetailsLayoutRoot, CoinsQuantityText,
             GemsQuantityText);
};

/// The popup that every way of opening a chest plays.
class ChestRewardPopup : public Component {
public:
    Event<> OnAnimOutCompleted;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { ReleaseAllHeldCurrencies(); }
    void OnDestroy() override;

    void Show(int chestId);
    void ReceiveReward(const PlayerRewardUpdate& reward);
    void UpdateRemainingItemCount();
    void ShowContinueHint(bool show);

    void UI_Continue();
    void UI_SkipToEnd();
    void OnRevealItem();

    /// The reward's coins and gems are held back from the balances until the reveal shows them.
    void ReleaseHeldCurrency(std::string_view code);
    void ReleaseAllHeldCurrencies();

    int CurrentState() const { return m_currentState; }

private:
    void TriggerNextState();
    void AnimOutCompleted() { OnAnimOutCompleted(); }

    Ref<MenuScreen> Screen;
    Ref<GameObject> ContinueTextRoot;
    Ref<Label> RemainingItemCountText, RemainingItemCountShadowText;
    std::vector<Ref<ChestUnlockState>> States;
    Ref<UIChestModel> ChestModel;

    PlayerRewardUpdate m_reward;
    int m_currentState = -1;
    /// What this popup holds in the pending reward it added to, so that a reward cleared meanwhile is left alone.
    std::shared_ptr<PlayerRewardUpdate> m_heldIn;
    std::vector<PlayerRewardUpdate::Currency> m_held;

    DESCRIBE(ChestRewardPopup, Component, Screen, ContinueTextRoot, RemainingItemCountText,
             RemainingItemCountShadowText, States, ChestModel, UI_Continue, UI_SkipToEnd, OnRevealItem, CurrentState);
};

/// Opens every chest that the inventory holds, one after the other. Asked again while it runs, it queues nothing
/// new and calls each caller back when the last chest has closed.
class OpenAllOwnedChestsPopup : public ForcedPopup {
public:
    void OnEnable() override;
    void OnDisable() override;

    bool ShouldShow() override { return m_hasChestsInInventory && !m_running; }
    void Show(Callback<> onComplete) override;
    void Validate(Lint& lint) const override;

    ChestRewardPopup* GetChestRewardPopup();
    int QueuedChests() const { return static_cast<int>(m_chests.size()); }

private:
    void OnInventoryChanged(StonefrayUser& user);
    void OpenNextChest();
    void OnChestClosed();
    void Finish();

    Ref<ChestRewardPopup> m_chestRewardPopup;
    std::vector<int> m_chests;
    std::vector<Callback<>> m_onComplete;
    bool m_hasChestsInInventory = false;
    bool m_running = false;

    DESCRIBE(OpenAllOwnedChestsPopup, ForcedPopup);
};

} // namespace Stonefray
