#pragma once

#include "engine/core/GameObject.h"
#include "ui/binding/DataValue.h"

namespace Stonefray {

/// What all bindings share: they find a data value by its path, apply it at once and then on every change. A path that
/// leads nowhere is silent in the game, so the lint checks them all.
class ValueFollower : public Component {
public:
    void Awake() override { UpdateDataBinding(); }

    /// Lets go of the value and looks for it again. Does nothing before Awake.
    void UpdateDataBinding();

protected:
    /// Calls Follow or FollowShared, if there is anything to follow.
    virtual void Resolve() = 0;
    virtual void SourceValueChanged(const Variant& newValue) = 0;

    void Follow(IDataSource* source, std::string_view valueName);
    /// Tries again whenever a shared source is created, until there is one of that name.
    void FollowShared(std::string_view shortName, std::string_view valueName);
    IDataValue* SourceValue() const { return m_sourceValue; }

private:
    void OnDataSourceAdded(IDataSource&) { UpdateDataBinding(); }

    Ref<IDataValue> m_sourceValue;
    bool m_isWaiting = false;
};

} // namespace Stonefray
