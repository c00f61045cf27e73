#pragma once
// The two families of formula failures. EMathParser: the text is not a
// formula. EMathError and its kinds: arithmetic that has no value at this x.
#include "platform/Exceptions.h"

class EMathParser : public Exception {
 public:
  using Exception::Exception;
};

class EMathError : public Exception {
 public:
  using Exception::Exception;
};
class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};
class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};
class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
};
class ENegativeFact : public EMathError {
 public:
  ENegativeFact() : EMathError("Negativna fakulteta") {}
};
class ENegativePower : public EMathError {
 public:
  ENegativePower() : EMathError("Negativna osnova potence") {}
};
