/*
 * Finds the greatest height among the five element panels from their constants.
 */
#include "qt/editing/Ueditors.h"

#include <algorithm>

int TallestPanelHeight() {
  return std::max({TProstorPanel::kHeight, TKoordinatniSPanel::kHeight, TFunkcijaPanel::kHeight, TTockePanel::kHeight,
                   TNapisPanel::kHeight});
}
