#pragma once
// The placeable metafile file: a 22-byte placement header (box and units per
// inch), the metafile header, the records and the end record.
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

// The file bytes of a picture: box (0, 0, XExt, YExt) at 254 units per inch.
// Raises EInvalidGraphic when an extent is below 1, the mapping mode is not
// MM_LOMETRIC or there is no metafile.
std::vector<std::uint8_t> PlaceableMetafileBytes(const TMetafilePict& picture);

// Writes PlaceableMetafileBytes to path. The file appears only when complete:
// on any failure an existing file at path is left as it was.
void SavePlaceableMetafile(const std::string& path, const TMetafilePict& picture);
