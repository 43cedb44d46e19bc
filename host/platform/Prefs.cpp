/*
 * Implements two preference stores that follow the same typing rule, one on an in-memory map and
 * one on an SQLite table. Each value is kept with its type, and a getter answers the default when
 * the key is missing or the type differs. The SQLite store runs each operation through a
 * short-lived Statement: prepare, bind, step, then finalise on scope exit. A failure in any of the
 * first three goes through fail(), which throws PrefsError with SQLite's own message.
 */
#include "host/platform/Prefs.hpp"

#include <sqlite3.h>

#include <system_error>

namespace host {

// ---- MemoryPrefsStore ----

template <class T>
const T* MemoryPrefsStore::valueOf(std::string_view key) const {
  auto it = values_.find(key);
  // std::get_if gives null for another type, so a missing key and a type mismatch look the same to
  // the getters.
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int MemoryPrefsStore::getInt(std::string_view key, int defaultValue) const {
  const int* value = valueOf<int>(key);
  return value != nullptr ? *value : defaultValue;
}

float MemoryPrefsStore::getFloat(std::string_view key, float defaultValue) const {
  const float* value = valueOf<float>(key);
  return value != nullptr ? *value : defaultValue;
}

std::string MemoryPrefsStore::getString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = valueOf<std::string>(key);
  return value != nullptr ? *value : std::string(defaultValue);
}

void MemoryPrefsStore::setInt(std::string_view key, int value) {
  // Replaces the whole variant, so a key that held a string now holds an int.
  values_.insert_or_assign(std::string(key), value);
}

void MemoryPrefsStore::setFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
}

void MemoryPrefsStore::setString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

bool MemoryPrefsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryPrefsStore::deleteKey(std::string_view key) {
  // Looks the key up first because the map's transparent comparison lets find() take a view
  // without building a string.
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemoryPrefsStore::deleteAll() { values_.clear(); }

// ---- SqlitePrefsStore ----

PrefsError::PrefsError(const std::filesystem::path& file, const std::string& what)
    : std::runtime_error("Preferences file " + file.string() + ": " + what), file_(file) {}

// One prepared statement, finalised on scope exit.
class SqlitePrefsStore::Statement {
 public:
  Statement(const SqlitePrefsStore& store, const char* sql) : store_(store) {
    // When this throws, the destructor does not run, but SQLite leaves stmt_ null after a failed
    // prepare, so nothing leaks.
    if (sqlite3_prepare_v2(store.db_, sql, -1, &stmt_, nullptr) != SQLITE_OK)
      store.fail("cannot prepare query");
  }
  // Finalising also ends the read a getter leaves unfinished after its first row, so no lock
  // outlives the call.
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call. Parameter
  // indexes start at 1, column indexes at 0.
  void bind(int index, std::string_view text) {
    // An empty view may have no data pointer, which would bind NULL.
    check(sqlite3_bind_text(stmt_, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                            SQLITE_TRANSIENT));
  }
  void bind(int index, int value) { check(sqlite3_bind_int(stmt_, index, value)); }
  void bind(int index, double value) { check(sqlite3_bind_double(stmt_, index, value)); }

  // True while a row is available.
  bool step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    // Anything but a row or a normal end throws, including a lock still held by another process
    // once the busy timeout has run out.
    if (rc != SQLITE_DONE) store_.fail("query failed");
    return false;
  }

  int columnInt(int column) const { return sqlite3_column_int(stmt_, column); }
  double columnDouble(int column) const { return sqlite3_column_double(stmt_, column); }
  std::string columnText(int column) const {
    // The text is fetched before its size because fetching may convert the value, and the size
    // must describe the converted form. SQLite owns the buffer only until the next step or
    // finalise, hence the copy.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    const int size = sqlite3_column_bytes(stmt_, column);
    return text != nullptr ? std::string(text, static_cast<std::size_t>(size)) : std::string();
  }

 private:
  void check(int rc) const {
    if (rc != SQLITE_OK) store_.fail("cannot bind a query value");
  }

  const SqlitePrefsStore& store_;
  sqlite3_stmt* stmt_ = nullptr;
};

namespace {
constexpr int kBusyTimeoutMs = 5000;
}

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file) : file_(std::move(file)) {
  // A bare file name has no folder to create.
  if (file_.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    // A folder that already exists leaves ec clear, so only a real failure throws.
    if (ec) throw PrefsError(file_, "cannot create its folder: " + ec.message());
  }
  if (sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    // The message is copied before closing because it belongs to the connection. SQLite usually
    // hands back a handle even when opening fails, and it must still be closed; it is null only
    // when memory ran out.
    const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw PrefsError(file_, "cannot open: " + message);
  }
  // Another process (a second run on the same data folder) may be writing:
  // wait for it rather than fail with "database is locked".
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // A throwing constructor never reaches the destructor, so the connection is closed by hand. The
  // statement is local to the try block and is finalised before the handler runs; an unfinalised
  // one would make sqlite3_close refuse.
  try {
    // The value column declares no type, so SQLite stores what was bound without converting it:
    // the text "12" stays text and does not become a number.
    Statement create(*this,
                     "CREATE TABLE IF NOT EXISTS prefs ("
                     "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL)");
    create.step();
  } catch (...) {
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

SqlitePrefsStore::~SqlitePrefsStore() { sqlite3_close(db_); }

// SQLite's message describes the latest call on this connection, so call this straight after the
// failure.
void SqlitePrefsStore::fail(const std::string& what) const {
  throw PrefsError(file_, what + ": " + (db_ != nullptr ? sqlite3_errmsg(db_) : "not open"));
}

namespace {
constexpr const char* selectSql = "SELECT type, value FROM prefs WHERE key = ?1";
}

int SqlitePrefsStore::getInt(std::string_view key, int defaultValue) const {
  Statement query(*this, selectSql);
  query.bind(1, key);
  // The order matters: columns may be read only after step() has reported a row, and the
  // short-circuit ensures that.
  if (!query.step() || query.columnInt(0) != static_cast<int>(Type::Int)) return defaultValue;
  return query.columnInt(1);
}

float SqlitePrefsStore::getFloat(std::string_view key, float defaultValue) const {
  Statement query(*this, selectSql);
  query.bind(1, key);
  if (!query.step() || query.columnInt(0) != static_cast<int>(Type::Float)) return defaultValue;
  return static_cast<float>(query.columnDouble(1));
}

std::string SqlitePrefsStore::getString(std::string_view key, std::string_view defaultValue) const {
  Statement query(*this, selectSql);
  query.bind(1, key);
  if (!query.step() || query.columnInt(0) != static_cast<int>(Type::String)) return std::string(defaultValue);
  return query.columnText(1);
}

void SqlitePrefsStore::put(std::string_view key, Type type,
                           const std::variant<int, double, std::string_view>& value) {
  // The type needs its own comparison because SQLite treats 1 and 1.0 as equal: changing a key
  // from int 1 to float 1.0 would otherwise be skipped, and getFloat would go on answering the
  // default.
  Statement upsert(*this,
                   "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value "
                   // Rewriting an unchanged value touches no page, so nothing reaches the disk.
                   "WHERE type IS NOT excluded.type OR value IS NOT excluded.value");
  upsert.bind(1, key);
  upsert.bind(2, static_cast<int>(type));
  // The alternative held picks the bind overload, so an int is stored as an integer, a double as a
  // real and a view as text.
  std::visit([&](const auto& v) { upsert.bind(3, v); }, value);
  upsert.step();
}

void SqlitePrefsStore::setInt(std::string_view key, int value) { put(key, Type::Int, value); }

// A float widens to a double exactly, so it reads back bit for bit.
void SqlitePrefsStore::setFloat(std::string_view key, float value) {
  put(key, Type::Float, static_cast<double>(value));
}

void SqlitePrefsStore::setString(std::string_view key, std::string_view value) {
  put(key, Type::String, value);
}

bool SqlitePrefsStore::hasKey(std::string_view key) const {
  Statement query(*this, "SELECT 1 FROM prefs WHERE key = ?1");
  query.bind(1, key);
  // A row of any type counts, so a true answer does not mean that a given getter will find its
  // type.
  return query.step();
}

void SqlitePrefsStore::deleteKey(std::string_view key) {
  Statement remove(*this, "DELETE FROM prefs WHERE key = ?1");
  remove.bind(1, key);
  // Deleting an absent key matches no row and still ends normally, so it is not an error.
  remove.step();
}

void SqlitePrefsStore::deleteAll() {
  Statement remove(*this, "DELETE FROM prefs");
  // Removes the rows but keeps the table, so the store can be written again at once.
  remove.step();
}

}  // namespace host
