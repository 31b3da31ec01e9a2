// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The SQLite layer: each failing call becomes an Error with SQLite's words.
#include "progress/sqlite.h"

#include <sqlite3.h>

namespace chordmap::sql {

Connection::~Connection() {
    close();
}

void Connection::open(const QString& path, int flags, const char* vfs) {
    close();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, vfs);
    m_db = db;
    if (rc != SQLITE_OK) {
        Error error{sqlite3_extended_errcode(db),
                    QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)),
                    db ? sqlite3_system_errno(db) : 0};
        if (error.code == 0)
            error.code = rc;
        close();
        throw error;
    }
    sqlite3_extended_result_codes(m_db, 1);
}

void Connection::close() {
    finalizeKept();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void Connection::fail(int code) const {
    Error error;
    error.code = m_db ? sqlite3_extended_errcode(m_db) : code;
    if ((error.code & 0xff) != (code & 0xff))
        error.code = code;
    error.text = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code));
    error.systemErrno = m_db ? sqlite3_system_errno(m_db) : 0;
    throw error;
}

void Connection::exec(const char* sql) {
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(rc);
}

qint64 Connection::scalar(const char* sql) {
    Statement s(*this, sql);
    return s.step() ? s.integer(0) : 0;
}

sqlite3_stmt* Connection::takePrepared(const char* sql) {
    // Taken out while in use, so that a statement run inside another of the
    // same text gets one of its own.
    if (sqlite3_stmt* kept = m_kept.take(QByteArray::fromRawData(sql, qsizetype(qstrlen(sql)))))
        return kept;
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        fail(rc);
    }
    return statement;
}

void Connection::keepPrepared(const QByteArray& sql, sqlite3_stmt* statement) {
    if (!statement)
        return;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // Only a statement of this connection as it is now, and one per text.
    if (m_db && sqlite3_db_handle(statement) == m_db && !m_kept.contains(sql))
        m_kept.insert(sql, statement);
    else
        sqlite3_finalize(statement);
}

void Connection::finalizeKept() {
    for (sqlite3_stmt* statement : std::as_const(m_kept))
        sqlite3_finalize(statement);
    m_kept.clear();
}

QString Connection::text(const char* sql) {
    Statement s(*this, sql);
    return s.step() ? s.text(0) : QString();
}

qint64 Connection::lastInsertId() const {
    return sqlite3_last_insert_rowid(m_db);
}

int Connection::changes() const {
    return sqlite3_changes(m_db);
}

Statement::Statement(Connection& connection, const char* sql)
    : m_connection(connection), m_sql(sql), m_statement(connection.takePrepared(sql)) {}

Statement::~Statement() {
    m_connection.keepPrepared(m_sql, m_statement);
}

Statement& Statement::bind(int index, qint64 value) {
    if (const int rc = sqlite3_bind_int64(m_statement, index, value); rc != SQLITE_OK)
        m_connection.fail(rc);
    return *this;
}

Statement& Statement::bind(int index, double value) {
    if (const int rc = sqlite3_bind_double(m_statement, index, value); rc != SQLITE_OK)
        m_connection.fail(rc);
    return *this;
}

Statement& Statement::bind(int index, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    if (const int rc = sqlite3_bind_text(m_statement, index, utf8.constData(), int(utf8.size()),
                                         SQLITE_TRANSIENT);
        rc != SQLITE_OK)
        m_connection.fail(rc);
    return *this;
}

Statement& Statement::bind(int index, const std::optional<qint64>& value) {
    return value ? bind(index, *value) : bindNull(index);
}

Statement& Statement::bind(int index, const std::optional<double>& value) {
    return value ? bind(index, *value) : bindNull(index);
}

Statement& Statement::bindNull(int index) {
    if (const int rc = sqlite3_bind_null(m_statement, index); rc != SQLITE_OK)
        m_connection.fail(rc);
    return *this;
}

bool Statement::step() {
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    sqlite3_reset(m_statement);
    m_connection.fail(rc);
}

void Statement::run() {
    step();
    sqlite3_reset(m_statement);
}

void Statement::reset() {
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

qint64 Statement::integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(m_statement, column);
}

QString Statement::text(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(data, sqlite3_column_bytes(m_statement, column));
}

std::optional<qint64> Statement::optionalInteger(int column) const {
    if (isNull(column))
        return std::nullopt;
    return integer(column);
}

std::optional<double> Statement::optionalReal(int column) const {
    if (isNull(column))
        return std::nullopt;
    return real(column);
}

Transaction::Transaction(Connection& connection, Kind kind) : m_connection(connection) {
    connection.exec(kind == Immediate ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
    if (m_open)
        sqlite3_exec(m_connection.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    m_connection.exec("COMMIT");
    m_open = false;
}

} // namespace chordmap::sql
