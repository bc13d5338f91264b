#pragma once

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class Image;
class Sprite;

class CardBorderSettingsAsset : public Asset {
public:
    int LegendaryRarity = 3;
    /// By rarity.
    std::vector<Ref<Sprite>> RarityBorders;

    DESCRIBE(CardBorderSettingsAsset, Asset, LegendaryRarity, RarityBorders);
};

/// Frames a card by its rarity: with a sprite, or for a legendary one with an object of its own.
class CardBorderSetter : public Component {
public:
    void SetRarity(int rarity);

private:
    Ref<Image> StandardRarityBorder;
    Ref<GameObject> LegendaryBorder;
    Ref<CardBorderSettingsAsset> BorderSettings;

    DESCRIBE(CardBorderSetter, Component, StandardRarityBorder, LegendaryBorder, BorderSettings, SetRarity);
};

} // namespace Stonefray
