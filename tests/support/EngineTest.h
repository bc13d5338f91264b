#pragma once

#include "engine/core/ContentNode.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <span>

namespace Stonefray {

/// A headless engine with the game's content, tests/content, an empty data folder and a virtual clock.
/// An error that is logged and not taken with TakeErrors fails the test.
class EngineTest : public testing::Test, public Object {
public:
    static constexpr float FrameTime = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    void Advance(float seconds);
    /// Steps until the condition holds; false if it has not within that much game time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Loads YAML as a template and gives a live clone of it.
    GameObject& Spawn(std::string_view yaml, GameObject* parent = nullptr);
    /// Adds a file, such as "resources/Thing.yaml", to the content. It does not replace one that has been read.
    void AddContent(const std::filesystem::path& file, std::string_view text);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    /// A mistake written into a content file, and a part of the error that the lint should give for it.
    using Mistake = std::pair<std::string_view, std::string_view>;
    /// Writes each mistake as the second line of a file of its own, after `firstLine`, runs the lint and expects each
    /// error to name its file and that line. Gives all that the lint found.
    std::set<std::string> ExpectTheLintToFindEach(std::span<const Mistake> mistakes, std::string_view firstLine);

    Engine& TheEngine() { return *m_Engine; }
    /// Ends the engine and starts another on the same data folder, as closing and opening the game would.
    void RestartEngine();

private:
    ScratchFolder m_DataFolder;
    ScratchFolder m_AddedContent;
    std::deque<ContentNode> m_Documents;
    std::unique_ptr<GameObject> m_Templates;
    std::vector<std::string> m_Errors;
    std::optional<Engine> m_Engine;
};

} // namespace Stonefray
