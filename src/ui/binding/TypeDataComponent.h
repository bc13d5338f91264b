#pragma once

// Passes one record, such as a banner's colours, from a holder that a binding writes to the views beneath it.

#include "engine/core/GameObject.h"

namespace Stonefray {

template <class T>
class TypeDataComponent : public Component {
public:
    Event<const T&> OnDataChanged;

    const T& Data() const { return m_data; }
    void SetData(const T& data) {
        m_data = data;
        OnDataChanged(m_data);
    }

private:
    T m_data{};

    DESCRIBE(TypeDataComponent, Component, SetData, Data);
};

template <class T>
class TypeDataConsumerComponent : public Component {
public:
    void OnEnable() override {
        if (TypeDataComponent<T>* holder = DataComponent()) {
            holder->OnDataChanged.Add(this, &TypeDataConsumerComponent::OnDataChanged);
            OnDataChanged(holder->Data());
        }
    }
    void OnDisable() override {
        if (m_dataComponent)
            m_dataComponent->OnDataChanged.Remove(this, &TypeDataConsumerComponent::OnDataChanged);
    }

    /// The nearest holder on this object or above it.
    TypeDataComponent<T>* DataComponent() {
        if (!m_dataComponent)
            m_dataComponent = GetComponentInParent<TypeDataComponent<T>>();
        return m_dataComponent;
    }

protected:
    virtual void OnDataChanged(const T& data) = 0;

private:
    Ref<TypeDataComponent<T>> m_dataComponent;
};

} // namespace Stonefray
