#pragma once
// The run-time settings, kept only for the run and read at drawing time.
#include <cstdint>

struct TRunSettings {
  bool ExportTransparent = false;  // an export leaves the page unfilled
  std::int16_t ExportBorder = 20;  // page units around the exported page; 0 = none
  std::int16_t GridMinPixels = 5;  // on screen, grid lines closer than this are left out
  char DecimalSeparator = '.';     // of the numbers shown on the axes (the system's)
  double ScreenPixelsPerMm = 0;    // the screen measured with a ruler; 0 = by its logical inch
};

// The settings of this run; the settings dialog and the command line change them.
TRunSettings& RunSettings();

// Keeps the settings as they are and puts them back when it goes, however the
// scope ends.
class TSettingsScope {
 public:
  TSettingsScope() : saved_(RunSettings()) {}
  ~TSettingsScope() { RunSettings() = saved_; }
  TSettingsScope(const TSettingsScope&) = delete;
  TSettingsScope& operator=(const TSettingsScope&) = delete;

 private:
  TRunSettings saved_;
};
