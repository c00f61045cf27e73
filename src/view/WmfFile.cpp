/*
 * Builds the parts of a placeable metafile as byte vectors and joins them in file order: placement
 * header, metafile header, records, end record. The parts are separate functions so that the
 * canvas can also stream them, writing the metafile header twice. The picture is checked before
 * any part is built.
 */
#include "view/WmfFile.h"

#include <algorithm>

#include "platform/Stream.h"
#include "view/WmfRecords.h"

namespace {

// Low byte first, whatever the byte order of the machine: 0x0300 goes out as 00 03.
void PutWord(std::vector<std::uint8_t>& out, std::uint16_t w) {
  out.push_back(static_cast<std::uint8_t>(w));
  out.push_back(static_cast<std::uint8_t>(w >> 8));
}

// Low word first, so that with PutWord all four bytes run from lowest to highest.
void PutDWord(std::vector<std::uint8_t>& out, std::uint32_t d) {
  PutWord(out, static_cast<std::uint16_t>(d));
  PutWord(out, static_cast<std::uint16_t>(d >> 16));
}

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::uint16_t kMemoryMetafile = 1;
constexpr std::uint16_t kHeaderWords = 9;
constexpr std::uint16_t kVersion = 0x0300;

}  // namespace

std::vector<std::uint8_t> PlacementHeader(std::int16_t xExt, std::int16_t yExt) {
  std::vector<std::uint8_t> out;
  out.reserve(kPlacementHeaderBytes);
  const std::uint16_t placement[10] = {
      static_cast<std::uint16_t>(kPlaceableKey & 0xFFFF),
      static_cast<std::uint16_t>(kPlaceableKey >> 16),
      0,  // metafile handle
      0,  // box left
      0,  // box top
      static_cast<std::uint16_t>(xExt),
      static_cast<std::uint16_t>(yExt),
      static_cast<std::uint16_t>(kMetafileUnitsPerInch),
      0,  // reserved, two words
      0,
  };
  // The checksum is the exclusive or of the ten words before it; a change to any of them must go
  // through this loop. Ten words and the checksum make the 22 bytes of kPlacementHeaderBytes.
  std::uint16_t checksum = 0;
  for (const std::uint16_t w : placement) {
    PutWord(out, w);
    checksum ^= w;
  }
  PutWord(out, checksum);
  return out;
}

// The length does not depend on the counts, which lets the canvas write zeros first and later
// overwrite exactly these bytes with the final values.
std::vector<std::uint8_t> MetafileHeader(std::uint32_t recordWords, std::uint16_t objectCount,
                                         std::uint32_t largestRecordWords) {
  std::vector<std::uint8_t> out;
  out.reserve(kMetafileHeaderBytes);
  PutWord(out, kMemoryMetafile);
  PutWord(out, kHeaderWords);
  PutWord(out, kVersion);
  // Counts the header and the end record as well: 100 words of records give 9 + 100 + 3 = 112.
  PutDWord(out, kHeaderWords + recordWords + wmf::kEofRecordWords);  // whole metafile, in words
  PutWord(out, objectCount);
  // The end record is a record too, so a metafile without larger ones still declares its size.
  PutDWord(out, std::max(largestRecordWords, wmf::kEofRecordWords));
  PutWord(out, 0);  // parameter count, unused
  return out;
}

// Laid out as a size in words followed by the function number, six bytes in all.
std::vector<std::uint8_t> EndRecord() {
  std::vector<std::uint8_t> out;
  PutDWord(out, wmf::kEofRecordWords);
  PutWord(out, wmf::META_EOF);
  return out;
}

void CheckPlaceable(std::int16_t mappingMode, std::int16_t xExt, std::int16_t yExt) {
  // Readers divide by the box size and would show nothing (or fail) for an
  // empty box, so such a picture is refused before any byte is written.
  if (mappingMode != MM_LOMETRIC || xExt < 1 || yExt < 1) throw EInvalidGraphic("Invalid graphic format");
}

std::vector<std::uint8_t> PlaceableMetafileBytes(const TMetafilePict& picture) {
  if (!picture.Metafile) throw EInvalidGraphic("Invalid graphic format");
  CheckPlaceable(picture.MappingMode, picture.XExt, picture.YExt);
  const TMetafile& mf = *picture.Metafile;

  std::vector<std::uint8_t> out = PlacementHeader(picture.XExt, picture.YExt);
  out.reserve(kPlacementHeaderBytes + kMetafileHeaderBytes + mf.Records.size() + 6);
  // The header counts 16-bit words while Records holds bytes, hence the division by two.
  const auto header =
      MetafileHeader(static_cast<std::uint32_t>(mf.Records.size() / 2), mf.ObjectCount, mf.LargestRecordWords);
  out.insert(out.end(), header.begin(), header.end());
  out.insert(out.end(), mf.Records.begin(), mf.Records.end());
  const auto end = EndRecord();
  out.insert(out.end(), end.begin(), end.end());
  return out;
}

void SavePlaceableMetafile(const std::string& path, const TMetafilePict& picture) {
  // Build the bytes first: an invalid picture raises before any file exists.
  const std::vector<std::uint8_t> bytes = PlaceableMetafileBytes(picture);
  WriteFileAtomically(path, [&](TStream& s) { s.Write(bytes.data(), bytes.size()); });
}
