#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Stonefray::Server {

/// One SQLite connection. Values reach a statement only as bound parameters. Every failure throws.
class Database {
public:
    /// Only a literal converts to this, so no statement can be assembled from a client's text.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };
    using Parameter = std::variant<std::int64_t, std::string_view>;
    /// Numbers read as decimal text, and NULL as empty.
    using Row = std::vector<std::string>;

    /// All or nothing: it is rolled back unless Commit() is reached.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void Commit();

    private:
        Database& m_Database;
    };

    /// Creates the file if need be, and brings its schema up to date.
    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;

    template <class... Values>
    std::vector<Row> Run(Sql sql, const Values&... values) {
        const std::initializer_list<Parameter> parameters{Parameter(values)...};
        return Step(sql, parameters);
    }

    /// The first column of the first row.
    template <class... Values>
    std::optional<std::string> Value(Sql sql, const Values&... values) {
        std::vector<Row> rows = Run(sql, values...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows[0][0]));
    }

    /// Whether another process has committed since this was last asked.
    bool ChangedByOthers();

private:
    std::vector<Row> Step(Sql sql, std::span<const Parameter> parameters);
    void Migrate();
    void Check(int result) const;

    struct Closer {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3, Closer> m_Handle;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> m_Statements;
    std::optional<std::string> m_DataVersion;
};

} // namespace Stonefray::Server
