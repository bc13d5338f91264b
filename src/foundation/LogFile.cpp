/*
 * Appends timestamped lines to a file and echoes them to the console. Awake readies the old file
 * and opens the stream, Msg writes while that stream is open, and OnDestroy closes it. A flag kept
 * outside the component silences messages that come after its destruction.
 */
#include "foundation/LogFile.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/BehaviourSingleton.h"

namespace Stonefray {
namespace {

struct LogState {
    bool wasDestroyed = false;
};

} // namespace

void LogFile::Msg(std::string_view text) {
    if (!Engine::IsRunning() || EngineLocal<LogState>().wasDestroyed)
        return;
    // The flag has been tested by now, so the singleton is not asked for again once it was
    // destroyed.
    std::ofstream& file = BehaviourSingleton<LogFile>::GetSingletonInstance().m_FileStream;
    if (!file.is_open())
        return;
    const std::string line = Format("{0:dd/MM H:mm:ss.fff}) {1}", DateTime::Now(), text);
    Log::Info("[dovetusk] {}", line);
    // std::endl flushes, so the line has left the stream's buffer even if the game dies right
    // after.
    file << line << std::endl;
}

void LogFile::MsgFormatList(std::string_view text, std::span<const FormatArgument> arguments) {
    try {
        Msg(arguments.empty() ? std::string(text) : FormatList(text, arguments));
    } catch (const FormatError&) {
        // A faulty format string still gets its raw text logged, so the message is not lost.
        Msg(text);
    }
}

std::filesystem::path LogFile::FileName() {
    return DataFolders::Persistent() / "dovetusk.log";
}

std::string LogFile::GetLogContent() {
    return Files::Read(FileName()).value_or("");
}

void LogFile::TrimLogFile(const std::filesystem::path& fileName, size_t maxLines) {
    std::vector<std::string> lines = Text::SplitLines(Files::Read(fileName).value_or(""));
    if (lines.size() <= maxLines)
        return;
    // The oldest lines go: of 2600 lines with a limit of 2500, the first 100 are erased.
    lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(maxLines));
    // The empty last entry ends the joined text with a newline, so the next appended message
    // starts on its own line.
    lines.emplace_back();
    Files::Write(fileName, Text::Join(lines, "\n"));
}

void LogFile::Awake() {
    BehaviourSingleton<LogFile>::GetSingletonInstance();
    Guarded([] {
        // The order matters: trimming reads the whole file, so an unreadable one must be gone
        // first, and the stream opens only after the file has been rewritten.
        SetAsideUnlessReadable(FileName());
        TrimLogFile(FileName(), MaxLines);
    });
    m_FileStream.open(FileName(), std::ios::app);
}

void LogFile::SetAsideUnlessReadable(const std::filesystem::path& fileName) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(fileName, error);
    // symlink_status does not follow links, so a link to nothing counts as present and is moved
    // aside. Where file_size fails it returns the largest uintmax_t, which exceeds MaxBytes and
    // leads to the same end.
    const bool isMissing = !fs::exists(fs::symlink_status(fileName, error));
    // A device or a pipe would be read, or written, for ever.
    if (isMissing || (fs::is_regular_file(status) && fs::file_size(fileName, error) <= MaxBytes))
        return;
    const fs::path aside = Files::SetAside(fileName);
    Log::Error("The log {} cannot be read to its end; it was moved to {}, and a new one begins", fileName.string(),
               aside.string());
}

void LogFile::OnDestroy() {
    EngineLocal<LogState>().wasDestroyed = true;
    m_FileStream.close();
}

} // namespace Stonefray
