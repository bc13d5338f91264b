#pragma once

// Two ways to choose a card's skin. The choice stays on the device.

#include "engine/core/GameObject.h"

namespace Stonefray {

class Button;
class CardBorderSetter;
class CardInfoPopup;
class Carousel;
class Image;

class SkinPreview : public Component {
public:
    void Init(int cardId, int skinId);
    void SetBorder(int skinId);

private:
    Ref<Image> CardArtImage;
    Ref<GameObject> LockedGraphic;
    Ref<CardBorderSetter> BorderSetter;

    DESCRIBE(SkinPreview, Component, CardArtImage, LockedGraphic, BorderSetter);
};

/// A carousel of all of a card's skins, of which an owned one can be saved.
class CardSkinPopup : public Component {
public:
    void Update() override;

    void Init(int cardId);
    bool HasSkin(int index) const;
    void UI_OK();

private:
    void Select(int index);

    Ref<SkinPreview> SkinTemplate;
    Ref<Carousel> SkinCarousel;
    Ref<Button> SaveButton;

    int m_currentSelection = 0;
    int m_currentCard = 0;
    std::vector<int> m_cardSkins;

    DESCRIBE(CardSkinPopup, Component, SkinTemplate, SkinCarousel, SaveButton, UI_OK);
};

/// Steps through the skins of the card in the info popup, equipping each.
class CardSkinSelector : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    int AvailableSkinCount() const { return static_cast<int>(m_availableSkins.size()); }
    void NextSkin() { SetSkin(m_currentSkinIndex + 1); }
    void PreviousSkin() { SetSkin(m_currentSkinIndex + AvailableSkinCount() - 1); }
    /// Wraps round.
    void SetSkin(int index);

private:
    Ref<CardInfoPopup> Popup;
    /// Shown if there is a choice.
    std::vector<Ref<GameObject>> EnableThese;

    int m_currentCard = 0;
    int m_currentSkin = 0;
    int m_initialSkin = 0;
    int m_currentSkinIndex = 0;
    std::vector<int> m_availableSkins;

    DESCRIBE(CardSkinSelector, Component, Popup, EnableThese, NextSkin, PreviousSkin, SetSkin);
};

} // namespace Stonefray
