#pragma once
// The placeable metafile file: a 22-byte placement header (box and units per
// inch), the metafile header, the records and the end record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/PageGeometry.h"
#include "view/MetaPicture.h"

// A picture description that cannot become a file ("Invalid graphic format").
class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

constexpr std::int16_t kMetafileUnitsPerInch = kPageUnitsPerInch;

// The pieces of the file, for a writer that sends records on as they are
// made: the placement header (box 0, 0, xExt, yExt), the metafile header of
// recordWords words of records between it and the end record, and the end
// record.
constexpr std::size_t kPlacementHeaderBytes = 22;
constexpr std::size_t kMetafileHeaderBytes = 18;
std::vector<std::uint8_t> PlacementHeader(std::int16_t xExt, std::int16_t yExt);
std::vector<std::uint8_t> MetafileHeader(std::uint32_t recordWords, std::uint16_t objectCount,
                                         std::uint32_t largestRecordWords);
std::vector<std::uint8_t> EndRecord();
// Raises EInvalidGraphic for a mapping mode other than MM_LOMETRIC or an
// extent below 1.
void CheckPlaceable(std::int16_t mappingMode, std::int16_t xExt, std::int16_t yExt);

// The file bytes of a picture: box (0, 0, XExt, YExt) at 254 units per inch.
// Raises EInvalidGraphic when an extent is below 1, the mapping mode is not
// MM_LOMETRIC or there is no metafile.
std::vector<std::uint8_t> PlaceableMetafileBytes(const TMetafilePict& picture);

// Writes PlaceableMetafileBytes to path. The file appears only when complete:
// on any failure an existing file at path is left as it was.
void SavePlaceableMetafile(const std::string& path, const TMetafilePict& picture);
