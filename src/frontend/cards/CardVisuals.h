#pragma once

#include "data/cards/Deck.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class BasicButton;
class CardBorderSetter;
class Graphic;
class Image;
class Label;
class Sprite;
class StonefrayUser;

namespace CardUtils {
/// The picture of the skin that the player has equipped, or else the card's own. None for an unknown card.
Sprite* CardPreviewSprite(int cardId);
/// The player's cards that the items upgrade, as the item rows list them: each once, in the order first listed.
std::vector<int> GetCardsAffectedByItems(const StonefrayUser& user, const std::vector<int>& itemIds);
} // namespace CardUtils

/// A card's bars of gem colours. No card has such colours so far, so they are always hidden.
class CardGemColourSetter : public Component {
public:
    struct GemColourTexture {
        std::string colourName;
        Ref<Sprite> colourTexture;
        DESCRIBE_RECORD(GemColourTexture, colourName, colourTexture);
    };

    /// From the list of the first setter that was used.
    static Sprite* GetSprite(std::string_view colourName);
    void SetColours(const Deck::Card& card);

private:
    std::vector<GemColourTexture> Textures;
    std::vector<Ref<Image>> ColourBars;

    DESCRIBE(CardGemColourSetter, Component, Textures, ColourBars);
};

/// Draws a card anywhere in the front end, and keeps up with the player's inventory, coins and skins.
class CardVisuals : public Component {
public:
    static constexpr int ShowAtLocalPlayersLevel = -1;

    /// With the card's id.
    Event<int> OnClicked;
    bool ShowInfoPopupOnClicked = false;

    void OnEnable() override;
    void OnDisable() override;

    void Populate(int cardId, int showAtLevel);
    void Populate(const Deck::Card& card, int showAtLevel) {
        Populate(card.Details() ? card.CardId() : 0, showAtLevel);
    }
    void RefreshUI();
    void OnLanguageChanged() { RefreshUI(); }
    void UI_OnClicked();

    int CardId() const { return m_CardId; }
    void SetCardId(int cardId) { Populate(cardId, m_ShowAtLevel); }
    void SetShowAtLevel(int level) { Populate(m_CardId, level); }
    Sprite* CardImageSprite() const { return CardUtils::CardPreviewSprite(m_CardId); }
    bool CanAffordUpgrade() const { return m_CanAffordUpgrade; }
    void SetCanAffordUpgrade(bool canAfford) { m_CanAffordUpgrade = canAfford; }
    bool ShowCanAffordUpgrade() const { return m_ShowCanAffordUpgrade; }
    void SetShowCanAffordUpgrade(bool show);
    bool ShowUnlocksInArenaText() const { return m_ShowUnlocksInArena; }
    void SetShowUnlocksInArenaText(bool show);
    bool UseDisplayInventory() const { return m_UseDisplayInventory; }
    void SetUseDisplayInventory(bool use);
    bool EnableInput() const;
    void SetEnableInput(bool enable);

private:
    void OnProfileChanged(StonefrayUser&);
    void Clear();
    void ShowLevel(const CardDetails& card, int level);
    void ShowLook(const CardDetails& card, bool isOwned);

    Ref<Label> m_CardLevelText;
    /// Its parent is hidden for a card that costs nothing.
    Ref<Label> m_CardManaCostText;
    std::vector<Ref<Image>> CardImages;
    Ref<CardBorderSetter> m_BorderSetter;
    Ref<CardGemColourSetter> m_GemColourSetter;
    Ref<Label> m_UnlockText;
    /// It and the graphics beneath it are grey while the card is not owned.
    Ref<Graphic> m_IconMaterialOwner;
    std::vector<Ref<GameObject>> m_EnableIfCanUpgrade;
    std::vector<Ref<GameObject>> EnableIfOwned;
    Ref<Graphic> m_InputObject;
    int m_CardId = 0;
    int m_ShowAtLevel = ShowAtLocalPlayersLevel;
    bool m_ShowCanAffordUpgrade = false;
    /// A locked card then says how it is unlocked.
    bool m_ShowUnlocksInArena = false;
    /// Leaves out the rewards that have yet to be played.
    bool m_UseDisplayInventory = false;

    bool m_CanAffordUpgrade = false;

    DESCRIBE(CardVisuals, Component, m_CardLevelText, m_CardManaCostText, CardImages, m_BorderSetter, m_GemColourSetter,
             m_UnlockText, m_IconMaterialOwner, m_EnableIfCanUpgrade, EnableIfOwned, m_InputObject,
             ShowInfoPopupOnClicked, m_CardId, m_ShowAtLevel, m_ShowCanAffordUpgrade, m_ShowUnlocksInArena,
             m_UseDisplayInventory, SetCardId, SetShowAtLevel, UI_OnClicked);
};

/// Badges two buttons with how many cards of their kind can be upgraded now. One button may stand for both.
class CardTabNotificationSetter : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateNotification(StonefrayUser& user);

private:
    Ref<BasicButton> TroopsButton, BricksButton;

    DESCRIBE(CardTabNotificationSetter, Component, TroopsButton, BricksButton);
};

/// Shows the one object that stands for a card's rarity or type.
class EnableByCardDetails : public Component {
public:
    enum class Mode { Rarity, Type };
    DESCRIBE_NESTED_ENUM(Mode, Rarity, Type);

    void Awake() override { RefreshUI(); }

    int CardId() const { return m_CardId; }
    void SetCardId(int cardId);
    void RefreshUI();

private:
    int m_CardId = 0;
    Mode m_Mode = Mode::Rarity;
    std::vector<Ref<GameObject>> m_RarityObjects, m_TypeObjects;

    DESCRIBE(EnableByCardDetails, Component, m_CardId, m_Mode, m_RarityObjects, m_TypeObjects, SetCardId);
};

} // namespace Stonefray
