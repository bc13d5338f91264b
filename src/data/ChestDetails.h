/*
 * Joins a chest's contents with its artwork in one value that owns its copy of the list entry, so
 * later edits to the list do not reach it.
 */
#pragma once

#include "data/ChestAssetLinks.h"
#include "data/tables/ChestContents.h"
#include "engine/core/Named.h"

namespace Stonefray {

class Model;
class Sprite;

/// A chest's contents together with its looks.
class ChestDetails : public ChestContents {
public:
    ChestDetails(const ChestContents& contents, const ChestAssetLinks::Item& assets)
        : ChestContents(contents), m_Assets(assets) {}

    // Comes from the looks and not from the contents, so the constructor must be given two halves
    // of the same chest.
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
