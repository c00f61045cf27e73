#pragma once
// The exception classes of the platform layer. Every failure carries the
// message text that the user (or a script) is shown.
#include <stdexcept>
#include <string>

// The general exception: the base of every error the program raises itself.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// Component naming and ownership errors.
class EComponentError : public Exception {
 public:
  using Exception::Exception;
};

// A reference of the wrong class ("Invalid class typecast").
class EInvalidCast : public Exception {
 public:
  using Exception::Exception;
};

// Stream and filer errors of the component stream.
class EStreamError : public Exception {
 public:
  using Exception::Exception;
};
class EReadError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EClassNotFound : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
// A file that cannot be opened or created.
class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
// A save over a file that this user may not write: refused, the file stays.
class EWriteProtected : public EFOpenError {
 public:
  using EFOpenError::EFOpenError;
};

// printf-style formatting for the message templates ("Class %s not found").
std::string FormatMessage(const char* pattern, const std::string& a);
std::string FormatMessage(const char* pattern, const std::string& a, const std::string& b,
                          const std::string& c);
