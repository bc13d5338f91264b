/*
 * Finds a resource by path and wanted type, creating it on the first request and answering later
 * ones from a cache. Find picks one of three routes: a loader registered for the type, a document
 * that describes an asset, or a document read as a tree of game objects. A cache entry is made
 * before the work starts and stays when nothing comes of it, so a failed load is not tried again.
 */
#include "engine/core/Resources.h"

#include "engine/core/Content.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/GameObject.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace Stonefray {
namespace {

// The maps hold weak handles and keep nothing alive: `assets` owns the assets, and `templates` is
// the parent under which trees are created.
struct Store {
    std::unique_ptr<GameObject> templates = GameObject::MakeContainer(false);
    std::vector<std::unique_ptr<Object>> assets;
    std::unordered_map<const ContentNode*, Ref<Object>> byDocument;
    std::map<std::pair<std::type_index, std::string>, Ref<Object>> byLoader;
};

auto& Loaders() {
    // Made on first call, so a loader can be registered during static initialisation in whatever
    // order that runs.
    static std::unordered_map<std::type_index, std::function<std::unique_ptr<Asset>(std::string_view)>> loaders;
    return loaders;
}

/// An asset's file has a `type`, or inherits from one that has.
bool DescribesAsset(const ContentNode* document) {
    // The limit ends a cycle: if A inherits B and B inherits A without a `type`, the walk stops
    // after 32 documents and answers false.
    for (int depth = 0; document && depth < 32; ++depth) {
        if (document->Find("type"))
            return true;
        const ContentNode* base = document->Find("inherits");
        document = base && base->IsScalar() ? Content::FindDocument(Resources::Folder, base->Text()) : nullptr;
    }
    return false;
}

} // namespace

Object* Resources::Find(std::string_view path, const ContentLoader::Wanted& wanted) {
    // A registered loader has the final say; the content is not searched even if it finds nothing.
    if (HasLoader(wanted.type))
        return FindWithLoader(path, wanted.type);

    const ContentNode* document = Content::FindDocument(Folder, path);
    if (!document)
        return nullptr;
    if (DescribesAsset(document)) {
        Object* asset = FindAsset(path, *document);
        return asset && wanted.accepts(*asset) ? asset : nullptr;
    }
    GameObject* root = FindTree(Folder, path);
    if (!root || wanted.accepts(*root))
        return root;
    // Only the root's own components are tried, and the first that fits wins; child objects are
    // not searched.
    for (const auto& component : root->Components())
        if (wanted.accepts(*component))
            return component.get();
    return nullptr;
}

GameObject* Resources::FindTree(std::string_view folder, std::string_view path) {
    const ContentNode* document = Content::FindDocument(folder, path);
    if (!document)
        return nullptr;
    Store& store = EngineLocal<Store>();
    const auto [entry, isNew] = store.byDocument.try_emplace(document);
    Ref<Object>& root = entry->second;
    if (isNew) {
        // Remembered before it is read, so that two templates may refer to each other.
        GameObject* created = GameObject::Create(std::string(path.substr(path.rfind('/') + 1)), store.templates.get());
        root = created;
        ContentLoader::LoadTree(*created, *document);
    }
    return static_cast<GameObject*>(root.Get());
}

Object* Resources::FindAsset(std::string_view path, const ContentNode& document) {
    const auto [entry, isNew] = EngineLocal<Store>().byDocument.try_emplace(&document);
    // Reading may load further resources and add entries, but a rehash of an unordered_map leaves
    // references to its elements valid.
    Ref<Object>& cached = entry->second;
    if (isNew)
        Guarded([&] {
            std::unique_ptr<Object> created = ContentLoader::CreateAsset(document, ContentLoader::Wanted::Of<Asset>());
            if (!created)
                return;
            auto& asset = static_cast<Asset&>(Keep(std::move(created)));
            // Cached before ReadAsset, so a document that leads back to itself finds this asset.
            cached = &asset;
            asset.m_ResourcePath = path;
            ContentLoader().ReadAsset(asset, document);
        });
    return cached;
}

Object* Resources::FindWithLoader(std::string_view path, const std::type_info& type) {
    // The type is part of the key, so one path can give a different asset for each type.
    const auto [entry, isNew] = EngineLocal<Store>().byLoader.try_emplace({type, std::string(path)});
    Ref<Object>& cached = entry->second;
    if (isNew)
        Guarded([&] {
            if (std::unique_ptr<Asset> asset = Loaders().at(type)(path)) {
                asset->m_ResourcePath = path;
                cached = &Keep(std::move(asset));
            }
        });
    return cached;
}

bool Resources::HasLoader(const std::type_info& type) {
    return Loaders().contains(type);
}

Object& Resources::Keep(std::unique_ptr<Object> asset) {
    // The reference is to the object, not to the vector's element, so it stays valid as the vector
    // grows.
    return *EngineLocal<Store>().assets.emplace_back(std::move(asset));
}

void Resources::RegisterLoader(const std::type_info& type,
                               std::function<std::unique_ptr<Asset>(std::string_view)> loader) {
    // Replaces an earlier loader for the type, but assets already cached from that one stay.
    Loaders()[type] = std::move(loader);
}

void Resources::ReportMissing(std::string_view path) {
    Log::Error("There is no resource '{}' of the right type", path);
}

} // namespace Stonefray
