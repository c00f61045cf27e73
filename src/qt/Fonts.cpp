#include "qt/Fonts.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutes() {
  // Liberation Sans and Serif have the metrics of Arial and Times New Roman,
  // so texts take the same room as on the systems the documents come from.
  // The two bitmap fonts have no metric twin; the nearest free faces stand in.
  const struct {
    const char* name;
    const char* substitute;
  } table[] = {
      {"Arial CE", "Liberation Sans"},   {"Arial", "Liberation Sans"},
      {"Times New Roman CE", "Liberation Serif"}, {"Times New Roman", "Liberation Serif"},
      {"MS Sans Serif", "Liberation Sans"},      {"MS Serif", "Liberation Serif"},
      {"Courier New CE", "Liberation Mono"},     {"Courier New", "Liberation Mono"},
  };
  for (const auto& row : table) {
    QFont::insertSubstitutions(QString::fromLatin1(row.name),
                               QStringList{QString::fromLatin1(row.substitute), QStringLiteral("DejaVu Sans")});
  }
}
