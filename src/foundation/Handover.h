#pragma once

#include "engine/core/Routine.h"

#include <atomic>
#include <memory>

namespace Stonefray {

/// Carries one answer from whichever thread gives it to a routine on the main thread. The answer may come at once,
/// or after the routine has ended.
///
///     Handover<int> answer;
///     AskOnAnotherThread(answer.Receiver());
///     co_await answer.Arrival();
template <class T>
class Handover {
public:
    std::function<void(T)> Receiver() const {
        return [shared = m_Shared](T value) {
            shared->value = std::move(value);
            shared->arrived = true;
        };
    }
    Wait Arrival() const {
        return Until([this] { return m_Shared->arrived.load(); });
    }
    const T& Value() const { return m_Shared->value; }

private:
    struct Shared {
        T value{};
        std::atomic<bool> arrived = false;
    };

    std::shared_ptr<Shared> m_Shared = std::make_shared<Shared>();
};

} // namespace Stonefray
