#pragma once

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class Image;
class Sprite;

class CardBorderSettingsAsset : public Asset {
public:
    int LegendaryRarity = 3;
    /// Both by rarity.
    std::vector<Ref<Sprite>> RarityBorders, RarityBackings;

    DESCRIBE(CardBorderSettingsAsset, Asset, LegendaryRarity, RarityBorders, RarityBackings);
};

/// Frames a card in the colours of its rarity. A legendary card has a border of its own.
class CardBorderSetter : public Component {
public:
    void SetRarity(int rarity);

private:
    Ref<Image> StandardRarityBorder;
    Ref<GameObject> LegendaryBorder;
    /// Optional: what lies behind the picture.
    Ref<Image> Backing;
    Ref<CardBorderSettingsAsset> BorderSettings;

    DESCRIBE(CardBorderSetter, Component, StandardRarityBorder, LegendaryBorder, Backing, BorderSettings, SetRarity);
};

} // namespace Stonefray
