/*
 * Reads authored keys from content and evaluates a curve over them. ReadKeys accepts a map, a list
 * or a single value and only places the keys in time, leaving each value unparsed behind a
 * pointer. Curve::ReadContent asks for them over a length of 1 and parses the values as numbers.
 */
#include "engine/animation/Curve.h"

#include "engine/core/Codec.h"

namespace Stonefray {
namespace {

AuthoredKey ReadTimedKey(const ContentNode& entry, float length, Ease ease) {
    const std::string& key = entry.Key();
    const size_t space = key.find(' ');
    if (space != std::string::npos) {
        ContentLoader loader;
        ease = ParseValue<Ease>(entry.WithText(key.substr(space + 1)), loader);
    }
    // Without a space, `space` is npos and the whole key is the time, so `0.3` keeps the default
    // ease while `0.3 OutBack` replaces it.
    const std::string time = key.substr(0, space);
    // The key points at the entry itself, so the content node must outlive the keys.
    return {time == "end" ? length : static_cast<float>(entry.WithText(time).Number()), ease, &entry};
}

} // namespace

std::vector<AuthoredKey> ReadKeys(const ContentNode& node, float length, Ease defaultEase) {
    std::vector<AuthoredKey> keys;
    if (node.IsScalar()) {
        keys.push_back({0, defaultEase, &node});
    } else if (node.IsMap()) {
        for (const ContentNode& entry : node.Entries())
            keys.push_back(ReadTimedKey(entry, length, defaultEase));
        // Stable, so keys written at the same time keep their order and the last of them holds
        // from that moment on.
        std::ranges::stable_sort(keys, {}, &AuthoredKey::time);
    } else {
        // Counting at least two items keeps the divisor from being 0: a single item lands at time
        // 0, and three items over a length of 1 land at 0, 0.5 and 1.
        const auto gaps = static_cast<float>(std::max<size_t>(node.Items().size(), 2) - 1);
        for (const ContentNode& item : node.Items())
            keys.push_back({static_cast<float>(keys.size()) / gaps * length, defaultEase, &item});
    }
    return keys;
}

float Curve::Evaluate(float time) const {
    return m_Keys.empty() ? 0 : EvaluateKeys(m_Keys, time);
}

bool Curve::IsLinear() const {
    // Also true of a curve without keys.
    return std::ranges::all_of(m_Keys, [](const Key& key) { return key.ease == Ease::Linear; });
}

void Curve::ReadContent(const ContentNode& node, ContentLoader& loader) {
    m_Keys.clear();
    for (const AuthoredKey& key : ReadKeys(node, 1, Ease::Linear))
        m_Keys.push_back({key.time, ParseValue<float>(*key.value, loader), key.ease});
}

} // namespace Stonefray
