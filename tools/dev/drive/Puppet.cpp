#include "dev/drive/Puppet.h"

#include "app/WindowSize.h"
#include "dev/KitGallery.h"
#include "dev/drive/Channel.h"
#include "dev/drive/Commands.h"
#include "dev/drive/Sight.h"
#include "engine/core/Content.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "platform/NetworkActivity.h"
#include "services/analytics/library/AnalyticsService.h"
#include "tutorial/TutorialManager.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace Stonefray {

namespace {

/// The game itself says nothing when an analytics event fails its validation.
void ReportDroppedEvents() {
    for (const std::string& reason : Quillmark::Analytics::AnalyticsService::DroppedEvents())
        Log::Error("Dropped the analytics event {}", reason);
}

} // namespace

Puppet::Puppet(const std::vector<std::string>& settings) : m_Director(getppid()) {
    // The hub's gated buildings carry a deprecated behaviour, which reports itself every time it wakes. That is
    // expected of it, and no journey should have to say so.
    AllowError("Deprecated behaviour 'BuildingUnlock'");
    for (const std::string& setting : settings) {
        const size_t equals = setting.find('=');
        if (setting.substr(0, equals) == "allow-error")
            AllowError(setting.substr(equals + 1));
        else
            m_Settings[setting.substr(0, equals)] = setting.substr(equals + 1);
    }
    Log::OnMessage.Add(this, &Puppet::OnLogMessage);
}

int Puppet::Run() {
    const Channel director(Channel::PuppetDescriptor);
    director.Send(Answer([&] {
        Start();
        return "";
    }));
    while (m_App) {
        // Another client may be waiting for this one.
        while (!director.IsReady() && NetworkActivity::Any())
            Step();
        const std::optional<std::string> line = director.Receive();
        if (!line)
            break;
        director.Send(Answer([&] { return PlayCommand(*this, Words(*line)); }));
    }
    Quillmark::Analytics::AnalyticsService::Shutdown();
    ReportDroppedEvents();
    m_Display.reset();
    m_App.reset();
    return m_Errors.empty() ? 0 : 1;
}

void Puppet::Start() {
    App::Options options{.engine = {.dataFolder = m_Settings.at("data"),
                                    .extraContent = {Content::DefaultRoot().parent_path() / "tests/content"},
                                    .seed = std::stoull(m_Settings.at("seed"))},
                         .server =
                             m_Settings["server"] == "own" ? std::nullopt : ServerAddress::Parse(m_Settings["server"])};
    if (m_Settings.contains("scene"))
        options.scene = m_Settings["scene"];
    if (m_Settings.contains("link"))
        options.link = m_Settings["link"];
    const Vector2Int size = m_Settings.contains("size") ? ParseWindowSize(m_Settings["size"]) : Screen::DefaultSize;

    m_App.emplace(options);
    RegisterKitGallery();
    Screen::SetSize(size);
    if (m_Settings.contains("shots"))
        m_Display.emplace(DisplayOptions{.size = size, .offscreen = true});
    m_App->Start();
    if (TutorialManager* tutorials = TutorialManager::Instance(); tutorials && m_Settings["tutorial"] != "on")
        tutorials->SkipAll = true;
}

std::string Puppet::Answer(const std::function<std::string()>& action) {
    try {
        const std::string answer = action();
        ReportDroppedEvents();
        if (!m_Errors.empty())
            throw std::runtime_error("the game logged an error: " + m_Errors.front());
        return "+" + answer;
    } catch (const std::exception& error) {
        return "-" + DescribeFailure(error.what());
    }
}

std::string Puppet::DescribeFailure(std::string_view reason) {
    if (!m_App)
        return std::string(reason);
    Guarded([&] { Screenshot("failure"); });
    return fmt::format("{}\nOn the screen: {}", reason, fmt::join(Sight::VisibleTexts(), " | "));
}

void Puppet::Step() {
    // A director that is killed in the middle of a long command cannot close the channel for us, and the command
    // would play on for nobody. An orphan is adopted by another process, so its parent changes.
    if (getppid() != m_Director)
        std::_Exit(EXIT_FAILURE);
    using namespace std::chrono;
    // After a slow frame this catches up, as the game's own loop does, so that two clients keep the same time.
    constexpr auto LongestLag = 250ms;
    const auto now = steady_clock::now();
    if (TheEngine().IsPaused()) {
        // As in the game's own loop, a paused game is not stepped: only real time passes, as it does for a player.
        m_NextFrame = now;
        std::this_thread::sleep_for(duration<float>(FrameTime));
        return;
    }
    if (NetworkActivity::Any()) {
        m_NextFrame = std::max(m_NextFrame, now - LongestLag) + round<nanoseconds>(duration<float>(FrameTime));
        std::this_thread::sleep_until(m_NextFrame);
    } else {
        m_NextFrame = now;
    }
    TheEngine().Step(FrameTime);
    m_Digests.Follow();
}

void Puppet::Wait(float seconds) {
    for (int frames = CeilToInt(seconds / FrameTime); frames > 0; --frames)
        Step();
}

void Puppet::WaitUntil(const std::function<bool()>& condition, float patience, std::string_view otherwise) {
    for (const double deadline = Time::Realtime() + patience; !condition() && m_Errors.empty(); Step())
        if (Time::Realtime() > deadline)
            throw std::runtime_error(fmt::format("{} after {} s", otherwise, patience));
}

Vector2 Puppet::Aim(const Words& words, size_t argument, bool pressable) {
    // Enough to outlast a popup's overshoot, and loose enough for a button that bobs.
    constexpr int RestingFrames = 4;
    constexpr float RestingDistance = 1.5f;
    Vector2 last{};
    int rested = 0;
    const auto atRest = [&] {
        const std::optional<Vector2> place = Sight::Locate(words[argument], words.IsQuoted(argument), pressable);
        rested = place && glm::distance(*place, last) < RestingDistance ? rested + 1 : 0;
        last = place.value_or(last);
        return rested >= RestingFrames;
    };
    WaitUntil(atRest, words.Patience(), fmt::format("'{}' is missing, covered or still moving", words[argument]));
    return last;
}

void Puppet::Tap(Vector2 position) {
    Press(position);
    Release();
}

void Puppet::Press(Vector2 position) {
    // As in the window, a press on a paused game whose screen says that a press goes on only resumes it.
    if (TheEngine().IsPaused() && Engine::PressResumes())
        TheEngine().SetPaused(false);
    else
        Input::Feed::Press(position);
    m_Finger = position;
    Wait(3 * FrameTime);
}

void Puppet::MoveTo(Vector2 position, float seconds) {
    const Vector2 from = m_Finger;
    const int frames = std::max(1, RoundToInt(seconds / FrameTime));
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Feed::Move(m_Finger = Lerp(from, position, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

void Puppet::Release() {
    Input::Feed::Release(m_Finger);
    Wait(2 * FrameTime);
}

void Puppet::Screenshot(const std::string& name) {
    if (m_Display)
        m_Display->SaveScreenshot(std::filesystem::path(m_Settings["shots"]) / (name + ".png"));
}

bool Puppet::FindLogged(std::string_view part) {
    for (size_t i = m_MessagesSearched; i < m_Messages.size(); ++i)
        if (m_Messages[i].find(part) != std::string::npos) {
            m_MessagesSearched = i + 1;
            return true;
        }
    return false;
}

void Puppet::OnLogMessage(LogType type, const std::string& message) {
    m_Messages.push_back(message);
    const auto allows = [&](const std::string& part) { return message.find(part) != std::string::npos; };
    // A missing term is only a warning to the game, but a player would see it.
    const bool isFault = type >= LogType::Error || message.starts_with("Missing String");
    if (isFault && std::ranges::none_of(m_AllowedErrors, allows))
        m_Errors.push_back(message);
}

} // namespace Stonefray
