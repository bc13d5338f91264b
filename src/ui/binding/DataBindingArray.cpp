/*
 * Turns a data array into copies of a template, or shows a single element through an entry, and
 * tells what lies beneath which element it stands for. A value change discards the copies and
 * starts a routine that makes new ones in batches; a build number ends routines that a later
 * change has overtaken. Nested lists find their own array by asking the nearest holder above them
 * for its element, and an array answers by the position of the copy in its list.
 */
#include "ui/binding/DataBindingArray.h"

#include "engine/core/Lint.h"
#include "engine/core/Text.h"
#include "engine/ui/RecyclingList.h"
#include "ui/binding/DataBinding.h"
#include "ui/binding/DataPathLint.h"

namespace Stonefray {
namespace {

// The search starts at the parent, or a holder would find itself and ask itself for the element
// that it is in.
IDataSource* ElementAround(const GameObject& object) {
    const ElementHolder* holder = ElementHolder::Nearest(object.Parent());
    return holder ? holder->GetDataSourceForItem(object) : nullptr;
}

template <class T>
void RebindBeneath(const Component& holder) {
    // The search also yields the holder's own object, and an entry must not be bound again from
    // within its own SourceValueChanged.
    for (T* binding : holder.GetComponentsInChildren<T>(Search::IncludeInactive))
        if (binding->InstanceId() != holder.InstanceId())
            binding->UpdateDataBinding();
}

} // namespace

const ElementHolder* ElementHolder::Nearest(const GameObject* start) {
    const auto [array, entry] = Utils::GetFirstComponentOfAnyInParent<DataBindingArray, DataBindingArrayEntry>(start);
    return array ? static_cast<const ElementHolder*>(array) : entry;
}

// Entries inherit this check. RequireArray tells them from plain template markers by their exact
// type, since a marker's list is its parent and an entry's is its own object.
void DataBindingArrayChild::Validate(Lint& lint) const {
    DataPathLint::RequireArray(lint, *this, m_dataPath);
}

std::string_view DataBindingArray::ArrayPath() const {
    return m_itemTemplate ? m_itemTemplate->DataPath() : std::string_view();
}

void DataBindingArray::Resolve() {
    DestroyInstantiatedObjects();
    // Recorded here so that Update reacts to later changes of the index only.
    m_childIndexOverridePrevious = m_childIndexOverride;
    const std::vector<std::string> path = Text::Split(ArrayPath(), '/');
    // "Chest/Rewards" follows the shared source Chest. "Chest/Rewards/Tags" follows Tags of the
    // element around this object, and the first two parts are not looked up here. A shorter path
    // leaves the list empty.
    if (path.size() == 2)
        FollowShared(path[0], path[1]);
    else if (path.size() > 2)
        Follow(ElementAround(Owner()), path.back());
}

void DataBindingArray::SourceValueChanged(const Variant&) {
    DestroyInstantiatedObjects();
    if (!m_itemTemplate || !SourceValue() || !SourceValue()->HoldsArray())
        return;
    // An override beats m_maxItems, which beats the length: for 7 elements, override 2 gives one
    // copy, otherwise m_maxItems 3 gives three, and 0 gives all seven.
    m_copiesWanted = m_childIndexOverride >= 0 ? 1 : m_maxItems > 0 ? m_maxItems : SourceValue()->Length();
    m_needsToInstantiate = true;
    // While inactive, only the flag is set, and OnEnable starts the routine.
    if (IsActiveAndEnabled())
        StartRoutine(InstantiateRoutine(m_build));
}

void DataBindingArray::OnEnable() {
    // Also carries on with a list that was deactivated half built.
    if (m_needsToInstantiate)
        StartRoutine(InstantiateRoutine(++m_build));
}

void DataBindingArray::Update() {
    if (m_childIndexOverride != m_childIndexOverridePrevious)
        UpdateDataBinding();
}

void DataBindingArray::DestroyInstantiatedObjects() {
    // A routine that still waits sees the new number when it resumes, and ends without touching
    // the next list.
    ++m_build;
    m_needsToInstantiate = false;
    m_copiesWanted = 0;
    // The list is emptied before the first copy is destroyed, so nothing that this sets off finds
    // a dying copy in it.
    for (GameObject* copy : std::exchange(m_instantiatedObjects, {}))
        Destroy(copy);
}

Routine DataBindingArray::InstantiateRoutine(int build) {
    while (build == m_build && CopiesMade() < m_copiesWanted) {
        const int batch = m_childrenToInstantiateEachFrame > 0 ? m_childrenToInstantiateEachFrame : m_copiesWanted;
        // The build is checked before each copy, as the one just made may have caused a rebuild.
        for (int i = 0; i < batch && build == m_build && CopiesMade() < m_copiesWanted; ++i)
            InstantiateNext(build);
        // The wait also follows the last batch: 4 copies at 2 each time wait twice before the
        // event is raised. An empty array raises it without waiting.
        co_await Frames(m_frameWaitBeforeNextInstantiation);
    }
    if (build == m_build) {
        // Cleared before the event, because a handler that causes a rebuild sets the flag again,
        // and clearing it afterwards would lose that.
        m_needsToInstantiate = false;
        m_onChildrenInstantiated();
    }
}

void DataBindingArray::InstantiateNext(int build) {
    const GameObject& original = m_itemTemplate->Owner();
    GameObject* copy = Instantiate(&original, &Owner());
    // The rebuild took place inside Instantiate, before this copy was listed, so
    // DestroyInstantiatedObjects could not remove it.
    if (build != m_build)
        return Destroy(copy);
    if (m_numberChildren)
        copy->SetName(original.Name() + std::to_string(CopiesMade()));
    m_instantiatedObjects.emplace_back(copy);
    // The copy of an active template has woken already, and its own binding may have hidden it.
    if (!original.ActiveSelf())
        copy->SetActive(true);
}

IDataSource* DataBindingArray::GetDataSourceForItem(const GameObject& item) const {
    if (m_copiesWanted == 0 || !SourceValue())
        return nullptr;
    // With an override, the item's place does not matter.
    if (m_childIndexOverride >= 0)
        return SourceValue()->ElementAt(m_childIndexOverride);

    // The item may lie deep inside a copy, so climb to the direct child of the list.
    const GameObject* copy = &item;
    while (copy && copy->Parent() != &Owner())
        copy = copy->Parent();
    // A doomed copy is no longer listed and would pass for the one being made.
    if (!copy || copy->IsDoomed())
        return nullptr;
    // A copy that is not listed yet is the one being made.
    const auto listed = std::ranges::find(m_instantiatedObjects, copy, &Ref<GameObject>::Get);
    const int position = static_cast<int>(listed - m_instantiatedObjects.begin());
    // Once all copies are listed, any other child, such as the template itself, ends up here.
    if (position >= m_copiesWanted)
        return nullptr;
    // With 5 copies in reverse, position 1 shows element 3. The count is that of the copies, so
    // m_maxItems 3 shows elements 2, 1, 0 of a longer array.
    return SourceValue()->ElementAt(m_reverseOrder ? m_copiesWanted - 1 - position : position);
}

void DataBindingArray::Validate(Lint& lint) const {
    if (!m_itemTemplate)
        lint.Error(*this, "the list has no ItemTemplate");
    else if (GameObject& item = m_itemTemplate->Owner(); item.ActiveSelf() && &item.Root() == &Owner().Root())
        lint.Error(*this, "the list's template must be inactive, or it shows beside the copies");
}

void DataBindingArrayEntry::Resolve() {
    const std::vector<std::string> path = Text::Split(DataPath(), '/');
    if (path.size() == 2)
        return FollowShared(path[0], path[1]);
    const auto* array = GetComponentInParent<DataBindingArray>(Search::IncludeInactive);
    if (path.size() > 2 && array)
        Follow(array->GetDataSourceForItem(Owner()), path.back());
}

void DataBindingArrayEntry::SourceValueChanged(const Variant& newValue) {
    if (newValue.IsNull() || !SourceValue())
        return;
    RebindBeneath<DataBinding>(*this);
    RebindBeneath<DataBindingArray>(*this);
    RebindBeneath<DataBindingArrayEntry>(*this);
    OnSourceValueApplied();
}

void DataBindingArrayEntry::Update() {
    // The previous index starts at -1, so index 0 also counts as a change at first. Without a
    // source value the exchange is not reached, and the change stays pending.
    if (SourceValue() && std::exchange(m_entryIndexPrevious, m_entryIndex) != m_entryIndex)
        SourceValueChanged(SourceValue()->GetValue());
}

IDataSource* DataBindingArrayEntry::GetDataSourceForItem(const GameObject&) const {
    return SourceValue() ? SourceValue()->ElementAt(m_entryIndex) : nullptr;
}

void DataBindingArrayScroll::Awake() {
    // The length is read once here; later changes of the array are not followed.
    const std::vector<std::string> path = Text::Split(m_dataPath, '/');
    IDataSource* source = path.size() == 2  ? IDataSource::GetDataSource(path[0])
                          : path.size() > 2 ? ElementAround(Owner())
                                            : nullptr;
    const IDataValue* value = source ? source->GetDataValue(path.back()) : nullptr;
    if (auto* list = GetComponent<RecyclingList>(); list && value && value->HoldsArray()) {
        list->SetTotalCount(value->Length());
        list->RefillCells(0);
    }
}

void DataBindingArrayScroll::Validate(Lint& lint) const {
    DataPathLint::RequireArray(lint, *this, m_dataPath);
    if (!GetComponent<RecyclingList>())
        lint.Error(*this, "there is no RecyclingList beside it");
}

void DataBindingScrollItem::ScrollCellIndex(int index) {
    if (auto* entry = GetComponent<DataBindingArrayEntry>()) {
        // If a cell gets the index that it already shows, Update finds no change and binds nothing
        // again.
        entry->SetEntryIndex(index);
        // Cells are moved after the updates, and would be drawn once with the element that they showed before.
        entry->Update();
    }
}

} // namespace Stonefray
