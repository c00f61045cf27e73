#pragma once
// What a closed metafile recording leaves: the metafile itself and the
// picture description that goes with it.
#include <cstdint>
#include <memory>
#include <vector>

// A closed metafile: its records from the two window records up to, not
// including, the end record, with the counts its header declares.
struct TMetafile {
  std::vector<std::uint8_t> Records;
  std::uint16_t ObjectCount = 0;          // most objects alive at once
  std::uint32_t LargestRecordWords = 0;   // the records' largest, in 16-bit words
};

// Mapping mode in which one logical unit is 0.1 mm and y points upward.
constexpr std::int16_t MM_LOMETRIC = 2;

// The picture description: mapping mode, extents in logical units and the
// metafile. It shares the metafile, so it stays valid after the canvas that
// made it records again or is gone.
struct TMetafilePict {
  std::int16_t MappingMode = 0;
  std::int16_t XExt = 0;
  std::int16_t YExt = 0;
  std::shared_ptr<const TMetafile> Metafile;
};
