#pragma once

// What content says about an Animator: states, each with its clip and its ways in and out. docs/animation.md describes
// the format. All clones of a template share one copy.

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Ease.h"
#include "engine/core/Asset.h"
#include "engine/core/ContentNode.h"

namespace Stonefray {

struct AnimationTrack {
    struct Key {
        float time;
        Vector4 value;
        Ease ease;
        ContentNode source;
    };

    /// Counts the properties of the whole graph; tracks for different axes of a property share one.
    size_t channel;
    AnimatedProperty::Axes axes;
    std::vector<Key> keys;
    /// Whether every key is a number, a vector or a colour.
    bool blendable = true;
};

struct AnimationTransition {
    struct Test {
        enum class Comparison { NotEqual, Equal, Less, Greater };

        int parameter;
        Comparison comparison = Comparison::NotEqual;
        float value = 0;
    };

    size_t target;
    /// All must hold.
    std::vector<Test> tests;
};

struct AnimationState {
    struct Call {
        float time;
        ContentNode source;
    };

    std::string name;
    float length = 0;
    float speed = 1;
    std::optional<float> fade;
    bool loop = false;
    bool keep = false;
    std::vector<AnimationTrack> tracks;
    std::vector<Call> events;
    std::vector<AnimationTransition> anyTime;
    std::vector<AnimationTransition> atEnd;
};

struct AnimationGraph {
    struct Channel {
        std::string path;
        AnimatedProperty::Axes axes;
        ContentNode source;
    };

    std::optional<size_t> FindState(std::string_view name) const;

    std::vector<AnimationState> states;
    std::vector<AnimationTransition> fromAnyState;
    std::vector<Channel> channels;
    /// The hashes of the names that the transitions test.
    std::vector<int> parameters;
};

/// The setting. An override merges with what is inherited, line by line.
class AnimationStates {
public:
    const AnimationGraph& Graph() const;

    void ReadContent(const ContentNode& node, ContentLoader& loader);

private:
    struct Written {
        std::string name;
        std::vector<ContentNode> lines;
    };
    struct Shared {
        std::vector<Written> written;
        /// Made on first use, when every override has been read.
        std::optional<AnimationGraph> graph;
    };
    class Compiler;

    void Merge(const std::string& name, const std::vector<ContentNode>& lines);

    std::shared_ptr<Shared> m_Shared = std::make_shared<Shared>();
};

/// States that several animators `include`.
class AnimationSet : public Asset {
public:
    AnimationStates States;

    DESCRIBE(AnimationSet, Asset, States);
};

} // namespace Stonefray
