#include "qt/Fonts.h"

#include <QFont>
#include <QStringList>

namespace {

// Liberation Sans and Serif have the metrics of Arial and Times New Roman,
// so texts take the same room as on the systems the documents come from.
// The two bitmap fonts have no metric twin; the nearest free faces stand in.
const struct {
  const char* name;
  const char* substitute;
} kSubstitutes[] = {
    {"Arial CE", "Liberation Sans"},   {"Arial", "Liberation Sans"},
    {"Times New Roman CE", "Liberation Serif"}, {"Times New Roman", "Liberation Serif"},
    {"MS Sans Serif", "Liberation Sans"},      {"MS Serif", "Liberation Serif"},
    {"Courier New CE", "Liberation Mono"},     {"Courier New", "Liberation Mono"},
};

}  // namespace

void InstallFontSubstitutes() {
  for (const auto& row : kSubstitutes) {
    QFont::insertSubstitutions(QString::fromLatin1(row.name),
                               QStringList{QString::fromLatin1(row.substitute), QStringLiteral("DejaVu Sans")});
  }
}

QStringList SubstitutedFontNames() {
  QStringList names;
  for (const auto& row : kSubstitutes) names.append(QString::fromLatin1(row.name));
  return names;
}
