/*
 * Wraps one SQLite connection: opens it, brings its schema up to date, runs statements and guards
 * transactions. Step keeps prepared statements for reuse and returns the rows as text. SQLite's
 * error codes go through Check, which turns them into exceptions, and an exception that leaves a
 * Transaction's scope rolls it back.
 */
#include "server/storage/Database.h"

#include "server/storage/Schema.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <utility>

namespace Stonefray::Server {
namespace {

/// The server and the operator's commands take turns to write.
constexpr int BusyLimitMilliseconds = 5000;

} // namespace

Database::Transaction::Transaction(Database& database) : m_Database(database) {
    // IMMEDIATE takes the write lock at the start, so a transaction that reads first cannot fail
    // later when it turns to writing.
    m_Database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    // Autocommit is off only while a transaction is open, so nothing happens after a commit. If
    // COMMIT itself failed, the rollback still runs. The result is ignored, as a destructor must
    // not throw.
    if (sqlite3* handle = m_Database.m_Handle.get(); !sqlite3_get_autocommit(handle))
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    m_Database.Run("COMMIT");
}

void Database::Closer::operator()(sqlite3* handle) const {
    // SQLite will not close a connection that still has prepared statements, so those must be
    // finalized first.
    sqlite3_close(handle);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) {
    // A bare file name has no parent path until it is made absolute.
    create_directories(absolute(file).parent_path());
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(file.c_str(), &handle);
    // SQLite usually gives a handle even when opening fails. Owning it before the check lets Check
    // read the message and still has it closed.
    m_Handle.reset(handle);
    Check(result);
    sqlite3_busy_timeout(handle, BusyLimitMilliseconds);
    Run("PRAGMA journal_mode = WAL");
    // A commit survives the death of this process. A power cut may take back the last few, each of them whole.
    Run("PRAGMA synchronous = NORMAL");
    Migrate();
}

bool Database::ChangedByOthers() {
    const std::optional<std::string> version = Value("PRAGMA data_version");
    // data_version moves when another connection commits, not when this one does. The new value is
    // stored at once, so each change is reported once.
    return std::exchange(m_DataVersion, version) != version;
}

std::vector<Database::Row> Database::Step(Sql sql, std::span<const Parameter> parameters) {
    auto& prepared = m_Statements[sql.text];
    if (!prepared) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_Handle.get(), sql.text, -1, &statement, nullptr));
        prepared.reset(statement);
    }
    // A statement that is not reset keeps its lock.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> running(prepared.get(), sqlite3_reset);
    sqlite3_stmt* statement = running.get();

    for (int index = 1; const Parameter& parameter : parameters) {
        // The text is bound without a copy and must live until the last step below. An empty view
        // may hold a null pointer, which SQLite would bind as NULL instead of as empty text.
        if (const auto* text = std::get_if<std::string_view>(&parameter))
            Check(sqlite3_bind_text64(statement, index++, text->empty() ? "" : text->data(), text->size(), nullptr,
                                      SQLITE_UTF8));
        else
            Check(sqlite3_bind_int64(statement, index++, std::get<std::int64_t>(parameter)));
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        // A NULL column leaves its cell as it was created.
        Row& row = rows.emplace_back(sqlite3_column_count(statement));
        for (int column = 0; column < std::ssize(row); ++column)
            if (const unsigned char* text = sqlite3_column_text(statement, column))
                row[column].assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, column));
    }
    Check(result);
    return rows;
}

void Database::Migrate() {
    Transaction transaction(*this);
    // Read under the write lock, so two processes starting together cannot both apply a step.
    size_t version = std::stoul(Value("PRAGMA user_version").value());
    if (version > SchemaSteps.size())
        throw std::runtime_error("The database was written by a newer version of the server");
    for (; version < SchemaSteps.size(); ++version) {
        // The version is the number of steps done: at 2 of 4, steps 2 and 3 run and leave it at 4.
        // Steps therefore keep their places, and new ones go at the end. They all commit together,
        // so no step may commit by itself.
        const std::string script = fmt::format("{} PRAGMA user_version = {};", SchemaSteps[version], version + 1);
        Check(sqlite3_exec(m_Handle.get(), script.c_str(), nullptr, nullptr, nullptr));
    }
    transaction.Commit();
}

void Database::Check(int result) const {
    // The message is that of the connection's latest call, so check a result before making
    // another.
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(fmt::format("Database error: {}", sqlite3_errmsg(m_Handle.get())));
}

} // namespace Stonefray::Server
