#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace host {

// Persistent preferences: integer, float and string values by key.
// Each key holds one typed value; reading it as another type answers the
// default (an int stored under "x" reads as the default through getFloat).
// Setting a key replaces its value and its type.
class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  virtual int getInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float getFloat(std::string_view key, float defaultValue = 0.f) const = 0;
  virtual std::string getString(std::string_view key, std::string_view defaultValue = "") const = 0;

  virtual void setInt(std::string_view key, int value) = 0;
  virtual void setFloat(std::string_view key, float value) = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;

  virtual bool hasKey(std::string_view key) const = 0;
  virtual void deleteKey(std::string_view key) = 0;
  virtual void deleteAll() = 0;

  // Makes every change durable. Stores that write through do nothing here.
  virtual void save() = 0;
};

// Keeps the values in memory only (tests).
class MemoryPrefsStore : public PrefsStore {
 public:
  int getInt(std::string_view key, int defaultValue = 0) const override;
  float getFloat(std::string_view key, float defaultValue = 0.f) const override;
  std::string getString(std::string_view key, std::string_view defaultValue = "") const override;

  void setInt(std::string_view key, int value) override;
  void setFloat(std::string_view key, float value) override;
  void setString(std::string_view key, std::string_view value) override;

  bool hasKey(std::string_view key) const override;
  void deleteKey(std::string_view key) override;
  void deleteAll() override;
  void save() override {}

 private:
  using Value = std::variant<int, float, std::string>;
  // The value under `key` when it holds a T; nullptr otherwise.
  template <class T>
  const T* valueOf(std::string_view key) const;

  std::map<std::string, Value, std::less<>> values_;
};

// A failure of the preferences database; the message names the file.
class PrefsError : public std::runtime_error {
 public:
  PrefsError(const std::filesystem::path& file, const std::string& what);
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

// Keeps the values in an SQLite database file (table prefs: key, type, value).
// Every change is written at once, so save() has nothing left to do.
// Opening creates the file and its folder when missing; failures throw PrefsError.
class SqlitePrefsStore : public PrefsStore {
 public:
  explicit SqlitePrefsStore(std::filesystem::path file);
  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  int getInt(std::string_view key, int defaultValue = 0) const override;
  float getFloat(std::string_view key, float defaultValue = 0.f) const override;
  std::string getString(std::string_view key, std::string_view defaultValue = "") const override;

  void setInt(std::string_view key, int value) override;
  void setFloat(std::string_view key, float value) override;
  void setString(std::string_view key, std::string_view value) override;

  bool hasKey(std::string_view key) const override;
  void deleteKey(std::string_view key) override;
  void deleteAll() override;
  void save() override {}

  const std::filesystem::path& file() const { return file_; }

 private:
  class Statement;
  enum class Type { Int = 0, Float = 1, String = 2 };

  void put(std::string_view key, Type type, const std::variant<int, double, std::string_view>& value);
  [[noreturn]] void fail(const std::string& what) const;

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
};

}  // namespace host
