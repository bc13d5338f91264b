#pragma once

#include "app/App.h"
#include "dev/drive/Agreement.h"
#include "dev/drive/Words.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/Display.h"

#include <chrono>
#include <map>

namespace Stonefray {

/// The real game, played by a journey's lines in place of a person. Time runs as fast as frames can be computed,
/// except while the game waits for the network.
class Puppet : public Object {
public:
    static constexpr float FrameTime = 1.0f / 60;

    /// Each setting is `name=value`: data, seed, server, scene, size, shots or link.
    explicit Puppet(const std::vector<std::string>& settings);

    /// Plays what the director sends until it hangs up, and gives the exit code.
    int Run();

    // What commands are made of. Whatever fails throws.
    void Step();
    void Wait(float seconds);
    void WaitUntil(const std::function<bool()>& condition, float patience, std::string_view otherwise);
    /// Waits until the target that an argument names is there and has come to rest, and gives its place on the screen.
    /// With `pressable` it also waits until nothing covers it.
    Vector2 Aim(const Words& words, size_t argument, bool pressable);
    void Tap(Vector2 position);
    void Press(Vector2 position);
    void MoveTo(Vector2 position, float seconds);
    void Release();
    void Screenshot(const std::string& name);

    void AllowError(std::string part) { m_AllowedErrors.push_back(std::move(part)); }
    /// Whether a message with that part has been logged since the last one that this found.
    bool FindLogged(std::string_view part);
    Engine& TheEngine() { return m_App->TheEngine(); }
    const FrameDigests& Digests() const { return m_Digests; }

private:
    void Start();
    std::string Answer(const std::function<std::string()>& action);
    std::string DescribeFailure(std::string_view reason);
    void OnLogMessage(LogType type, const std::string& message);

    std::map<std::string, std::string> m_Settings;
    std::vector<std::string> m_AllowedErrors;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_Messages;
    size_t m_MessagesSearched = 0;
    FrameDigests m_Digests;
    Vector2 m_Finger;
    std::chrono::steady_clock::time_point m_NextFrame;
    /// The process that directs this one.
    int m_Director = 0;
    std::optional<App> m_App;
    std::optional<Display> m_Display;
};

} // namespace Stonefray
