/*
 * Keeps the tree of game objects: each parent owns its children and components, children point
 * back with a bare pointer, and an unseen container stands above the roots. A new object or clone
 * is made detached, placed by Adopt and then woken by Arrive, which settles the inherited active
 * flags and tells the parent. World matrices are worked out on demand and marked stale when a
 * place or parent changes. Callbacks may change the tree while it is being walked, so several
 * methods work from a list gathered beforehand. Destruction is handed to World.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Cloner.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"

#include <algorithm>
#include <deque>

namespace Stonefray {
namespace {

Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] != 0 ? value[axis] / divisor[axis] : 0;
    return value;
}

template <class T>
auto PlaceOf(std::vector<std::unique_ptr<T>>& owners, const T* item) {
    return std::ranges::find(owners, item, &std::unique_ptr<T>::get);
}

// The item must be in the list, as the place found is used unchecked. Ownership is moved out
// before the erase, which would otherwise delete the item.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* item) {
    const auto place = PlaceOf(owners, item);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

// Works on a list gathered before the first call, so handlers may add or remove components. One
// that an earlier handler destroyed is passed over.
bool Deliver(const std::vector<Component*>& receivers, std::string_view name, const Variant& argument) {
    bool received = false;
    for (Component* receiver : receivers)
        if (const Handler* handler = receiver->TypeDescription().FindHandler(name);
            handler && !receiver->IsDestroyed()) {
            Guarded([&] { handler->call(*receiver, argument); });
            received = true;
        }
    return received;
}

} // namespace

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    GameObject& object = Adopt(parent, MakeDetached(std::move(name)));
    object.Arrive();
    return &object;
}

std::unique_ptr<GameObject> GameObject::MakeDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

std::unique_ptr<GameObject> GameObject::MakeContainer(bool active) {
    std::unique_ptr<GameObject> container = MakeDetached("");
    container->m_IsContainer = true;
    // Set directly, because a container has no parent from which RefreshActive could derive it.
    // Its roots inherit this value.
    container->m_ActiveSelf = container->m_Active = active;
    return container;
}

std::string GameObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + m_Name : m_Name;
}

void GameObject::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) != active)
        RefreshActive();
}

void GameObject::RefreshActive() {
    // Without a parent only a container can be active, so a detached object stays off until it is
    // adopted. Switching an object on under an inactive parent changes its own flag and ends here.
    if (m_Active == (m_ActiveSelf && !m_Dying && (m_Parent ? m_Parent->m_Active : m_IsContainer)))
        return;
    // A component that is switched on may switch other objects in its turn, so each depth keeps a list of its own;
    // once they have grown, switching objects on and off allocates nothing.
    thread_local std::deque<std::vector<Component*>> lists;
    thread_local size_t depth = 0;
    // A deque keeps `affected` valid when a nested call adds a list; a vector would move the
    // lists.
    if (depth == lists.size())
        lists.emplace_back().reserve(32);
    std::vector<Component*>& affected = lists[depth];
    affected.clear();
    // The whole subtree gets its flags before any component is called, so callbacks never see it
    // half switched.
    PropagateActive(affected);
    // By execution order, keeping the order of the hierarchy among equals. A short list is sorted in place, as a sort
    // with a buffer would allocate.
    const auto order = [](const Component* component) { return component->TypeDescription().executionOrder; };
    const auto before = [&](const Component* one, const Component* other) { return order(one) < order(other); };
    constexpr size_t SortedInPlace = 64;
    if (!std::ranges::is_sorted(affected, before) && affected.size() > SortedInPlace)
        std::ranges::stable_sort(affected, before);
    else if (!std::ranges::is_sorted(affected, before))
        for (auto next = affected.begin(); next != affected.end(); ++next)
            std::rotate(std::upper_bound(affected.begin(), next, *next, before), next, next + 1);
    // Raised just for the calls below, which may come back into this method. Leave lowers it again
    // even if one throws.
    ++depth;
    struct Leave {
        ~Leave() { --depth; }
    } leave;
    for (Component* component : affected)
        component->Reconcile();
}

// Flips the flag, so it may be called only where the flag is wrong. A child whose own flag is off
// was inactive already, and its subtree is skipped. Parents come before children, which gives the
// hierarchy order that the sort preserves.
void GameObject::PropagateActive(std::vector<Component*>& affected) {
    m_Active = !m_Active;
    for (const auto& component : m_Components) {
        component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : m_Children)
        if (child->m_Active != (m_Active && child->m_ActiveSelf && !child->m_Dying))
            child->PropagateActive(affected);
}

GameObject& GameObject::Root() {
    return Parent() ? Parent()->Root() : *this;
}

GameObject& GameObject::Container() {
    return m_Parent ? m_Parent->Container() : *this;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    GameObject& next = parent ? *parent : Container();
    if (m_Dying || next.m_Dying || &next == m_Parent)
        return;
    if (next.IsChildOf(this))
        throw std::logic_error(fmt::format("{} cannot become its own descendant", Path()));

    // Worked out while the old ancestors are still in place. With world scale 1 under a parent of
    // scale 2, the local scale becomes 0.5. The fields are set directly because Adopt invalidates
    // the matrix anyway.
    if (keepWorldPosition) {
        const Vector3 position = next.InverseTransformPoint(Position());
        const Quaternion rotation = glm::inverse(next.Rotation()) * Rotation();
        m_LocalScale = DivideOrZero(WorldScale(), next.WorldScale());
        m_LocalPosition = position;
        m_LocalRotation = rotation;
    }
    // Remembered here because Detach clears m_Parent. The callbacks that follow run before Arrive,
    // so they see the new parent but still the old inherited active flag.
    GameObject& previous = *m_Parent;
    Adopt(&next, Detach());
    for (Component* component : GetComponents<Component>())
        Guarded([&] { component->OnReparented(keepWorldPosition); });
    previous.NotifyOwn(&Component::OnChildrenChanged);
    for (Component* component : GetComponentsInChildren<Component>(Search::IncludeInactive))
        if (component->m_Awake && !component->m_Retired)
            Guarded([&] { component->OnParentChanged(); });
    Arrive();
}

GameObject& GameObject::Adopt(GameObject* parent, std::unique_ptr<GameObject> child) {
    GameObject& owner = parent ? *parent : Scenes::Active().Container();
    child->m_Parent = &owner;
    child->InvalidateMatrix();
    return *owner.m_Children.emplace_back(std::move(child));
}

// Needs a parent. The result is the object's sole owner, so dropping it deletes the object.
std::unique_ptr<GameObject> GameObject::Detach() {
    return TakeOut(std::exchange(m_Parent, nullptr)->m_Children, this);
}

void GameObject::Arrive() {
    // Comes first, so that the parent hears of the child once it is awake. Its callbacks may move
    // the object, hence m_Parent is read afterwards.
    RefreshActive();
    if (m_Parent)
        m_Parent->NotifyOwn(&Component::OnChildrenChanged);
}

void GameObject::NotifyOwn(void (Component::*callback)()) {
    // Goes by index because a callback may add components, which would invalidate iterators.
    for (size_t i = 0; i < m_Components.size(); ++i)
        if (Component& component = *m_Components[i]; component.m_Awake && !component.m_Retired)
            Guarded([&] { (component.*callback)(); });
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    return this == ancestor || (m_Parent && m_Parent->IsChildOf(ancestor));
}

int GameObject::SiblingIndex() const {
    return m_Parent ? static_cast<int>(PlaceOf(m_Parent->m_Children, this) - m_Parent->m_Children.begin()) : 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!m_Parent || index == SiblingIndex())
        return;
    auto& siblings = m_Parent->m_Children;
    // Taken out first, so the index means the final place: moving A to 2 in A, B, C leaves B, C
    // and then gives B, C, A. Negative indices mean first.
    std::unique_ptr<GameObject> self = TakeOut(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_Parent->ChildCount()), std::move(self));
    m_Parent->NotifyOwn(&Component::OnChildrenChanged);
}

// Takes one name per call; an empty rest ends the search. A child actually named "." or ".." wins
// over the special meaning, and among children of equal name the first is taken.
GameObject* GameObject::Find(std::string_view path) {
    if (path.empty())
        return this;
    const std::string_view name = path.substr(0, path.find('/'));
    GameObject* next = name == "." ? this : name == ".." ? Parent() : nullptr;
    if (const auto child = std::ranges::find(m_Children, name, &GameObject::m_Name); child != m_Children.end())
        next = child->get();
    return next ? next->Find(path.substr(std::min(name.size() + 1, path.size()))) : nullptr;
}

void GameObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(m_LocalPosition, position) != position)
        InvalidateMatrix();
}

void GameObject::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(m_LocalRotation, rotation) != rotation)
        InvalidateMatrix();
}

void GameObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(m_LocalScale, scale) != scale)
        InvalidateMatrix();
}

Quaternion GameObject::Rotation() const {
    return Parent() ? Parent()->Rotation() * m_LocalRotation : m_LocalRotation;
}

Vector3 GameObject::WorldScale() const {
    return Parent() ? Parent()->WorldScale() * m_LocalScale : m_LocalScale;
}

void GameObject::SetPosition(Vector3 position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation);
}

// Refreshes stale ancestors on the way, so an object with a fresh matrix has a fresh parent.
// InvalidateMatrix relies on this when it stops at a stale object.
const Matrix4& GameObject::LocalToWorld() const {
    if (std::exchange(m_MatrixIsStale, false)) {
        Matrix4 local = glm::mat4_cast(m_LocalRotation);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= m_LocalScale[axis];
        local[3] = Vector4(m_LocalPosition, 1);
        m_LocalToWorld = Parent() ? Parent()->LocalToWorld() * local : local;
    }
    return m_LocalToWorld;
}

// Undoes position, rotation and scale level by level from the root, since a matrix with a zero
// scale has no inverse. At x = 10 with scale 2, world x = 14 gives 2.
Vector3 GameObject::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = Parent() ? Parent()->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::inverse(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale);
}

void GameObject::InvalidateMatrix() {
    // Below a stale matrix all are stale already.
    if (!std::exchange(m_MatrixIsStale, true))
        for (const auto& child : m_Children)
            child->InvalidateMatrix();
}

// The type must describe a Component, as the cast is unchecked. The owner is set after
// construction, so a component's constructor cannot use it. Serials rise in order of attachment
// within a thread.
Component& GameObject::AttachComponent(const TypeInfo& type) {
    static thread_local std::uint64_t serial = 0;
    Component& component = *m_Components.emplace_back(static_cast<Component*>(type.Create().release()));
    component.m_Owner = this;
    component.m_Serial = ++serial;
    return component;
}

Component& GameObject::AddComponent(const TypeInfo& type) {
    Component& component = AttachComponent(type);
    component.Reconcile();
    return component;
}

// Retires the component while it is still in its owner's list, then clears the handles. It goes to
// World::Bury instead of being deleted here, as one of its own methods may be running.
void GameObject::DestroyComponent(Component& component) {
    if (component.m_Retired)
        return;
    component.Retire();
    component.ReleaseHandles();
    World::Instance().Bury(TakeOut(m_Components, &component));
}

bool GameObject::SendMessage(std::string_view handler, const Variant& argument) {
    return Deliver(GetComponents<Component>(), handler, argument);
}

void GameObject::BroadcastMessage(std::string_view handler, const Variant& argument) {
    Deliver(GetComponentsInChildren<Component>(), handler, argument);
}

// Switches nothing off itself: m_Dying makes the next RefreshActive do so, and makes SetParent
// refuse the object.
void GameObject::MarkDying(std::vector<Component*>& components) {
    m_Dying = m_Doomed = true;
    for (const auto& component : m_Components)
        components.push_back(component.get());
    for (const auto& child : m_Children)
        child->MarkDying(components);
}

void GameObject::ReleaseTree() {
    ReleaseHandles();
    for (const auto& component : m_Components)
        component->ReleaseHandles();
    for (const auto& child : m_Children)
        child->ReleaseTree();
}

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
    if (!original)
        return nullptr;
    GameObject& clone = GameObject::Adopt(parent, Cloner::Clone(*original));
    clone.Arrive();
    return &clone;
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, GameObject* parent) {
    if (!original)
        return nullptr;
    GameObject& clone = GameObject::Adopt(parent, Cloner::Clone(*original));
    // Placed after adoption, since the parent's space is needed, and before Arrive, so that waking
    // components find the final place.
    clone.SetPosition(position);
    clone.SetRotation(rotation);
    clone.Arrive();
    return &clone;
}

void Destroy(GameObject* object, float delay) {
    if (!object)
        return;
    // A delayed call leaves the mark unset, and does not clear one that an earlier call has set.
    object->m_Doomed |= delay <= 0;
    World::Instance().DestroyLater(*object, delay);
}

void Destroy(Component* component) {
    if (component)
        World::Instance().DestroyLater(*component, 0);
}

void DestroyImmediate(GameObject* object) {
    if (object)
        World::Instance().DestroyTree(*object);
}

// Goes through the owner, whose list holds the component's unique_ptr.
void DestroyImmediate(Component* component) {
    if (component)
        component->Owner().DestroyComponent(*component);
}

} // namespace Stonefray
