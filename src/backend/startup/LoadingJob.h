#pragma once

#include "engine/core/Object.h"

#include <string_view>
#include <vector>

namespace Stonefray {

/// One step of the login. It is an Object so that replies which come after its loader has gone reach nobody.
class LoadingJob : public Object {
public:
    enum class State { Waiting, Started, Done, Failed };

    LoadingJob(std::string_view name, std::vector<Ref<LoadingJob>> dependencies)
        : m_Name(name), m_Dependencies(std::move(dependencies)) {}

    std::string_view Name() const { return m_Name; }
    State GetState() const { return m_State; }
    virtual float GetProgress() const { return 0; }

    /// Begins the job once everything that it depends on is done, and from then on lets it poll.
    void Update();

protected:
    virtual void Begin() = 0;
    virtual void OnUpdate() {}

    void Complete() { m_State = State::Done; }
    void Fail() { m_State = State::Failed; }
    static void SetStateText(std::string_view term);

private:
    std::string_view m_Name;
    std::vector<Ref<LoadingJob>> m_Dependencies;
    State m_State = State::Waiting;
};

} // namespace Stonefray
