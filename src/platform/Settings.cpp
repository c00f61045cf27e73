/*
 * Holds the one settings object, built with its defaults on first use.
 */
#include "platform/Settings.h"

TRunSettings& RunSettings() {
  static TRunSettings settings;
  return settings;
}
