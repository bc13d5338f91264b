#pragma once

#include "engine/core/Component.h"
#include "engine/core/Format.h"

#include <filesystem>
#include <fstream>

namespace Stonefray {

/// The log that outlives a run, for what matters afterwards: seeds, match ids, desyncs. Every line is echoed to the
/// console. Logging never throws, and does nothing while no engine is running. Main thread only.
class LogFile : public Component {
public:
    static constexpr size_t MaxLines = 2500;

    static void Msg(std::string_view text);
    /// Composite formatting. Without arguments the text is written as it stands: it may hold a player's braces.
    template <class... Args>
    static void MsgFormat(std::string_view text, const Args&... arguments) {
        const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(arguments)...};
        MsgFormatList(text, list);
    }

    static std::filesystem::path FileName();
    /// For the upload that support may ask for.
    static std::string GetLogContent();
    static void TrimLogFile(const std::filesystem::path& fileName, size_t maxLines);
    /// Far beyond what MaxLines of any log take.
    static constexpr std::uintmax_t MaxBytes = 32 << 20;
    /// Moves aside what stands in the place of the log but is no file that can be read whole.
    static void SetAsideUnlessReadable(const std::filesystem::path& fileName);

    void Awake() override;
    void OnDestroy() override;

private:
    static void MsgFormatList(std::string_view text, std::span<const FormatArgument> arguments);

    std::ofstream m_FileStream;

    DESCRIBE(LogFile, Component);
};

} // namespace Stonefray
