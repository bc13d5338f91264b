#include "server/net/EventThread.h"

#include "engine/core/Log.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <thread>

#include <unistd.h>

namespace Stonefray::Server {
namespace {

namespace asio = boost::asio;
using asio::awaitable;
using asio::use_awaitable;
using Clock = std::chrono::steady_clock;

} // namespace

class EventThread::Loop {
public:
    void Spawn(awaitable<void> task) { asio::co_spawn(context, std::move(task), asio::detached); }

    awaitable<void> Repeat(Clock::duration period, std::function<void()> action) {
        asio::steady_timer timer(context);
        for (Clock::time_point due = Clock::now() + period;; due += period) {
            timer.expires_at(due);
            co_await timer.async_wait(use_awaitable);
            Guarded(action);
            // After a stall of the whole process, it goes on from now rather than catching up in a burst.
            if (Clock::now() - due > period)
                due = Clock::now();
        }
    }

    awaitable<void> Watch(int descriptor, std::function<void()> action) {
        for (asio::posix::stream_descriptor copy(context, dup(descriptor));;) {
            co_await copy.async_wait(asio::posix::stream_descriptor::wait_read, use_awaitable);
            Guarded(action);
        }
    }

    asio::io_context context;
    /// Declared after the context, so that it has stopped using it before the context ends.
    std::jthread thread;
};

EventThread::EventThread() : m_Loop(std::make_unique<Loop>()) {}

EventThread::~EventThread() {
    m_Loop->context.stop();
    if (m_Loop->thread.joinable())
        m_Loop->thread.join();
}

void EventThread::Every(std::chrono::milliseconds period, std::function<void()> action) {
    m_Loop->Spawn(m_Loop->Repeat(period, std::move(action)));
}

void EventThread::WhenReadable(int descriptor, std::function<void()> action) {
    m_Loop->Spawn(m_Loop->Watch(descriptor, std::move(action)));
}

void EventThread::Start() {
    m_Loop->thread = std::jthread([this] {
        // Nothing here delivers a queue of what this thread writes, so it is told at once to whoever listens.
        Log::RaiseHookOnThisThread();
        m_Loop->context.run();
    });
}

} // namespace Stonefray::Server
