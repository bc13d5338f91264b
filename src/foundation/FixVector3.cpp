/*
 * Converts fixed-point vectors from floats and content and to text, and holds the operations that
 * need a length or a clamp.
 */
#include "foundation/FixVector3.h"

#include "engine/core/ContentNode.h"
#include "foundation/MathFixed.h"

namespace Stonefray {

FixVector3 FixVector3::FromVector3(Vector3 vector) {
    return {Fixed64::FromFloat(vector.x), Fixed64::FromFloat(vector.y), Fixed64::FromFloat(vector.z)};
}

void FixVector3::ReadContent(const ContentNode& node, ContentLoader& loader) {
    if (node.Items().size() != 3)
        node.Fail("expected 3 numbers");
    x.ReadContent(node.Items()[0], loader);
    y.ReadContent(node.Items()[1], loader);
    z.ReadContent(node.Items()[2], loader);
}

std::string FixVector3::ToString() const {
    return x.ToString() + "," + y.ToString() + "," + z.ToString();
}

void FixVector3::Set(int axis, Fixed64 value) {
    if (axis == 0)
        x = value;
    else if (axis == 1)
        y = value;
    else if (axis == 2)
        z = value;
}

FixVector3 FixVector3::normal() const {
    const Fixed64 length = magnitude();
    // A component smaller than 1/65536 squares to zero, so a tiny vector can have length 0, and
    // dividing by that would throw.
    return length == 0 ? Zero : *this / length;
}

FixVector3 FixVector3::Lerp(const FixVector3& a, const FixVector3& b, Fixed64 fraction) {
    return a + (b - a) * MathFixed::Clamp01(fraction);
}

FixVector3 FixVector3::MoveTowards(const FixVector3& current, const FixVector3& target, Fixed64 maxDistanceDelta) {
    const FixVector3 difference = target - current;
    const Fixed64 distance = difference.magnitude();
    // A negative step passes the first test even at distance 0, so the second one keeps the
    // division below from throwing.
    if (maxDistanceDelta >= distance || distance == 0)
        return target;
    // From the origin to (3, 4, 0) with a step of 1, the distance is 5 and the result is about
    // (0.6, 0.8, 0).
    return current + difference / distance * maxDistanceDelta;
}

} // namespace Stonefray
