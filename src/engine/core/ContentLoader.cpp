/*
 * Turns parsed content into objects, components and assets. LoadTree first builds the whole tree
 * from a document and those it inherits from, noting which nodes set up each component, and then
 * reads the settings from those nodes, resolving references as it meets them. Assets take a
 * shorter path: CreateAsset picks the type and ReadAsset fills in the fields. Mistakes are thrown
 * by Fail and caught by Reporting around a small step, so that one bad entry is logged and its
 * neighbours still load.
 */
#include "engine/core/ContentLoader.h"

#include "engine/core/Codec.h"
#include "engine/core/Content.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/FieldAttributes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"

#include <deque>
#include <unordered_map>

namespace Stonefray {
namespace {

/// Deeper than this, a file must be inheriting from itself.
constexpr int MaxInheritanceDepth = 32;

// EngineLocal finds its value by type alone, so each switch needs a struct of its own.
struct PassingOver {
    bool unknownTypes = false;
};

struct CheckingEditorAttributes {
    bool check = false;
};

// A deque, unlike a vector, leaves its elements where they are when one is added at the end, so
// references from WithArguments hold.
struct Loaded {
    std::vector<Ref<Object>> objects;
    /// Objects point at the nodes they came from, so documents with their parameters filled in are kept.
    std::deque<ContentNode> substituted;
};

/// Logs a mistake instead of passing it on.
void Reporting(const ContentNode& node, auto step) {
    // The rest of the step is dropped at the first mistake, so a step should be no larger than
    // what may be lost together. Only the second kind of error has the node's location added here.
    try {
        step();
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    } catch (const std::exception& error) {
        Log::Error("{}: {}", node.Location(), error.what());
    }
}

// m_Speed gives Speed. The result is a view into the name and must not outlive it.
std::string_view WithoutPrefix(std::string_view name) {
    return name.starts_with("m_") ? name.substr(2) : name;
}

/// Every entry of the list gives its title, and no two the same, so that each can be told apart by its name.
void RequireTitles(const ContentNode& list, std::string_view varName) {
    std::vector<std::string> titles;
    for (const ContentNode& item : list.Items()) {
        if (!item.IsMap())
            continue;
        const auto names = [&](const ContentNode& entry) { return NamesMatch(WithoutPrefix(entry.Key()), varName); };
        const auto title = std::ranges::find_if(item.Entries(), names);
        if (title == item.Entries().end()) {
            // A base may give it.
            if (!item.Find("inherits"))
                item.Fail(fmt::format("an entry of {} needs its {}", list.Key(), WithoutPrefix(varName)));
            continue;
        }
        // Only plain text can be compared, so a title of another form is passed over.
        if (!title->IsScalar())
            continue;
        if (std::ranges::count(titles, title->Text()) != 0)
            title->Fail(fmt::format("a second entry of {} is titled '{}'", list.Key(), title->Text()));
        titles.push_back(title->Text());
    }
}

/// A setting that content writes through its property goes through the setter, whatever it was given.
void WriteThroughProperty(const TypeInfo& type, const Field& field, void* target, const ContentNode& entry) {
    // The caller has made sure that the field has this attribute. A plain struct has no properties
    // to look up, so its field keeps the value as read.
    const ExposePropertyAttribute& exposed = *field.attributes->exposeProperty;
    if (!type.isObject)
        return;
    const std::optional<Property> property = type.FindProperty(exposed.name);
    if (!property || !property->CanWrite() || !field.get)
        entry.Fail(fmt::format("{} is written through the property {}, which {} cannot write", field.name, exposed.name,
                               type.Name()));
    // ReadField has already stored the value in the field; this takes it from there and hands it
    // to the setter.
    property->Set(*static_cast<Object*>(target), field.get(field.address(target)));
}

/// What a designer may give the field, as an editor would hold them to it: the ends of its range and the titles of
/// its list's entries. The game takes whatever content gives.
void HoldToEditorAttributes(const Field& field, void* target, const ContentNode& entry) {
    const FieldAttributes& attributes = *field.attributes;
    if (attributes.arrayElementTitle && entry.IsList())
        RequireTitles(entry, WithoutPrefix(attributes.arrayElementTitle->VarName));
    // Both ends belong to the range. A field of several numbers has each of them checked, and the
    // first one outside is reported.
    if (attributes.range && field.numbers)
        for (const double number : field.numbers(field.address(target)))
            if (number < attributes.range->min || number > attributes.range->max)
                entry.Fail(fmt::format("{} is outside {} to {}, the range of {}", number, attributes.range->min,
                                       attributes.range->max, WithoutPrefix(field.name)));
}

// A document with neither parameters nor arguments is returned as it is. Otherwise a filled-in
// copy is added to the kept ones, a new one for each call, and the reference to it stays good
// after the return.
const ContentNode& WithArguments(const ContentNode& document, const ContentNode* arguments) {
    static const ContentNode noParameters;
    const ContentNode* parameters = document.Find("params");
    if (!parameters && !arguments)
        return document;
    return EngineLocal<Loaded>().substituted.emplace_back(
        document.Substituted(parameters ? *parameters : noParameters, arguments));
}

/// The document that a node inherits from, if any.
const ContentNode* BaseOf(const ContentNode& node, int depth) {
    // The check on depth is what ends a circle of files, which would otherwise be followed for
    // ever. Callers must therefore pass a depth that grows with each step. Null ends the chain
    // like a missing key.
    const ContentNode* path = node.Find("inherits");
    if (!path || path->IsNull())
        return nullptr;
    if (depth > MaxInheritanceDepth)
        path->Fail("inherits from itself");
    const ContentNode* base = Content::FindDocument(Resources::Folder, path->Text());
    if (!base)
        path->Fail(fmt::format("there is no resource '{}'", path->Text()));
    return &WithArguments(*base, node.Find("with"));
}

// These keys steer how documents are joined; ReadAsset and Apply must skip them or they would be
// taken for settings or components.
bool IsInheritanceKey(std::string_view key) {
    return key == "inherits" || key == "with" || key == "params" || key == "fragment";
}

/// A node after those it inherits from.
std::vector<const ContentNode*> Lineage(const ContentNode& node) {
    // Each base goes in front of what it was found from: if C inherits from B and B from A, the
    // list grows from C to B, C to A, B, C. Reading it in order lets the nearer document win.
    std::vector<const ContentNode*> lineage{&WithArguments(node, nullptr)};
    while (const ContentNode* base = BaseOf(*lineage.front(), static_cast<int>(lineage.size())))
        lineage.insert(lineage.begin(), base);
    return lineage;
}

// Splits at the first separator: Panel/Icon/Glow gives Panel and Icon/Glow. Without a separator
// the second part is empty. Both are views into the text.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? "" : text.substr(at + 1)};
}

/// Offers objects to `pick`, nearest first: the start and what is below it, level by level, then the same for each
/// ancestor.
template <class Pick>
auto SearchOutward(GameObject& start, Pick pick) -> decltype(pick(start)) {
    // The branch that the last round covered, which the next one leaves out so that no object is
    // offered twice.
    const GameObject* searched = nullptr;
    for (GameObject* scope = &start; scope; searched = scope, scope = scope->Parent()) {
        std::vector<GameObject*> queue{scope};
        // Goes by index because the queue grows during the loop, which would invalidate iterators.
        // Adding children at the end is what makes the search go level by level.
        for (size_t i = 0; i < queue.size(); ++i) {
            if (auto* found = pick(*queue[i]))
                return found;
            for (const auto& child : queue[i]->Children())
                if (child.get() != searched)
                    queue.push_back(child.get());
        }
    }
    return nullptr;
}

// The object itself is asked before its components, so a search that accepts game objects gets the
// object.
Object* FirstOn(GameObject& object, auto accepts) {
    if (accepts(object))
        return &object;
    for (const auto& component : object.Components())
        if (accepts(*component))
            return component.get();
    return nullptr;
}

/// An object's own ancestors count as nearer than anything beside it.
Object* Nearest(GameObject& start, auto accepts) {
    // The first pass climbs through the ancestors alone. Only if none of them fits does the second
    // look at children and siblings.
    for (GameObject* object = &start; object; object = object->Parent())
        if (Object* found = FirstOn(*object, accepts))
            return found;
    return SearchOutward(start, [&](GameObject& object) { return FirstOn(object, accepts); });
}

// Serves error messages, and so has words for a type without a description.
std::string_view NameOf(const ContentLoader::Wanted& wanted) {
    const TypeInfo* type = TypeInfo::Find(wanted.type);
    return type ? type->Name() : "component of the right type";
}

} // namespace

/// Builds all objects and components first and reads settings afterwards, so that references may point forward.
class ContentLoader::TreeBuilder {
public:
    // The base is applied first, so this node's entries find its children and components in place
    // and can change or remove them. If the base cannot be found, the error leaves through the
    // caller, and none of this node's own entries are applied. Each entry is otherwise a step of
    // its own.
    void Apply(GameObject& object, const ContentNode& node, int depth) {
        if (const ContentNode* base = BaseOf(node, depth))
            Apply(object, *base, depth + 1);
        object.m_ContentSource = &node;
        for (const ContentNode& entry : node.Entries())
            Reporting(entry, [&] {
                if (entry.Key().starts_with('/'))
                    ApplyChild(object, entry, depth);
                else if (!IsInheritanceKey(entry.Key()) && !ApplyAttribute(object, entry))
                    ApplyComponent(object, entry);
            });
    }

    // Must wait until Apply has finished with the whole tree. A component needs at least one layer
    // here, so the root must not bring components that ApplyComponent did not attach.
    void ReadSettings(GameObject& object) {
        for (const auto& component : object.Components()) {
            const std::vector<const ContentNode*>& layers = m_Layers[component->InstanceId()];
            NoteLoaded(*component, *layers.back());
            for (size_t i = 0; i < layers.size(); ++i)
                Reporting(*layers[i], [&] { ReadLayer(*component, *layers[i], std::span(layers).subspan(i + 1)); });
        }
        for (const auto& child : object.Children())
            ReadSettings(*child);
    }

private:
    static bool ApplyAttribute(GameObject& object, const ContentNode& entry) {
        // A loader without an owner will do, since these values are numbers and hold no references
        // to scene objects.
        ContentLoader loader;
        const std::string& key = entry.Key();
        if (key == "active")
            object.SetActive(entry.Bool());
        else if (key == "tag")
            object.SetTag(entry.Text());
        else if (key == "layer")
            object.SetLayer(LayerNamed(entry.Text()));
        else if (key == "position")
            object.SetLocalPosition(ParseValue<Vector3>(entry, loader));
        else if (key == "rotation")
            object.SetLocalEuler(ParseValue<Vector3>(entry, loader));
        else if (key == "scale")
            object.SetLocalScale(ParseValue<Vector3>(entry, loader));
        else if (key == "before")
            MoveBefore(object, entry);
        else
            return false;
        // True means that the key was used up. On false, Apply takes the key for a component's
        // type, so a component cannot share a name with one of these attributes.
        return true;
    }

    static void MoveBefore(GameObject& object, const ContentNode& entry) {
        const GameObject* sibling = object.Parent() ? object.Parent()->Find(entry.Text()) : nullptr;
        if (!sibling)
            entry.Fail(fmt::format("there is no sibling '{}'", entry.Text()));
        // The smaller index means that an object only ever moves forward: from 4, before a sibling
        // at 1, it goes to 1; from 0, before a sibling at 3, it stays at 0.
        object.SetSiblingIndex(std::min(sibling->SiblingIndex(), object.SiblingIndex()));
    }

    void ApplyChild(GameObject& object, const ContentNode& entry, int depth) {
        // For /Panel/Icon the last slash is at 6, so the name is Icon and the parent is looked up
        // as Panel. For /Panel it is at 0 and the parent is this object. The parent must already
        // exist, from a base or an earlier entry.
        const size_t slash = entry.Key().rfind('/');
        const std::string name = entry.Key().substr(slash + 1);
        GameObject* parent = slash == 0 ? &object : object.Find(entry.Key().substr(1, slash - 1));
        if (!parent)
            entry.Fail(fmt::format("there is no object '{}'", entry.Key().substr(0, slash)));
        // A child that is already there is changed, not made twice; this is how an override
        // reaches into what it inherits.
        GameObject* child = parent->Find(name);
        if (!entry.Is("remove"))
            Apply(child ? *child : *GameObject::Create(name, parent), entry, depth);
        else if (child)
            DestroyImmediate(child);
        else
            entry.Fail(fmt::format("there is no '{}' to remove", name));
    }

    void ApplyComponent(GameObject& object, const ContentNode& entry) {
        // What follows the # only tells components of one type apart: Image#a and Image#b are both
        // an Image.
        const std::string_view typeName = SplitAt(entry.Key(), '#').first;
        const TypeInfo* type = TypeInfo::Find(typeName);
        if (!type && PassesOverUnknownTypes())
            return;
        if (!type || !type->IsA("Component"))
            entry.Fail(fmt::format("unknown component '{}' (a child's name begins with /)", typeName));

        // A component is known by the key that first made it, with its # part. An override must
        // repeat that key in full, or it attaches another component.
        Component* component = nullptr;
        for (const auto& existing : object.Components())
            if (m_Layers[existing->InstanceId()].front()->Key() == entry.Key())
                component = existing.get();
        // Only notes the node; ReadSettings reads it later. The layers of a removed component are
        // left behind and do no harm, as ReadSettings goes by the components that the object still
        // has.
        if (!entry.Is("remove"))
            m_Layers[(component ? *component : object.AttachComponent(*type)).InstanceId()].push_back(&entry);
        else if (component)
            DestroyImmediate(component);
        else
            entry.Fail(fmt::format("there is no {} to remove", entry.Key()));
    }

    static void ReadLayer(Component& component, const ContentNode& layer, std::span<const ContentNode* const> later) {
        // The owner is where this component's references are searched from.
        ContentLoader loader(&component.Owner());
        const TypeInfo& type = component.TypeDescription();
        // A value without keys goes to the type's main field, or to none if it is null.
        if (!layer.IsMap())
            return loader.ReadFields(type, static_cast<Object*>(&component), layer);
        for (const ContentNode& entry : layer.Entries()) {
            // What is overridden is not read at all: it may refer to something that has been removed.
            const auto overrides = [&](const ContentNode* other) { return other->Find(entry.Key()) != nullptr; };
            // With speed 3 in the base and 5 in the override, only 5 is read. Maps are read from
            // every layer, because an override may add to their entries instead of replacing them.
            if (!entry.IsMap() && std::ranges::any_of(later, overrides))
                continue;
            // Goes through SetEnabled and not the field, so that a component that is already awake
            // is switched on or off at once.
            if (entry.Key() == "enabled")
                component.SetEnabled(entry.Bool());
            else
                loader.ReadField(type, static_cast<Object*>(&component), entry);
        }
    }

    /// For each component, the nodes that set it up, from the furthest base to the last override.
    std::unordered_map<ObjectId, std::vector<const ContentNode*>> m_Layers;
};

// Lets a process load content that names types it lacks: such components, assets and references
// are left out without an error.
void ContentLoader::PassOverUnknownTypes(bool passOver) {
    EngineLocal<PassingOver>().unknownTypes = passOver;
}

bool ContentLoader::PassesOverUnknownTypes() {
    return EngineLocal<PassingOver>().unknownTypes;
}

// The checks only log. A value that breaks them has already been written and is kept.
void ContentLoader::CheckEditorAttributes(bool check) {
    EngineLocal<CheckingEditorAttributes>().check = check;
}

bool ContentLoader::ChecksEditorAttributes() {
    return EngineLocal<CheckingEditorAttributes>().check;
}

// Settings are read even if building stopped at a mistake, so that whatever was built is still set
// up.
void ContentLoader::LoadTree(GameObject& root, const ContentNode& document) {
    TreeBuilder builder;
    Reporting(document, [&] { builder.Apply(root, WithArguments(document, nullptr), 0); });
    builder.ReadSettings(root);
}

// The type is the one named nearest to the node, since Lineage puts bases first and the last name
// found wins. With no name, the wanted type itself is made. Null is returned only for an unknown
// type that may be passed over; every other failure throws, so callers need test for nothing else.
std::unique_ptr<Object> ContentLoader::CreateAsset(const ContentNode& node, const Wanted& wanted) {
    // A step or a script that has no settings may be given by its type's name alone.
    const ContentNode* typeName = node.IsScalar() ? &node : nullptr;
    for (const ContentNode* layer : Lineage(node))
        if (const ContentNode* name = layer->Find("type"))
            typeName = name;

    const TypeInfo* type = typeName ? TypeInfo::Find(typeName->Text()) : TypeInfo::Find(wanted.type);
    if (!type && typeName && PassesOverUnknownTypes())
        return nullptr;
    if (!type || !type->create || !type->IsA("Asset"))
        node.Fail(typeName ? fmt::format("unknown asset type '{}'", typeName->Text()) : "expected a 'type'");
    std::unique_ptr<Object> asset = type->Create();
    if (!wanted.accepts(*asset))
        node.Fail(fmt::format("a {} does not fit here", type->Name()));
    return asset;
}

// The asset must come from CreateAsset, which has checked that it is an Asset; the cast at the end
// relies on this. Unlike in ReadLayer, a setting is read from each layer that has it, and the last
// one stands.
void ContentLoader::ReadAsset(Object& asset, const ContentNode& node) {
    NoteLoaded(asset, node);
    if (node.IsScalar())
        return;
    for (const ContentNode* layer : Lineage(node))
        for (const ContentNode& entry : layer->Entries())
            if (entry.Key() != "type" && !IsInheritanceKey(entry.Key()))
                ReadField(asset.TypeDescription(), &asset, entry);
    static_cast<Asset&>(asset).OnLoaded();
}

// The target must be the address of an Object for a type that is one, not of the derived class,
// because void* loses the difference. Callers therefore cast to Object* first.
void ContentLoader::ReadFields(const TypeInfo& type, void* target, const ContentNode& node) {
    if (node.IsMap() || node.IsNull() || type.fields.empty()) {
        for (const ContentNode& entry : node.Entries())
            ReadField(type, target, entry);
    } else {
        // A single value is short for the main field. This is not wrapped in Reporting, so a
        // mistake goes to the caller.
        const Field& field = type.fields[type.mainField];
        field.read(field.address(target), node, *this);
    }
}

// Logs its own mistakes, so a caller can go on with the next entry.
void ContentLoader::ReadField(const TypeInfo& type, void* target, const ContentNode& entry) {
    const Field* field = type.FindField(entry.Key());
    Reporting(entry, [&] {
        if (!field)
            entry.Fail(fmt::format("{} has no setting '{}'", type.Name(), entry.Key()));
        const FieldAttributes* attributes = field->attributes.get();
        // Any enum reads a list of names as flags: only one that is a set of flags may be given one.
        if (field->isEnum && entry.IsList() && !(attributes && attributes->enumFlag))
            entry.Fail(fmt::format("{} is no set of flags, and takes one name", entry.Key()));
        // The order matters: the property's setter takes its value from the field, which must have
        // been read by then.
        field->read(field->address(target), entry, *this);
        if (attributes && attributes->exposeProperty)
            WriteThroughProperty(type, *field, target, entry);
    });
    // A step of its own, so that a complaint about the range cannot keep the value from being set.
    if (field && field->attributes && ChecksEditorAttributes())
        Reporting(entry, [&] { HoldToEditorAttributes(*field, target, entry); });
}

// A reference takes one of three forms: null, a map that describes a new asset on the spot, or
// text that names a resource or something in the scene. Null comes back for the first, and for
// types that may be passed over; a name that leads nowhere fails.
Object* ContentLoader::Resolve(const ContentNode& node, const Wanted& wanted) {
    if (node.IsNull())
        return nullptr;
    if (node.IsMap()) {
        std::unique_ptr<Object> created = CreateAsset(node, wanted);
        if (!created)
            return nullptr;
        // Handed to Resources before its settings are read, which takes over ownership; from here
        // on only a reference is held.
        Object& asset = Resources::Keep(std::move(created));
        // A fresh loader without an owner, so that a path to a scene object fails inside a shared
        // asset and is not resolved from whoever mentioned it first.
        ContentLoader().ReadAsset(asset, node);
        return &asset;
    }

    const std::string_view text = node.Text();
    const TypeInfo* type = TypeInfo::Find(wanted.type);
    const bool isAsset = Resources::HasLoader(wanted.type) || (type && type->IsA("Asset"));
    // Text names a resource if an asset is wanted, if there is no scene object to search from, or
    // if it says so itself: res:ui/Button is looked up as ui/Button. The prefix is needed where a
    // component refers to a template, whose type is also found in scenes.
    if (isAsset || !m_Owner || text.starts_with("res:")) {
        const std::string_view path = text.starts_with("res:") ? text.substr(4) : text;
        if (Object* resource = Resources::Find(path, wanted))
            return resource;
        // It may be of a type that this process does not know.
        if (PassesOverUnknownTypes() && Content::FindDocument(Resources::Folder, path))
            return nullptr;
        node.Fail(fmt::format("there is no resource '{}' of the right type", path));
    }

    // Panel/Icon#Image asks for an Image on that one object, #Image for the nearest Image, nearest
    // for the closest thing of the wanted type, and Panel/Icon for the first thing on that object
    // that fits.
    const auto [path, typeName] = SplitAt(text, '#');
    Object* found = !typeName.empty()    ? &FindComponent(path, typeName, node)
                    : node.Is("nearest") ? Nearest(*m_Owner, wanted.accepts)
                                         : FirstOn(FindObject(path, node), wanted.accepts);
    // A component found by its type's name may still be of the wrong type for the field, so it is
    // tested again.
    if (!found || !wanted.accepts(*found))
        node.Fail(fmt::format("'{}' has no {}", text, NameOf(wanted)));
    return found;
}

GameObject& ContentLoader::FindObject(std::string_view path, const ContentNode& source) const {
    if (!m_Owner)
        source.Fail("a shared asset cannot refer to a scene object");
    const auto [first, rest] = SplitAt(path, '/');
    const auto startingAt = [first = first, rest = rest](GameObject& object) {
        // The first name and the rest must fit together: for Panel/Icon, a nearer Panel without an
        // Icon is passed over and the search goes on.
        return object.Name() == first ? object.Find(rest) : nullptr;
    };
    // A path that begins with a dot is followed from the owner alone, without a search.
    GameObject* found = path.starts_with('.') ? m_Owner->Find(path) : SearchOutward(*m_Owner, startingAt);
    if (!found)
        source.Fail(fmt::format("there is no object '{}' (a template's path begins with res:)", path));
    return *found;
}

Object& ContentLoader::FindComponent(std::string_view path, std::string_view typeName,
                                     const ContentNode& source) const {
    const auto accepts = [&](const Object& object) { return object.TypeDescription().IsA(typeName); };
    GameObject& start = FindObject(path.empty() ? "." : path, source);
    // Without a path, the component may be on the owner, an ancestor or anything around them. With
    // one, it must be on the object named.
    Object* found = path.empty() ? Nearest(start, accepts) : FirstOn(start, accepts);
    if (!found)
        source.Fail(fmt::format("there is no {} {} '{}'", typeName, path.empty() ? "near" : "on", start.Name()));
    return *found;
}

// Entries are added in the order in which settings were read and are not taken out here, so a Ref
// may stand for an object that is gone by now.
const std::vector<Ref<Object>>& ContentLoader::LoadedObjects() {
    return EngineLocal<Loaded>().objects;
}

// Keeps a pointer to the node, which must therefore live as long as the object. Documents in the
// content index and filled-in copies are both kept for this.
void ContentLoader::NoteLoaded(Object& object, const ContentNode& source) {
    object.m_ContentSource = &source;
    EngineLocal<Loaded>().objects.push_back(&object);
}

} // namespace Stonefray
