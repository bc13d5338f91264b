#pragma once

// Small widgets that tell what a chest holds, for the shop and the progression bars.

#include "engine/core/GameObject.h"
#include "frontend/chests/ChestSlots.h"

namespace Stonefray {

class Image;
class Label;
class MenuScreen;

/// Shows the chest popup for one chest, with its contents and no actions. Hidden while it has no chest.
class ChestDetailsButton : public Component {
public:
    void Awake() override { Owner().SetActive(m_chestId != 0); }

    int GetChestId() const { return m_chestId; }
    void SetChestId(int chestId);
    void UI_ShowPopup();

private:
    int m_chestId = 0;

    DESCRIBE(ChestDetailsButton, Component, m_chestId, SetChestId, UI_ShowPopup);
};

/// Setting a chest empties it; whoever shows it fills it.
class ChestDetailsContainer : public Component {
public:
    int GetChestId() const { return m_chestId; }
    void SetChestId(int chestId);

private:
    Ref<GameObject> ContentTemplate, ContentRoot;
    int m_chestId = 0;

    DESCRIBE(ChestDetailsContainer, Component, ContentTemplate, ContentRoot, m_chestId, SetChestId);
};

class ChestDetailsPopup : public Component {
public:
    void Show(int chestId);

private:
    Ref<ChestDetailsContainer> ChestDetails;
    Ref<MenuScreen> Popup;
    Ref<UIChestModel> ChestModel;

    DESCRIBE(ChestDetailsPopup, Component, ChestDetails, Popup, ChestModel, Show);
};

/// What the mana chest holds: its texts, as authored, are the formats.
class BrickChestInfoPopup : public Component {
public:
    void Awake() override;
    void OnEnable() override;

private:
    Ref<Label> CoinsText, GemsText;
    std::string m_baseCoinsText, m_baseGemsText;

    DESCRIBE(BrickChestInfoPopup, Component, CoinsText, GemsText);
};

/// A chest's picture as the shop describes it. It does nothing of its own.
class ChestIconComponent : public Component {
private:
    Ref<Image> m_TargetImage;
    std::vector<Ref<Image>> m_TargetImagesForAnim;
    UIChestModel::Variant m_Variant = UIChestModel::Variant::Front;
    int m_ChestId = 4000;

    DESCRIBE(ChestIconComponent, Component, m_TargetImage, m_TargetImagesForAnim, m_Variant, m_ChestId);
};

/// Marks a shop item as a chest's. It has no behaviour.
class ShopChestInfoItem : public Component {
    DESCRIBE(ShopChestInfoItem, Component);
};

} // namespace Stonefray
