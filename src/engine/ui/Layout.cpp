/*
 * Collects objects whose layout is stale and arranges them together later. MarkDirty notes an
 * object, Flush climbs from it to the outermost object that its layout can affect, and Rebuild
 * walks down from there. Widths are settled through the whole tree before heights, since the
 * height of wrapped text follows from its width. The three share one Pending, which also tells
 * them whether a rebuild is under way.
 */
#include "engine/ui/Layout.h"

#include "engine/core/EngineLocal.h"

#include <algorithm>

namespace Stonefray {
namespace {

/// One layout may unsettle another; a pair that never agrees must not hang the game.
constexpr int MaxRounds = 8;

struct Pending {
    // May hold an object twice, or one that has since gone or become inactive; Flush sorts that
    // out.
    std::vector<Ref<GameObject>> marked;
    /// The outermost object that is being laid out.
    Ref<GameObject> rebuilding;
};

template <class T>
void ForEachEnabled(const GameObject& object, const auto& visit) {
    // By index: a visit may add a rectangle.
    for (std::size_t i = 0; i < object.Components().size(); ++i)
        if (Component& component = *object.Components()[i]; component.Enabled())
            if (T* match = ComponentCast<T>(component))
                visit(*match);
}

// Accepts null, so that a climb through the parents ends at the top.
bool HasController(const GameObject* object) {
    bool found = false;
    if (object)
        ForEachEnabled<ILayoutController>(*object, [&](ILayoutController&) { found = true; });
    return found;
}

void Arrange(GameObject& object, Axis axis) {
    // An object takes its own size before it places its children, and they are placed before they
    // arrange their own, so sizes flow downwards within an axis.
    ForEachEnabled<ILayoutController>(object, [&](ILayoutController& controller) { controller.SizeSelf(axis); });
    ForEachEnabled<ILayoutController>(object, [&](ILayoutController& controller) { controller.ArrangeChildren(axis); });
    for (const auto& child : object.Children())
        if (child->ActiveSelf())
            Arrange(*child, axis);
}

// Fills only what is still unset, so the earlier source wins: a preferred 100 stays 100 when the
// fallback says 80.
void Complete(LayoutSize& size, const LayoutSize& fallback) {
    for (const auto member : {&LayoutSize::min, &LayoutSize::preferred, &LayoutSize::flexible})
        if (!(size.*member))
            size.*member = fallback.*member;
}

} // namespace

void Layout::MarkDirty(GameObject& object) {
    if (!object.IsActive() || (!HasController(&object) && !HasController(object.Parent())))
        return;
    Pending& pending = EngineLocal<Pending>();
    // Resizing inside the tree being rebuilt marks its objects again; noting those would make each
    // rebuild ask for another.
    if (!pending.rebuilding || !object.IsChildOf(pending.rebuilding))
        pending.marked.emplace_back(&object);
}

void Layout::Rebuild(GameObject& object) {
    Pending& pending = EngineLocal<Pending>();
    // A rebuild can start another one; only the outermost sets and clears the mark.
    const bool isOutermost = !pending.rebuilding;
    if (isOutermost)
        pending.rebuilding = &object;
    Guarded([&] {
        Arrange(object, AxisX);
        Arrange(object, AxisY);
    });
    if (!isOutermost)
        return;
    // Flush does nothing while this is set, so it must be cleared however the arranging went.
    pending.rebuilding = nullptr;
    // The new size may unsettle the parent's layout. Flush picks roots without a controller above
    // them, so this matters when Rebuild is called directly.
    if (HasController(object.Parent()))
        MarkDirty(*object.Parent());
}

void Layout::Flush() {
    Pending& pending = EngineLocal<Pending>();
    for (int round = 0; round < MaxRounds && !pending.marked.empty() && !pending.rebuilding; ++round) {
        std::vector<GameObject*> roots;
        // Taking the list leaves it empty, so marks made during this round are handled in the
        // next. What remains after the last round waits for the next Flush.
        for (GameObject* object : std::exchange(pending.marked, {})) {
            if (!object || !object->IsActive())
                continue;
            // A text in a row in a column climbs to the column if both have controllers, since its
            // size can affect each of them.
            while (HasController(object->Parent()))
                object = object->Parent();
            // Keeps the roots apart: an object under a chosen root is skipped, and a new root
            // replaces those beneath it, so no tree is arranged twice in a round.
            if (std::ranges::any_of(roots, [&](const GameObject* root) { return object->IsChildOf(root); }))
                continue;
            std::erase_if(roots, [&](const GameObject* root) { return root->IsChildOf(object); });
            roots.push_back(object);
        }
        for (GameObject* root : roots)
            Rebuild(*root);
    }
}

LayoutSize Layout::Request(const GameObject& object, Axis axis) {
    LayoutSize size;
    ForEachEnabled<LayoutElement>(object, [&](const LayoutElement& element) { Complete(size, element.Request(axis)); });
    return size;
}

LayoutSize Layout::Measure(const GameObject& object, Axis axis) {
    // What a LayoutElement asks for comes first, and the content only fills the gaps.
    LayoutSize size = Request(object, axis);
    ForEachEnabled<ILayoutContent>(object,
                                   [&](ILayoutContent& content) { Complete(size, content.MeasureContent(axis)); });
    return size;
}

LayoutSize LayoutElement::Request(Axis axis) const {
    if (axis == AxisX)
        return {m_MinWidth, m_PreferredWidth, m_FlexibleWidth};
    return {m_MinHeight, m_PreferredHeight, m_FlexibleHeight};
}

float SizeFitter::FittedSize(Axis axis) const {
    const LayoutSize wanted = Layout::Measure(Owner(), axis);
    // The maximum is applied last and so wins over the minimum: a minimum of 50, a preferred 30
    // and a maximum of 40 give 40. A maximum of 0 sets no limit.
    const float size = std::max(wanted.preferred.value_or(0), wanted.min.value_or(0));
    return m_MaxSize[axis] > 0 ? std::min(size, m_MaxSize[axis]) : size;
}

void SizeFitter::SizeSelf(Axis axis) {
    if (Fits(axis))
        Rectangle().Resize(axis, FittedSize(axis));
}

} // namespace Stonefray
