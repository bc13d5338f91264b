#pragma once

// Collision without physics. Each frame a collider enters itself in the board cells that its box covers, so that a
// contact query only looks at its neighbours. Only colliders on the root of a spawned object take part.

#include "battle/sim/board/FixedTransform.h"

#include <algorithm>
#include <functional>

namespace Stonefray {

class BoardCell;
class FixedBoxCollider;
class IFixedCollider;

struct FixedContact {
    Ref<IFixedCollider> m_Collider;
};

/// Two colliders in order, as a key. Pairs are equal only with the same first and the same second collider, while the
/// two orders of a pair hash alike.
struct CollisionPair {
    Ref<IFixedCollider> m_ObjectA, m_ObjectB;

    bool operator==(const CollisionPair& other) const {
        return m_ObjectA.Id() == other.m_ObjectA.Id() && m_ObjectB.Id() == other.m_ObjectB.Id();
    }
};

class IFixedCollider : public Component {
public:
    /// The least and greatest x.
    virtual Fixed64 GetLeftPos() const = 0;
    virtual Fixed64 GetRightPos() const = 0;
    /// The greatest and least z.
    virtual Fixed64 GetForwardPos() const = 0;
    virtual Fixed64 GetBackPos() const = 0;
    virtual bool IsColliding(const IFixedCollider& other) const = 0;
    /// None for another shape.
    virtual const FixedBoxCollider* BoxCollider() const { return nullptr; }

    /// The one on the same object.
    Stonefray::FixedTransform& FixedTransform() const;
    const FixVector3& Position() const { return FixedTransform().m_Position; }
    const std::vector<Ref<BoardCell>>& CurrentCells() const { return m_CurrentCells; }

    /// Every overlapping collider once, in the order of discovery.
    std::vector<FixedContact> Contacts() const;
    /// The same into a list that the caller keeps, so that asking every frame allocates nothing.
    void Contacts(std::vector<FixedContact>& contacts) const;

    void ColliderUpdate();
    /// Makes room for as many cells as its box can cover, so that moving about allocates nothing.
    void ReserveCells();
    void OnRemoved();
    void OnDestroy() override { OnRemoved(); }
    void Validate(Lint& lint) const override;

private:
    std::vector<Ref<BoardCell>> m_CurrentCells;
    FixVector3 m_PreviousPosition;
    mutable Ref<Stonefray::FixedTransform> m_FixedTransform;

    DESCRIBE(IFixedCollider, Component);
};

/// An upright box around its object's position. Faces that touch count as contact, so a box that should keep to one
/// cell needs half extents below 0.5.
class FixedBoxCollider final : public IFixedCollider {
public:
    Fixed64 m_HalfWidth, m_HalfDepth, m_HalfHeight;

    Fixed64 GetLeftPos() const override { return Position().x - m_HalfWidth; }
    Fixed64 GetRightPos() const override { return Position().x + m_HalfWidth; }
    Fixed64 GetForwardPos() const override { return Position().z + m_HalfDepth; }
    Fixed64 GetBackPos() const override { return Position().z - m_HalfDepth; }
    bool IsColliding(const IFixedCollider& other) const override;
    const FixedBoxCollider* BoxCollider() const override { return this; }
    void Validate(Lint& lint) const override;

    DESCRIBE(FixedBoxCollider, IFixedCollider, m_HalfWidth, m_HalfDepth, m_HalfHeight);
};

} // namespace Stonefray

template <>
struct std::hash<Stonefray::CollisionPair> {
    size_t operator()(const Stonefray::CollisionPair& pair) const {
        const size_t a = std::hash<Stonefray::ObjectId>{}(pair.m_ObjectA.Id());
        const size_t b = std::hash<Stonefray::ObjectId>{}(pair.m_ObjectB.Id());
        return std::min(a, b) ^ std::max(a, b);
    }
};
