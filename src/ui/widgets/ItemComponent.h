#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

/// Shows any item by its id, with the template that the item table names for it.
class ItemComponent : public Component {
public:
    /// Empty, with an error, for an unknown item.
    static std::string GetAssetPath(int itemId, bool isPreview);

    void Awake() override { OnDisable(); }
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override { Destroy(m_templateInstance); }

    /// The one that is shown, which a new id replaces in the next update. 0 is none.
    int ItemId() const { return m_itemId; }
    void SetItemId(int itemId) { m_pendingItemId = itemId; }

private:
    void Load();

    /// Its own object unless set.
    Ref<GameObject> TemplateRoot;
    /// Stands in for an item that is not there yet, or that could not be loaded.
    Ref<GameObject> LoadingObj;
    bool Preview = false;

    int m_itemId = 0;
    int m_pendingItemId = 0;
    Ref<GameObject> m_templateInstance;

    DESCRIBE(ItemComponent, Component, TemplateRoot, LoadingObj, Preview, SetItemId, ItemId);
};

/// An avatar in its border. An id that is not of the right type shows the default one.
class AvatarImage : public Component {
public:
    static constexpr int DefaultAvatarId = 2117;
    static constexpr int DefaultBorderId = 2146;

    void OnEnable() override;

    int AvatarId() const { return AvatarComponent ? AvatarComponent->ItemId() : 0; }
    void SetAvatarId(int itemId);
    int AvatarBorderId() const { return AvatarBorderComponent ? AvatarBorderComponent->ItemId() : 0; }
    void SetAvatarBorderId(int itemId);

private:
    Ref<ItemComponent> AvatarComponent, AvatarBorderComponent;
    /// Deprecated: bind the ids instead.
    bool m_IsLocalPlayerAvatarImage = false;
    /// The last ids passed on, to inspect.
    int DebugAvatarId = 0, DebugFrameId = 0;

    DESCRIBE(AvatarImage, Component, AvatarComponent, AvatarBorderComponent, m_IsLocalPlayerAvatarImage, DebugAvatarId,
             DebugFrameId, SetAvatarId, AvatarId, SetAvatarBorderId, AvatarBorderId);
};

} // namespace Stonefray
