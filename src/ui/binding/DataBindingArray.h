#pragma once

// Lists. Each of these components shows elements of a DataArray, which the bindings beneath it reach as "^". An array's
// path is "Source/Value", or "Source/List/Value" for an array that belongs to the element of an enclosing list.

#include "engine/core/AuthoredEvent.h"
#include "ui/binding/ValueFollower.h"

namespace Stonefray {

/// A component that gives the bindings beneath it their element.
class ElementHolder {
public:
    /// The first array or entry on that object or above it.
    static const ElementHolder* Nearest(const GameObject* start);

    virtual IDataSource* GetDataSourceForItem(const GameObject& item) const = 0;
    virtual std::string_view ArrayPath() const = 0;
    const GameObject& Place() const { return dynamic_cast<const Component&>(*this).Owner(); }

protected:
    ~ElementHolder() = default;
};

/// Marks the template of a DataBindingArray, and names the array.
class DataBindingArrayChild : public ValueFollower {
public:
    void Validate(Lint& lint) const override;

    const std::string& DataPath() const { return m_dataPath; }

private:
    void Resolve() override {}
    void SourceValueChanged(const Variant&) override {}

    std::string m_dataPath;

    DESCRIBE(DataBindingArrayChild, Component, m_dataPath);
};

/// Makes a copy of its template for each element, as its own children, and makes them all anew on every change.
class DataBindingArray : public ValueFollower, public ElementHolder {
public:
    /// Raised when all copies exist.
    AuthoredEvent m_onChildrenInstantiated;

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override { DestroyInstantiatedObjects(); }
    void Validate(Lint& lint) const override;

    IDataSource* GetDataSourceForItem(const GameObject& item) const override;
    std::string_view ArrayPath() const override;
    /// Takes effect in its next update.
    void SetChildIndexOverride(int index) { m_childIndexOverride = index; }

private:
    void Resolve() override;
    void SourceValueChanged(const Variant& newValue) override;
    void DestroyInstantiatedObjects();
    Routine InstantiateRoutine(int build);
    void InstantiateNext(int build);
    int CopiesMade() const { return static_cast<int>(m_instantiatedObjects.size()); }

    /// A resource, or an inactive object.
    Ref<DataBindingArrayChild> m_itemTemplate;
    /// From 0 up: one copy only, for that element.
    int m_childIndexOverride = -1;
    bool m_reverseOrder = false;
    /// Below 1, all at once.
    int m_childrenToInstantiateEachFrame = -1;
    int m_frameWaitBeforeNextInstantiation = 1;
    /// Above 0: that many copies, whatever the array's length.
    int m_maxItems = 0;
    /// Names the copies after the template and their index.
    bool m_numberChildren = false;

    std::vector<Ref<GameObject>> m_instantiatedObjects;
    int m_copiesWanted = 0;
    /// Counts the rebuilds. A copy that wakes may write to the array, and the routine that made it must then end.
    int m_build = 0;
    int m_childIndexOverridePrevious = -1;
    bool m_needsToInstantiate = false;

    DESCRIBE(DataBindingArray, Component, m_itemTemplate, m_childIndexOverride, m_reverseOrder,
             m_childrenToInstantiateEachFrame, m_frameWaitBeforeNextInstantiation, m_maxItems, m_numberChildren,
             m_onChildrenInstantiated);
};

/// Shows the element at one index.
class DataBindingArrayEntry : public DataBindingArrayChild, public ElementHolder {
public:
    /// Raised when everything beneath it has been bound again.
    Event<> OnSourceValueApplied;

    void Update() override;

    int EntryIndex() const { return m_entryIndex; }
    /// Takes effect in its next update.
    void SetEntryIndex(int index) { m_entryIndex = index; }
    /// -1 while nothing is bound.
    int GetArrayLength() const { return SourceValue() ? SourceValue()->Length() : -1; }

    IDataSource* GetDataSourceForItem(const GameObject& item) const override;
    std::string_view ArrayPath() const override { return DataPath(); }

private:
    void Resolve() override;
    void SourceValueChanged(const Variant& newValue) override;

    int m_entryIndex = 0;
    int m_entryIndexPrevious = -1;

    DESCRIBE(DataBindingArrayEntry, DataBindingArrayChild, m_entryIndex);
};

/// Gives the RecyclingList on its object the length that an array has when it wakes.
class DataBindingArrayScroll : public Component {
public:
    void Awake() override;
    void Validate(Lint& lint) const override;

private:
    std::string m_dataPath;

    DESCRIBE(DataBindingArrayScroll, Component, m_dataPath);
};

/// Points the entry on a RecyclingList's cell at the element that the cell stands for.
class DataBindingScrollItem : public Component {
public:
    void ScrollCellIndex(int index);

    DESCRIBE(DataBindingScrollItem, Component, ScrollCellIndex);
};

} // namespace Stonefray
