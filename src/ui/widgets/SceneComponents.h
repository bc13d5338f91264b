#pragma once

// Small components with which content wires objects together.

#include "engine/core/AuthoredEvent.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

/// Offers a component's life cycle as events.
class OnEvent : public Component {
public:
    void Awake() override { OnAwake(); }
    void OnEnable() override { Enable(); }
    void OnDisable() override { Disable(); }

private:
    AuthoredEvent Enable, Disable, OnAwake;

    DESCRIBE(OnEvent, Component, Enable, Disable, OnAwake);
};

/// Keeps another object active while this is enabled, or while it is not.
class ActivateSceneObject : public Component {
public:
    void OnEnable() override { SetTargetActive(!m_Invert); }
    void OnDisable() override { SetTargetActive(m_Invert); }

private:
    void SetTargetActive(bool active) {
        if (m_Target)
            m_Target->SetActive(active);
    }

    Ref<GameObject> m_Target;
    bool m_Invert = false;

    DESCRIBE(ActivateSceneObject, Component, m_Target, m_Invert);
};

/// Puts its object behind its siblings.
class MakeFirstPeer : public Component {
public:
    void Awake() override { Owner().SetSiblingIndex(0); }

    DESCRIBE(MakeFirstPeer, Component);
};

/// A setting: objects that are switched together.
struct NamedObjectArray {
    std::string Name;
    std::vector<Ref<GameObject>> Objects;

    void SetActive(bool active) const {
        for (GameObject* object : Objects)
            if (object)
                object->SetActive(active);
    }

    DESCRIBE_RECORD(NamedObjectArray, Name, Objects);
};

} // namespace Stonefray
