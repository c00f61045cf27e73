#pragma once
// The kind of a font face, told by its name, for the readers of an exported
// file that do not have the face: they stand a face of the same kind in its
// place (the metafile's font family, the SVG's generic family).
#include <cstdint>
#include <string>

enum class TFaceKind : std::uint8_t { Unknown, Serif, SansSerif, Monospace };

// By the words of the name, letter case ignored: "Times New Roman CE" and
// "MS Serif" are serif, "Arial CE" and "MS Sans Serif" sans-serif, "Courier
// New" monospace; a name without such a word is Unknown.
TFaceKind FaceKindOf(const std::string& face);
