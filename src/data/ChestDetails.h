#pragma once

#include "data/tables/ChestContents.h"
#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace Stonefray {

class GameObject;
class Sprite;

/// How each chest looks. A chest that is not listed here does not exist for the screens.
class ChestAssetLinks : public Asset {
public:
    struct Item {
        /// One piece of the model: its templates for the menus and for the opening, and its colour.
        struct Element {
            Ref<GameObject> Mesh;
            Ref<GameObject> MeshFor3D;
            Color Material;
            DESCRIBE_RECORD(Element, Mesh, MeshFor3D, Material);
        };

        int m_Id = 0;
        /// For whoever edits the list; players see the name's term.
        std::string m_DisplayName;
        Ref<Sprite> m_RewardSprite;
        Element Lid;
        Element Body;
        DESCRIBE_RECORD(Item, m_Id, m_DisplayName, m_RewardSprite, Lid, Body);
    };

    std::vector<Item> m_Items;

    DESCRIBE(ChestAssetLinks, Asset, m_Items);
};

/// A chest's contents together with its looks.
class ChestDetails : public ChestContents {
public:
    ChestDetails(const ChestContents& contents, const ChestAssetLinks::Item& assets)
        : ChestContents(contents), m_Assets(assets) {}

    int Id() const { return m_Assets.m_Id; }
    std::string NameTerm() const { return "CHEST_" + std::to_string(Id()) + "_NAME"; }
    Ref<Sprite> RewardSprite() const { return m_Assets.m_RewardSprite; }
    const ChestAssetLinks::Item::Element& Lid() const { return m_Assets.Lid; }
    const ChestAssetLinks::Item::Element& Body() const { return m_Assets.Body; }

private:
    ChestAssetLinks::Item m_Assets;
};

} // namespace Stonefray
