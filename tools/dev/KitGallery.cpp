/*
 * Drives a demonstration scene for the interface kit. The handlers of one component write made-up
 * values into a shared data source, open popups and toasts, and put the loading screen through its
 * states. A second component lets two chest slots change places when a chest is dropped. The types
 * are local to the code here, so the registering function at the end is the one way to make them
 * known elsewhere.
 */
#include "dev/KitGallery.h"

#include "data/GlobalConfig.h"
#include "engine/core/Types.h"
#include "ui/binding/CardDataSource.h"
#include "ui/binding/DataSourceTypes.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"
#include "ui/screens/ToastManager.h"
#include "ui/widgets/input/DragAndDrop.h"

namespace Stonefray {
namespace {

struct GalleryDataSource : DataSource<GalleryDataSource> {
    DataValue<int> Coins;
    DataValue<float> Progress;
    DataArray<CardValues> Cards;

    DESCRIBE(GalleryDataSource, IDataSource, Coins, Progress, Cards);
};

class KitGallery : public Component {
public:
    void Awake() override {
        const std::vector<int> cardIds = GlobalConfig::WithShippedTables().GetCardDetails().Keys();
        GalleryDataSource::Instance().Cards.SetFrom(cardIds, [](CardValues& card, int id) { card.Populate(id, 1); });
        SetCoins(2480);
    }

    // Sets the coins and the bar together so that they agree. The bar is full at 4000 coins: 2480
    // gives 0.62 and 1980 gives 0.495. Nothing here clamps the fraction.
    void SetCoins(int coins) {
        GalleryDataSource::Instance().Coins.SetValue(coins);
        GalleryDataSource::Instance().Progress.SetValue(static_cast<float>(coins) / 4000);
    }

    void UI_Ask() {
        // Buying sets a fixed balance of 1980, which is 2480 less 500, and subtracts nothing.
        // Saying yes a second time therefore leaves 1980 again.
        Popup<ConfirmPopup>().Show("Spend 500 coins on a shiny new hat?", "BUTTON_BUY", "BUTTON_CANCEL",
                                   {this, [this](bool yes) { yes ? SetCoins(1980) : Refuse(); }});
    }

    void UI_Disconnect() {
        Popup<ConnectionErrorPopup>().Show("The connection was lost. Please check your network.",
                                           {this, &KitGallery::Reload});
    }

    void UI_Toast() {
        ToastManager& toasts = *ToastManager::Instance();
        toasts.AddToastWithAvatar("Bramble challenges you!", 0, 0)
            ->AddPositiveAction("BUTTON_YES", {})
            .AddNegativeAction("BUTTON_NO", {});
        toasts.AddToastWithAvatar("Place ten blocks", 0, 0)->AddProgress(3, 7, 10);
        toasts.AddToastWithAvatar("Bramble is now your friend.", 0, 0);
    }

    void UI_Search() {
        LoadingScreen::Instance()->ShowFindingOpponentScreen();
        // No opponent is looked for; the delayed call just ends the display. It captures nothing
        // and asks for the loading screen again when it runs.
        CallAfter(2, [] { LoadingScreen::Instance()->Dismiss(); });
    }

    void Reload() {
        LoadingScreen::Instance()->TransitionToScene("scn_Gallery",
                                                     LoadingScreen::TransitionOptions::AutoTransitionOut);
    }

    void SetLoadingProgress(float fraction) { LoadingScreen::Instance()->SetProgress(fraction); }

private:
    template <class T>
    static T& Popup() {
        // The result is dereferenced unchecked, so a screen of type T has to be obtainable by the
        // time a handler asks for it.
        return *Ref<T>(ScreenRegistry::Instance()->GetScreen<T>());
    }

    void Refuse() { Popup<ErrorMessagePopupController>().Show("No hat for you, then."); }

    DESCRIBE(KitGallery, Component, UI_Ask, UI_Disconnect, UI_Toast, UI_Search, Reload, SetLoadingProgress);
};

/// A chest slot that takes a chest dragged onto it: the two slots change places.
class GalleryChestSlot : public Component {
public:
    void OnEnable() override {
        if (auto* target = GetComponent<DragAndDropItemTarget>())
            target->OnItemDropped.Add(this, &GalleryChestSlot::TakeChest);
    }
    // Undoes OnEnable, so that a slot that is enabled again does not handle one drop twice.
    void OnDisable() override {
        if (auto* target = GetComponent<DragAndDropItemTarget>())
            target->OnItemDropped.RemoveAll(this);
    }

private:
    void TakeChest(int) {
        GameObject& chest = *Ref(Chest);
        GameObject& from = *Ref(chest.Parent());
        // Both indices are needed from before the move, because moving one sibling shifts others.
        // With this slot at 3 and the other at 0, this one goes to 0, which pushes the other to 1,
        // and the saved 3 then puts it in its place.
        const int here = Owner().SiblingIndex();
        Owner().SetSiblingIndex(from.SiblingIndex());
        from.SetSiblingIndex(here);
        // The chest stays a child of its slot, which has just moved. Clearing the offset that the
        // drag left brings it back to its anchor there.
        RectTransform::Of(chest).SetAnchoredPosition(Vector2(0));
        ++Moves;
    }

    Ref<GameObject> Chest;
    /// For the journey to see.
    int Moves = 0;

    DESCRIBE(GalleryChestSlot, Component, Chest, Moves);
};

} // namespace

void RegisterKitGallery() {
    RegisterTypes<KitGallery, GalleryChestSlot>();
    RegisterDataSources<GalleryDataSource>();
}

} // namespace Stonefray
