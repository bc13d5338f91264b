/*
 * Runs a headless engine for a test and turns logged errors into test failures. The constructor
 * subscribes to the log and then starts the engine, the test steps it in fixed frames, and the
 * destructor ends it before it looks at the collected errors. Objects are written as YAML, loaded
 * into a template and cloned from there.
 */
#include "support/EngineTest.h"

#include "app/GameTypes.h"
#include "engine/core/Content.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/Lint.h"

namespace Stonefray {

EngineTest::EngineTest() {
    RegisterGameTypes();
    // Subscribed before RestartEngine, so that errors logged while the engine starts count as
    // well.
    Log::OnMessage.Add(this, [this](LogType type, const std::string& message) {
        if (type >= LogType::Error)
            m_Errors.push_back(message);
    });
    RestartEngine();
}

EngineTest::~EngineTest() {
    // The errors are checked last, so those logged while the engine ends still fail the test.
    m_Templates.reset();
    m_Engine.reset();
    EXPECT_THAT(m_Errors, testing::IsEmpty()) << "errors were logged";
}

void EngineTest::RestartEngine() {
    using namespace std::chrono;
    m_Templates = GameObject::MakeContainer(false);
    m_Engine.emplace(
        Engine::Options{.dataFolder = m_DataFolder.Path(),
                        .extraContent = {Content::DefaultRoot().parent_path() / "tests/content", m_AddedContent.Path()},
                        .seed = 1});
    Time::SetWallClock(sys_days(2030y / January / 7) + 12h);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        m_Engine->Step(FrameTime);
}

void EngineTest::Advance(float seconds) {
    Step(CeilToInt(seconds / FrameTime));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each step and once after the last: 0.02 seconds is 1.2
    // frames, rounded up to 2 steps and so at most 3 tests.
    for (int frames = CeilToInt(seconds / FrameTime); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

GameObject& EngineTest::Spawn(std::string_view yaml, GameObject* parent) {
    GameObject* original = GameObject::Create("Spawned", m_Templates.get());
    // A deque leaves the earlier documents at their addresses when another is added.
    ContentLoader::LoadTree(*original, m_Documents.emplace_back(ContentNode::Parse(yaml, "spawned.yaml")));
    return *Instantiate(original, parent);
}

void EngineTest::AddContent(const std::filesystem::path& file, std::string_view text) {
    Files::Write(m_AddedContent.Path() / file, text);
    Content::SetRoots(Content::Roots());
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(m_Errors, {});
}

std::set<std::string> EngineTest::ExpectTheLintToFindEach(std::span<const Mistake> mistakes,
                                                          std::string_view firstLine) {
    using testing::AllOf, testing::Contains, testing::HasSubstr;
    for (size_t i = 0; i < mistakes.size(); ++i)
        AddContent(fmt::format("resources/Test/Bad{}.yaml", i), fmt::format("{}\n{}", firstLine, mistakes[i].first));

    Lint lint;
    lint.Run();
    // Drops everything logged so far, including errors from before this call.
    TakeErrors();
    for (size_t i = 0; i < mistakes.size(); ++i)
        EXPECT_THAT(lint.Errors(), Contains(AllOf(HasSubstr(fmt::format("Test/Bad{}.yaml:2: ", i)),
                                                  HasSubstr(std::string(mistakes[i].second)))));
    return lint.Errors();
}

} // namespace Stonefray
