/*
 * Looks up the print module on the first call only; later calls get that answer, whatever folders
 * they pass.
 */
#include "qt/print/PrintSupport.h"

TPrintSupport* PrintSupport(const QStringList& folders) {
  static TPrintSupport* const support = [&folders]() -> TPrintSupport* {
    const auto of = reinterpret_cast<TPrintSupportOfModule>(
        FindModuleFunction(folders, QStringLiteral(VEZLA_PRINT_MODULE_FILE), kPrintSupportSymbol));
    return of ? of() : nullptr;
  }();
  return support;
}
