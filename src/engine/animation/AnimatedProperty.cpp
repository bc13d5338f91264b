/*
 * Binds an animation path to a pose or a described property, then writes values to it. The
 * constructor finds the target through BindOn, which also records the base and rest values as they
 * are at that moment, so binding must come before the first write. Blended numbers travel as a
 * Vector4 through Write, other values are parsed by WriteAuthored, and WriteRest puts the recorded
 * state back. Axes limit a write to single components.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/core/Codec.h"
#include "engine/core/GameObject.h"

namespace Stonefray {
namespace {

constexpr size_t None = std::string_view::npos;

/// The shallowest match at or below `root`.
GameObject* FindBelow(GameObject& root, auto matches) {
    // Breadth first, which makes the match the shallowest. The queue grows while it is walked,
    // hence the index: push_back may invalidate iterators.
    std::vector<GameObject*> queue{&root};
    for (size_t i = 0; i < queue.size(); ++i) {
        if (GameObject* found = matches(*queue[i]))
            return found;
        for (const auto& child : queue[i]->Children())
            queue.push_back(child.get());
    }
    return nullptr;
}

Vector4 Unpack(const Variant& value) {
    switch (value.GetKind()) {
    case Variant::Kind::Vector2: return {*value.As<Vector2>(), 0, 0};
    case Variant::Kind::Vector3: return {*value.As<Vector3>(), 0};
    case Variant::Kind::Color: {
        const Color colour = *value.As<Color>();
        return {colour.r, colour.g, colour.b, colour.a};
    }
    // A value that does not read as a float counts as 0.
    default: return Vector4(value.As<float>().value_or(0));
    }
}

Variant Pack(Vector4 value, Variant::Kind kind) {
    switch (kind) {
    // Rounds down, so a blend from 1 to 2 stays at 1 until it reaches 2, and -0.5 gives -1.
    case Variant::Kind::Int: return FloorToInt(value.x);
    case Variant::Kind::Vector2: return Vector2(value);
    case Variant::Kind::Vector3: return Vector3(value);
    case Variant::Kind::Color: return Color{value.r, value.g, value.b, value.a};
    default: return value.x;
    }
}

// Axes that are not set keep what is there: 1, 2, 3, 0 merged with all nines on axis 1 alone gives
// 1, 9, 3, 0.
Vector4 Merged(Vector4 present, Vector4 value, AnimatedProperty::Axes axes) {
    for (int axis = 0; axis < 4; ++axis)
        if (axes[axis])
            present[axis] = value[axis];
    return present;
}

} // namespace

// Splits off a last letter that names an axis: "position.y" gives "position" and axis 1, and in
// "color.a" the letter is at index 7, which modulo 4 is axis 3. With another ending the whole text
// is the property and all four axes are set.
AnimatedProperty::Path::Path(std::string_view text) {
    const bool endsInLetter = text.size() > 2 && text[text.size() - 2] == '.';
    const size_t axis = endsInLetter ? std::string_view("xyzwrgba").find(text.back()) : None;
    property = axis == None ? text : text.substr(0, text.size() - 2);
    axis == None ? axes.set() : axes.set(axis % 4);
}

std::optional<Vector4> AnimatedProperty::ReadBlendable(const ContentNode& value) {
    if (value.IsList()) {
        if (value.Items().size() > 4)
            value.Fail("expected at most four numbers");
        // The fourth number defaults to 1, so a colour written with three is opaque.
        Vector4 numbers(0, 0, 0, 1);
        int axis = 0;
        for (const ContentNode& item : value.Items())
            numbers[axis++] = static_cast<float>(item.Number());
        return numbers;
    }
    ContentLoader loader;
    const auto parsed = ParseValue<Variant>(value, loader);
    if (parsed.GetKind() == Variant::Kind::Int || parsed.GetKind() == Variant::Kind::Float)
        return Unpack(parsed);
    // What is neither a list nor a number may still be a colour. A failure here only means that
    // the value cannot be blended, so it is not passed on as an error.
    try {
        return Unpack(ParseValue<Color>(value, loader));
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

// Takes a path apart from the right: "Body/Arm#Image.alpha" gives the object "Body/Arm", the type
// "Image" and the name "alpha". Without a dot, npos + 1 wraps to 0 and the whole path is the name,
// sought on the root.
AnimatedProperty::AnimatedProperty(GameObject& root, std::string_view path, const ContentNode& source) {
    const size_t dot = path.rfind('.');
    const std::string_view name = path.substr(dot + 1);
    const std::string_view head = dot == None ? "" : path.substr(0, dot);
    const size_t hash = head.find('#');
    const std::string_view objectPath = head.substr(0, hash);

    GameObject* object =
        objectPath.empty() ? &root : FindBelow(root, [&](GameObject& scope) { return scope.Find(objectPath); });
    if (object && BindOn(*object, hash == None ? "" : head.substr(hash + 1), name))
        return;
    // A name that is no object's may be a component's.
    const auto bindsAsType = [&](GameObject& candidate) {
        return BindOn(candidate, head, name) ? &candidate : nullptr;
    };
    // An empty head is not searched for, since without a type BindOn would accept the first object
    // below the root that has such a name.
    if (head.empty() || !FindBelow(root, bindsAsType))
        source.Fail(fmt::format("there is no '{}' to animate at or below {}", path, root.Name()));
}

bool AnimatedProperty::BindOn(GameObject& object, std::string_view type, std::string_view name) {
    // Set before it is known whether the name binds; in the constructor's search each candidate
    // replaces the last, so the one that bound remains.
    m_Object = &object;
    if (type.empty() && (BindPose(object, name) || BindDescribed(object, name)))
        return true;
    return std::ranges::any_of(object.Components(), [&](const auto& component) {
        return (type.empty() || component->TypeDescription().IsA(type)) && BindDescribed(*component, name);
    });
}

bool AnimatedProperty::BindPose(GameObject& object, std::string_view name) {
    if (name == "position") {
        // A rectangle's place follows from its anchors, and layout would undo a move of the object itself.
        if (BindOn(object, "RectTransform", "AnchoredPosition")) {
            // The anchored place becomes the base and the rest becomes zero, so values are
            // offsets: at 10, 20 a value of 5, 0 writes 15, 20. The kind stays Described, and
            // writes go through the property.
            m_Base = std::exchange(m_Rest, Vector4(0));
            return true;
        }
        m_Kind = Kind::Position;
        m_Base = {object.LocalPosition(), 0};
    } else if (name == "rotation") {
        m_Kind = Kind::Rotation;
        m_BaseRotation = object.LocalRotation();
    } else if (name == "scale") {
        m_Kind = Kind::Scale;
        m_Base = {object.LocalScale(), 0};
        // Scale multiplies its base, so its rest is 1 and not 0: a base of 2 with a value of 1.5
        // gives 3.
        m_Rest = Vector4(1);
    }
    return m_Kind != Kind::Described;
}

bool AnimatedProperty::BindDescribed(Object& target, std::string_view name) {
    const std::optional<Property> property = target.TypeDescription().FindProperty(name);
    // A property that cannot be written counts as not found, so BindOn goes on to the next
    // component.
    if (!property || !property->CanWrite())
        return false;
    m_Target = &target;
    m_Property = *property;
    m_RestValue = m_Property.Get(target);
    m_Rest = Unpack(m_RestValue);
    return true;
}

bool AnimatedProperty::IsBlendable() const {
    if (m_Kind != Kind::Described)
        return true;
    using enum Variant::Kind;
    const Variant::Kind kind = m_Property.Type().kind;
    // These are the kinds that Unpack and Pack convert; a further one needs a case in both.
    return kind == Int || kind == Float || kind == Color || kind == Vector2 || kind == Vector3;
}

void AnimatedProperty::Write(Vector4 value, Axes axes) const {
    GameObject* object = m_Object;
    if (!object)
        return;
    switch (m_Kind) {
    case Kind::Position: return object->SetLocalPosition(Merged({object->LocalPosition(), 0}, m_Base + value, axes));
    case Kind::Scale: return object->SetLocalScale(Merged({object->LocalScale(), 0}, m_Base * value, axes));
    // Axes left out come from m_Rest and not from the object's present rotation, unlike those of
    // position and scale.
    case Kind::Rotation: return object->SetLocalRotation(m_BaseRotation * FromEuler(Merged(m_Rest, value, axes)));
    case Kind::Described: return WriteDescribed(m_Base + value, axes);
    }
}

void AnimatedProperty::WriteDescribed(Vector4 value, Axes axes) const {
    if (!m_Target)
        return;
    // A write to some axes reads the property first to keep the others; a full write needs no
    // read.
    if (!axes.all())
        value = Merged(Unpack(m_Property.Get(*m_Target)), value, axes);
    m_Property.Set(*m_Target, Pack(value, m_Property.Type().kind));
}

void AnimatedProperty::WriteAuthored(const ContentNode& value) const {
    if (m_Target)
        m_Property.Set(*m_Target, Parse(value));
}

void AnimatedProperty::WriteRest(Axes axes) const {
    if (m_Kind == Kind::Described && !(m_Target && m_Property.CanRead()))
        return;
    // Write applies m_Base again, so m_Rest is the neutral value for a pose: 0 for an offset, 1
    // for scale.
    if (IsBlendable())
        Write(m_Rest, axes);
    else
        m_Property.Set(*m_Target, m_RestValue);
}

// Parses the value and drops the result, so that a wrong one fails before it is played. A single
// axis takes a plain number, a whole property its own type, and a pose three numbers.
void AnimatedProperty::Check(const ContentNode& value, Axes axes) const {
    ContentLoader loader;
    if (!axes.all())
        ParseValue<float>(value, loader);
    else if (m_Kind == Kind::Described)
        Parse(value);
    else
        ParseValue<Vector3>(value, loader);
}

Variant AnimatedProperty::Parse(const ContentNode& value) const {
    if (!m_Property.Type().parse)
        value.Fail("a value of this type cannot be animated");
    ContentLoader loader(m_Object);
    return m_Property.Type().parse(value, loader);
}

} // namespace Stonefray
