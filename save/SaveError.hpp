#pragma once

#include <stdexcept>
#include <string>

namespace tlk2 {

// Every failure of the save system's file, cipher, XML and value layers.
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The cipher refused its key or its input (wrong key size, bad Base64, bad padding).
class CipherError : public SaveError {
 public:
  using SaveError::SaveError;
};

// A document lacks what an operation needs, or its text is not well-formed XML.
class DocumentError : public SaveError {
 public:
  using SaveError::SaveError;
};

// An operation on a slot, snapshot or work file failed; names the operation and the file.
class SaveFileError : public SaveError {
 public:
  SaveFileError(std::string operation, std::string file, std::string reason);

  const std::string& operation() const { return operation_; }
  const std::string& file() const { return file_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string operation_;
  std::string file_;
  std::string reason_;
};

// A stored value text that does not parse as the type asked for.
class ValueFormatError : public SaveError {
 public:
  using SaveError::SaveError;
};

// The packed settings are missing or incomplete.
class SetupError : public SaveError {
 public:
  using SaveError::SaveError;
};

// Runs `work`; any other failure it throws becomes a SaveFileError naming the
// operation and the file.
template <class Work>
decltype(auto) asFileOperation(const std::string& operation, const std::string& file, Work&& work) {
  try {
    return work();
  } catch (const SaveFileError&) {
    throw;
  } catch (const std::exception& error) {
    throw SaveFileError(operation, file, error.what());
  }
}

}  // namespace tlk2
