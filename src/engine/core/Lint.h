#pragma once

#include "engine/core/Event.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Stonefray {

enum class LogType;

/// Loads all content without waking any of it, and collects what is wrong.
class Lint : public Object {
public:
    /// For checks that belong to no one object, such as those of the designers' tables.
    static thread_local Event<Lint&> OnCheck;

    /// Needs an engine that has not loaded anything yet.
    void Run();

    /// Reports a mistake at the place where content defines the object.
    void Error(const Object& where, std::string_view message);
    void Error(std::string message);
    /// An empty term passes.
    void RequireTerm(const Object& where, std::string_view term);
    /// Reports each handler that the code under the folder declares under the name of a message that the code sends,
    /// but that the description of its registered type leaves out: the message would never reach it.
    void RequireDescribedHandlers(const std::filesystem::path& sourceFolder);
    /// Reports, at its file and line, each name that the code under the folder writes where the pattern's first group
    /// stands and that `mistakeOf` finds wrong: for names that only content can make good, such as a screen's id.
    void RequireInSources(const std::filesystem::path& sourceFolder, std::string_view pattern,
                          const std::function<std::optional<std::string>(std::string_view name)>& mistakeOf);

    /// Sorted, each once.
    const std::set<std::string>& Errors() const { return m_Errors; }
    /// The names of the types that content uses, with those of their bases.
    const std::set<std::string_view>& PlacedTypes() const { return m_PlacedTypes; }

private:
    void OnLogMessage(LogType type, const std::string& message);

    std::set<std::string> m_Errors;
    std::set<std::string_view> m_PlacedTypes;
};

} // namespace Stonefray
