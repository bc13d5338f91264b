#pragma once

#include "engine/core/Named.h"

#include <string>
#include <vector>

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

} // namespace Stonefray
