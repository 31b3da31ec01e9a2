// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A thin layer over SQLite's C interface: a connection, prepared statements
// and one error type, so that the progress database reads as plain steps.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace chordmap::sql {

// What SQLite said when a call failed: its extended result code, its text,
// and the errno of the system call behind an I/O error (0 when none).
struct Error {
    int code = 0;
    QString text;
    int systemErrno = 0;
    int primary() const { return code & 0xff; }
};

// Every failing call throws an Error; the progress database catches it at
// its own interface and turns it into a fault for the user.
class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // `flags` are sqlite3_open_v2's; `vfs` empty for the default.
    void open(const QString& path, int flags, const char* vfs = nullptr);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    sqlite3* handle() const { return m_db; }

    // Runs statements that return no rows.
    void exec(const char* sql);
    // The first column of the first row of `sql`, as an integer.
    qint64 scalar(const char* sql);
    // The same as text.
    QString text(const char* sql);
    qint64 lastInsertId() const;
    int changes() const;
    [[noreturn]] void fail(int code) const;

private:
    friend class Statement;
    // Statements are prepared once per connection and kept for the next
    // use of the same text: preparing costs several times what running one
    // of the trainer's statements does, and an answer runs about ten.
    sqlite3_stmt* takePrepared(const char* sql);
    void keepPrepared(const QByteArray& sql, sqlite3_stmt* statement);
    void finalizeKept();

    sqlite3* m_db = nullptr;
    QHash<QByteArray, sqlite3_stmt*> m_kept; // idle prepared statements, by their text
};

class Statement {
public:
    Statement(Connection& connection, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binding is by position, from 1.
    Statement& bind(int index, qint64 value);
    Statement& bind(int index, int value) { return bind(index, qint64(value)); }
    Statement& bind(int index, bool value) { return bind(index, qint64(value ? 1 : 0)); }
    Statement& bind(int index, double value);
    Statement& bind(int index, const QString& value);
    Statement& bind(int index, const std::optional<qint64>& value);
    Statement& bind(int index, const std::optional<double>& value);
    Statement& bindNull(int index);

    // True while there is a row; false when done.
    bool step();
    // Steps once, for a statement that returns no rows.
    void run();
    void reset();

    bool isNull(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    QString text(int column) const;
    std::optional<qint64> optionalInteger(int column) const;
    std::optional<double> optionalReal(int column) const;

private:
    Connection& m_connection;
    QByteArray m_sql;
    sqlite3_stmt* m_statement = nullptr;
};

// A transaction that rolls back unless committed. IMMEDIATE takes the write
// lock at once, so that what it reads cannot change before it writes.
class Transaction {
public:
    enum Kind { Deferred, Immediate };
    explicit Transaction(Connection& connection, Kind kind = Immediate);
    ~Transaction();
    void commit();

private:
    Connection& m_connection;
    bool m_open = true;
};

} // namespace chordmap::sql
