#pragma once

#include "engine/core/Asset.h"
#include "engine/core/ContentLoader.h"

#include <functional>

namespace Stonefray {

/// Templates and assets by path. Each is loaded on first use and lives as long as the engine.
class Resources {
public:
    static constexpr std::string_view Folder = "resources";

    /// T is an asset's type, GameObject for a template, or a component on a template's root. None if there is no such
    /// thing.
    template <class T>
    static T* Find(std::string_view path) {
        return dynamic_cast<T*>(Find(path, ContentLoader::Wanted::Of<T>()));
    }
    /// Like Find, but logs an error if there is no such thing.
    template <class T>
    static T* Load(std::string_view path) {
        T* resource = Find<T>(path);
        if (!resource)
            ReportMissing(path);
        return resource;
    }
    static Object* Find(std::string_view path, const ContentLoader::Wanted& wanted);

    /// Lets a type that is not written in YAML, such as a sprite, come from its own kind of file. The loader answers
    /// none for a path that it does not know, and throws for a damaged file.
    template <std::derived_from<Asset> T>
    static void RegisterLoader(std::function<std::unique_ptr<Asset>(std::string_view path)> loader) {
        RegisterLoader(typeid(T), std::move(loader));
    }
    static bool HasLoader(const std::type_info& type);

    /// Gives an asset made in code the engine's lifetime.
    static Object& Keep(std::unique_ptr<Object> asset);
    /// The dormant tree that a YAML file describes; none if there is no such file.
    static GameObject* FindTree(std::string_view folder, std::string_view path);

private:
    static void RegisterLoader(const std::type_info& type,
                               std::function<std::unique_ptr<Asset>(std::string_view)> loader);
    static Object* FindWithLoader(std::string_view path, const std::type_info& type);
    static Object* FindAsset(std::string_view path, const ContentNode& document);
    static void ReportMissing(std::string_view path);
};

} // namespace Stonefray
