/*
 * Turns item ids into instantiated templates. A requested id waits until the item table is loaded;
 * then Update removes the old visual, looks up the path and creates the new one. AvatarImage sits
 * on top, checking the type of an id before handing it to one of two such components.
 */
#include "ui/widgets/ItemComponent.h"

#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/tables/ItemTable.h"
#include "engine/core/Resources.h"
#include "foundation/SceneObjects.h"

namespace Stonefray {
namespace {

// Returns the fallback both for an unknown item and for one of another type: a border id given as
// an avatar yields 2117.
int OfTypeOr(int itemId, std::string_view type, int fallback) {
    const ItemRow* item = GlobalConfig::Instance()->GetItemDetails(itemId);
    return item && item->type == type ? itemId : fallback;
}

} // namespace

std::string ItemComponent::GetAssetPath(int itemId, bool isPreview) {
    const ItemRow* item = GlobalConfig::Instance()->GetItemDetails(itemId);
    if (!item) {
        Log::Error("Unknown itemId: {}", itemId);
        return {};
    }
    // An item without a preview prefab falls back to its normal one.
    return isPreview && !item->asset.preview_prefab.empty() ? item->asset.preview_prefab : item->asset.prefab;
}

void ItemComponent::Update() {
    // A view may be bound before the login has brought the item table.
    if (m_itemId != m_pendingItemId && GlobalConfig::Instance()->IsLoaded()) {
        SafeDestroy(m_templateInstance);
        // Recorded before loading, so an id that fails is tried once and not again in every frame.
        m_itemId = m_pendingItemId;
        if (m_itemId != 0)
            Load();
    }
    // For a nonzero id whose load failed, the loading object stays visible; id 0 shows neither.
    ActivateSceneObject(LoadingObj, !m_templateInstance && m_itemId != 0);
}

void ItemComponent::OnDisable() {
    DeactivateSceneObject(LoadingObj);
}

void ItemComponent::Load() {
    const std::string path = GetAssetPath(m_itemId, Preview);
    const GameObject* visual = path.empty() ? nullptr : Resources::Find<GameObject>(path);
    // An unknown item arrives here with an empty path, so it is logged twice: by GetAssetPath and
    // here.
    if (!visual)
        return Log::Error("Failed to load Item{}: {} at path: {} with exception '{}'", Preview ? "Preview" : "",
                          m_itemId, path, "no such template");
    m_templateInstance = Instantiate(visual, TemplateRoot ? TemplateRoot.Get() : &Owner());
}

void AvatarImage::OnEnable() {
    if (m_IsLocalPlayerAvatarImage)
        IsDeprecated(*this);
}

void AvatarImage::SetAvatarId(int itemId) {
    if (!AvatarComponent)
        return;
    // Keeps the id that was passed on, which may be the default and not the one requested.
    DebugAvatarId = OfTypeOr(itemId, Identifiers::ItemType_Avatar, DefaultAvatarId);
    AvatarComponent->SetItemId(DebugAvatarId);
}

void AvatarImage::SetAvatarBorderId(int itemId) {
    if (!AvatarBorderComponent)
        return;
    DebugFrameId = OfTypeOr(itemId, Identifiers::ItemType_AvatarBorder, DefaultBorderId);
    AvatarBorderComponent->SetItemId(DebugFrameId);
}

} // namespace Stonefray
