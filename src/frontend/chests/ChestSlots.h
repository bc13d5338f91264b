#pragma once

// The four chest slots of the main screen, the popup that unlocks or opens one, and the chest model they show.

#include "engine/core/GameObject.h"
#include "ui/binding/DataSource.h"
#include "ui/binding/DataValue.h"

namespace Stonefray {

class Animator;
class Image;
class Label;
class CanvasMeshRenderer;
class ModelRenderer;
class StonefrayUser;

/// What the chest popup binds: the contents at the player's level, and what the slot allows now.
struct ChestInfoDataSource : DataSource<ChestInfoDataSource> {
    /// Something that every opening of the chest gives besides coins and cards.
    struct FixedItem : IDataSource {
        DataValue<int> ItemId, Amount;
        DataValue<std::string> Name;

        DESCRIBE(FixedItem, IDataSource, ItemId, Amount, Name);
    };

    DataArray<FixedItem> FixedItems;
    DataValue<int> ChestId, TotalCardsCount, MinRares, MinExotic, MinLegendary, SkipCostDiamonds;
    DataValue<std::string> Title, CoinAmountText, TotalUnlockTime, UnlocksInTime;
    DataValue<bool> HasGuaranteedNonCommon, IsAnotherChestUnlocking, IsUnlocking, ShowRemainingTime, CanStartUnlock,
        CanSkipUnlockNow, CanOpenNow, CanBuyNow, IsFreeToSkip;
    /// A chest in a slot has a time to unlock; one in the shop opens as it is bought, and shows none.
    DataValue<bool> IsInSlot;
    DataValue<float> ChanceExtraRare, ChanceExtraExotic, ChanceExtraLegendary;

    DESCRIBE(ChestInfoDataSource, IDataSource, FixedItems, ChestId, TotalCardsCount, MinRares, MinExotic, MinLegendary,
             SkipCostDiamonds, Title, CoinAmountText, TotalUnlockTime, UnlocksInTime, HasGuaranteedNonCommon,
             IsAnotherChestUnlocking, IsUnlocking, ShowRemainingTime, CanStartUnlock, CanSkipUnlockNow, CanOpenNow,
             CanBuyNow, IsFreeToSkip, IsInSlot, ChanceExtraRare, ChanceExtraExotic, ChanceExtraLegendary);
};

/// A chest as the menus show it: its picture, closed or open, and an animator that takes the pose triggers.
class UIChestModel : public Component {
public:
    enum class Variant { Front, FrontOpen, Side, SideOpen, SideOpenAnim, DoNotSetPose };
    DESCRIBE_NESTED_ENUM(Variant, Front, FrontOpen, Side, SideOpen, SideOpenAnim, DoNotSetPose);

    void Awake() override;
    void Start() override;
    void Update() override;

    int ChestId = 4000;
    Variant Pose = Variant::Front;

    void SetChestId(int chestId) { ChestId = chestId; }
    /// For animation events: the lid comes off.
    void ShowOpen() { Pose = Variant::FrontOpen; }
    void ShowClosed() { Pose = Variant::Front; }

private:
    void SetUpMeshes();
    void SetUpPose();

    /// Drawn among the screen's graphics.
    Ref<CanvasMeshRenderer> Lid, Body;
    /// Drawn in the world, by a camera, with their own models.
    Ref<ModelRenderer> LidMeshFilter, BodyMeshFilter;
    Ref<Image> Picture;

    int m_currentChestId = 0;
    Variant m_currentPose = Variant::Front;
    Ref<Animator> m_animator;

    DESCRIBE(UIChestModel, Component, ChestId, Pose, Lid, Body, LidMeshFilter, BodyMeshFilter, Picture, SetChestId,
             ShowOpen, ShowClosed);
};

/// Unlocks the chest of one slot, or opens it for gems; also shows what any chest holds.
class ChestPopup : public Component {
public:
    void Update() override;
    void OnDisable() override;

    int GetSlotIndex() const { return SlotIndex; }
    void SetSlotIndex(int slot) { SlotIndex = slot; }

    void Show(int slotIndex);
    void ShowShopChest(int chestId, int atLevel);
    void OpenChest(int slotIndex);

    void UI_BeginUnlocking();
    /// Asks before it spends gems; a free or unaffordable opening goes straight on to `UI_UnlockNow`.
    void UI_ConfirmUnlockNow();
    void UI_UnlockNow();
    void UI_OpenNow();
    void UI_BuyNow() {}

private:
    void Populate(int chestId, int atLevel);
    void RefreshStateUI();
    void OpenChest();
    void Close();

    int SlotIndex = -1;
    float m_RefreshDelay = 1;
    bool m_enableTimedRefresh = false;
    bool m_shown = false;

    DESCRIBE(ChestPopup, Component, SlotIndex, m_RefreshDelay, m_enableTimedRefresh, UI_BeginUnlocking,
             UI_ConfirmUnlockNow, UI_UnlockNow, UI_OpenNow, UI_BuyNow);
};

/// One of the main screen's four chest slots.
class ChestSlot : public Component {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UI_OnClickedSlot();

private:
    void RefreshUI();
    void OnChestsChanged(StonefrayUser&) { RefreshUI(); }

    int m_SlotIndex = 0;
    Ref<UIChestModel> m_ChestModel;
    Ref<GameObject> m_ChestModelRoot, m_EmptyContent, m_LockedContent, m_UnlockingContent, m_ReadyToOpenContent;
    Ref<Label> m_TotalUnlockTimeString, m_RemainingTimeString, m_CostToOpenNowString;

    Ref<ChestPopup> m_ChestPopup;
    float m_RefreshTimer = 0;

    DESCRIBE(ChestSlot, Component, m_SlotIndex, m_ChestModel, m_ChestModelRoot, m_EmptyContent, m_LockedContent,
             m_UnlockingContent, m_ReadyToOpenContent, m_TotalUnlockTimeString, m_RemainingTimeString,
             m_CostToOpenNowString, UI_OnClickedSlot);
};

} // namespace Stonefray
