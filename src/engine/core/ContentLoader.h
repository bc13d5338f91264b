#pragma once

#include "engine/core/ContentNode.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace Stonefray {

class Component;
class GameObject;

/// Turns YAML into objects; docs/content.md describes the format. A mistake is logged with its file and line, and
/// loading goes on with the next entry.
class ContentLoader {
public:
    /// What a reference may point at.
    struct Wanted {
        const std::type_info& type;
        bool (*accepts)(const Object& candidate);

        template <class T>
        static Wanted Of() {
            return {typeid(T), &IsInstance<T, Object>};
        }
    };

    /// References are looked for from `owner` outward. Without one they can only name resources.
    explicit ContentLoader(GameObject* owner = nullptr) : m_Owner(owner) {}

    /// The scene object whose component is being read, if any.
    GameObject* Owner() const { return m_Owner; }

    /// Builds a whole tree under `root`, then reads its components' settings.
    static void LoadTree(GameObject& root, const ContentNode& document);
    /// Makes the asset that a node describes, but does not read it yet. Its `type` may be left out if `wanted` names a
    /// concrete one. None for a type passed over.
    static std::unique_ptr<Object> CreateAsset(const ContentNode& node, const Wanted& wanted);
    void ReadAsset(Object& asset, const ContentNode& node);

    /// Reads a map of settings into an Object or a record, or a bare value into its main field.
    void ReadFields(const TypeInfo& type, void* target, const ContentNode& node);
    /// A scene object, a component, a template or an asset. None for null.
    Object* Resolve(const ContentNode& node, const Wanted& wanted);
    /// The object that a path names, looked for from the owner outward.
    GameObject& FindObject(std::string_view path, const ContentNode& source) const;
    /// The nearest component of the named type, or that on the object at `path` if there is one.
    Object& FindComponent(std::string_view path, std::string_view typeName, const ContentNode& source) const;

    /// Everything that has been loaded, for the lint.
    static const std::vector<Ref<Object>>& LoadedObjects();

    /// For this thread's engine, in a process that knows only some of the game's types (the server, which runs the
    /// simulation alone): components and assets of the others, and references to them, are passed over in silence.
    /// The game, whose lint knows every type, reports each unknown name as a mistake.
    static void PassOverUnknownTypes(bool passOver);
    static bool PassesOverUnknownTypes();
    /// For this thread's engine: whether a number outside the range that its field allows, or a list whose entries
    /// lack their titles, is reported as a mistake. Only the lint checks them; the game loads such content as given.
    static void CheckEditorAttributes(bool check);
    static bool ChecksEditorAttributes();

private:
    class TreeBuilder;

    static void NoteLoaded(Object& object, const ContentNode& source);
    void ReadField(const TypeInfo& type, void* target, const ContentNode& entry);

    GameObject* m_Owner;
};

} // namespace Stonefray
