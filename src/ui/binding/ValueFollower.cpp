/*
 * Keeps a component subscribed to one data value. UpdateDataBinding first drops both possible
 * subscriptions, so that repeated calls never double them, and then lets Resolve look again.
 */
#include "ui/binding/ValueFollower.h"

#include "ui/binding/DataSource.h"

namespace Stonefray {

void ValueFollower::UpdateDataBinding() {
    if (!IsAwake())
        return;
    if (IDataValue* value = std::exchange(m_sourceValue, nullptr))
        value->ValueChanged.Remove(this, &ValueFollower::SourceValueChanged);
    if (std::exchange(m_isWaiting, false))
        IDataSource::OnDataSourceAdded.Remove(this, &ValueFollower::OnDataSourceAdded);
    Resolve();
}

void ValueFollower::Follow(IDataSource* source, std::string_view valueName) {
    m_sourceValue = source ? source->GetDataValue(valueName) : nullptr;
    if (!m_sourceValue)
        return;
    m_sourceValue->ValueChanged.Add(this, &ValueFollower::SourceValueChanged);
    SourceValueChanged(m_sourceValue->GetValue());
}

void ValueFollower::FollowShared(std::string_view shortName, std::string_view valueName) {
    if (IDataSource* source = IDataSource::GetDataSource(shortName))
        return Follow(source, valueName);
    // Each new source leads back to UpdateDataBinding, which ends this wait. If the source has
    // another name, the search fails again and a new wait begins here.
    m_isWaiting = true;
    IDataSource::OnDataSourceAdded.Add(this, &ValueFollower::OnDataSourceAdded);
}

} // namespace Stonefray
