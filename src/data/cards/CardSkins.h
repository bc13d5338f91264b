#pragma once

// A card's other looks. Skin 0 is every card's default, and is never listed.

#include "engine/core/Asset.h"
#include "engine/core/Named.h"

#include <vector>

namespace Stonefray {

class GameObject;
class Sprite;

/// The resource "Cards/<card>/Skins/<skin>".
class CardSkinAsset : public Asset {
public:
    Ref<GameObject> GameTemplate;
    Named<Sprite> CardImage;

    /// Falls back to the skin named "default", which may be missing too.
    static CardSkinAsset* LoadCardSkin(int cardId, int skinId);

    DESCRIBE(CardSkinAsset, Asset, GameTemplate, CardImage);
};

class CardSkinConfig : public Asset {
public:
    struct SkinMap {
        int CardId = 0;
        std::vector<int> Skins;

        std::vector<int> WithDefault() const;
        DESCRIBE_RECORD(SkinMap, CardId, Skins);
    };

    std::vector<SkinMap> Skins;

    /// Starts with the default.
    std::vector<int> GetSkinsForCard(int cardId) const;

    DESCRIBE(CardSkinConfig, Asset, Skins);
};

} // namespace Stonefray
