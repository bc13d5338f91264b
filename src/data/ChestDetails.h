#pragma once

#include "data/tables/ChestContents.h"
#include "engine/core/Named.h"

namespace Stonefray {

class Model;
class Sprite;

/// How each chest looks. A chest that is not listed here does not exist for the screens.
class ChestAssetLinks : public Asset {
public:
    struct Item {
        /// One piece of the model: as the menus show it, and as the opening does.
        struct Element {
            Named<Model> Mesh;
            Named<Model> MeshFor3D;
            DESCRIBE_RECORD(Element, Mesh, MeshFor3D);
        };

        int m_Id = 0;
        /// For whoever edits the list; players see the name's term.
        std::string m_DisplayName;
        /// Unless this is set, the picture is the sprite "Chests/<id>".
        Named<Sprite> m_RewardSprite;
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
    Named<Sprite> RewardSprite() const;
    Named<Model> LidMesh() const { return m_Assets.Lid.Mesh; }
    Named<Model> BodyMesh() const { return m_Assets.Body.Mesh; }
    Named<Model> LidMesh3D() const { return m_Assets.Lid.MeshFor3D; }
    Named<Model> BodyMesh3D() const { return m_Assets.Body.MeshFor3D; }

private:
    ChestAssetLinks::Item m_Assets;
};

} // namespace Stonefray
