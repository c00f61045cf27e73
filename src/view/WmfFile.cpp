#include "view/WmfFile.h"

#include <algorithm>

#include "platform/Stream.h"
#include "view/WmfRecords.h"

namespace {

void PutWord(std::vector<std::uint8_t>& out, std::uint16_t w) {
  out.push_back(static_cast<std::uint8_t>(w));
  out.push_back(static_cast<std::uint8_t>(w >> 8));
}

void PutDWord(std::vector<std::uint8_t>& out, std::uint32_t d) {
  PutWord(out, static_cast<std::uint16_t>(d));
  PutWord(out, static_cast<std::uint16_t>(d >> 16));
}

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::uint16_t kMemoryMetafile = 1;
constexpr std::uint16_t kHeaderWords = 9;
constexpr std::uint16_t kVersion = 0x0300;

}  // namespace

std::vector<std::uint8_t> PlaceableMetafileBytes(const TMetafilePict& picture) {
  // Readers divide by the box size and would show nothing (or fail) for an
  // empty box, so such a picture is refused before any byte is written.
  if (!picture.Metafile || picture.MappingMode != MM_LOMETRIC || picture.XExt < 1 ||
      picture.YExt < 1)
    throw EInvalidGraphic("Invalid graphic format");
  const TMetafile& mf = *picture.Metafile;

  std::vector<std::uint8_t> out;
  out.reserve(22 + 18 + mf.Records.size() + 6);
  const std::uint16_t placement[10] = {
      static_cast<std::uint16_t>(kPlaceableKey & 0xFFFF),
      static_cast<std::uint16_t>(kPlaceableKey >> 16),
      0,  // metafile handle
      0,  // box left
      0,  // box top
      static_cast<std::uint16_t>(picture.XExt),
      static_cast<std::uint16_t>(picture.YExt),
      static_cast<std::uint16_t>(kMetafileUnitsPerInch),
      0,  // reserved, two words
      0,
  };
  std::uint16_t checksum = 0;
  for (const std::uint16_t w : placement) {
    PutWord(out, w);
    checksum ^= w;
  }
  PutWord(out, checksum);

  const auto recordWords = static_cast<std::uint32_t>(mf.Records.size() / 2);
  PutWord(out, kMemoryMetafile);
  PutWord(out, kHeaderWords);
  PutWord(out, kVersion);
  PutDWord(out, kHeaderWords + recordWords + wmf::kEofRecordWords);  // whole metafile, in words
  PutWord(out, mf.ObjectCount);
  PutDWord(out, std::max(mf.LargestRecordWords, wmf::kEofRecordWords));
  PutWord(out, 0);  // parameter count, unused

  out.insert(out.end(), mf.Records.begin(), mf.Records.end());
  PutDWord(out, wmf::kEofRecordWords);
  PutWord(out, wmf::META_EOF);
  return out;
}

void SavePlaceableMetafile(const std::string& path, const TMetafilePict& picture) {
  // Build the bytes first: an invalid picture raises before any file exists.
  const std::vector<std::uint8_t> bytes = PlaceableMetafileBytes(picture);
  WriteFileAtomically(path, [&](TStream& s) { s.Write(bytes.data(), bytes.size()); });
}
