#pragma once
// The tool buttons' pictures, painted by the program itself at the size and
// pixel density they are shown at.
#include <QIcon>

enum class TToolIcon {
  Prostor,         // millimetre paper
  KoordinatniS,    // two axes with arrows
  Funkcija,        // a wave over an axis
  Tocke,           // measured points with their line
  Prev,            // arrow to the left
  Next,            // arrow to the right
  ZoomIn,          // magnifier with a plus
  ZoomOut,         // magnifier with a minus
  ZoomAll,         // magnifier over a framed page
  FileNew,         // a blank sheet
  Load,            // an open folder
  Save,            // a diskette
  SaveAs,          // a diskette with a pencil
  Export,          // a framed picture
  Print,           // a printer with a sheet
  PrintPreview,    // a printed sheet under a magnifier
  Undo,            // a curved arrow turning back to the left
  Redo,            // the same arrow turning to the right
  Copy,            // two sheets, one over the other
  Delete,          // a red cross
  Settings,        // sliders
  Info,            // "i" in a circle
  UvoziTocke,      // measured points with an arrow bringing them in
  Napis,           // a letter A written on a line
};

QIcon ToolIcon(TToolIcon which);
