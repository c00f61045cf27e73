#pragma once
// A small, independent reader of placeable metafiles for the tests: it splits
// the file into its headers and records and checks the object table the way
// a player keeps it.
#include <cstdint>
#include <string>
#include <vector>

struct TParsedRecord {
  std::uint32_t sizeWords = 0;
  std::uint16_t function = 0;
  std::vector<std::uint8_t> params;

  std::uint16_t Word(std::size_t i) const { return params[2 * i] | (params[2 * i + 1] << 8); }
  std::int16_t Short(std::size_t i) const { return static_cast<std::int16_t>(Word(i)); }
  std::uint32_t DWord(std::size_t i) const { return Word(i) | (std::uint32_t{Word(i + 1)} << 16); }
  std::size_t Words() const { return params.size() / 2; }
};

struct TParsedWmf {
  // placement header
  std::uint32_t key = 0;
  std::uint16_t handle = 0;
  std::int16_t box[4] = {};
  std::uint16_t inch = 0;
  std::uint32_t reserved = 0;
  std::uint16_t checksum = 0;
  std::uint16_t computedChecksum = 0;
  // metafile header
  std::uint16_t type = 0, headerWords = 0, version = 0;
  std::uint32_t sizeWords = 0;
  std::uint16_t objects = 0;
  std::uint32_t maxRecordWords = 0;
  std::uint16_t members = 0;

  std::vector<TParsedRecord> records;  // up to and including the end record
  std::string error;                   // empty when the file is well formed
};

TParsedWmf ParseWmf(const std::vector<std::uint8_t>& bytes);

// Plays the object records: a created object takes the lowest free index of
// a table of header.objects entries; select and delete must name a live
// object; a deleted object must not be the selected one. Empty when sound,
// else what went wrong.
std::string CheckObjects(const TParsedWmf& wmf);

// A record as text: its function's name, then its parameter words as signed
// numbers ("LINETO 40 30"); a font record is only its name.
std::string Dump(const TParsedRecord& record);

// The records with the given function.
std::vector<const TParsedRecord*> RecordsOf(const TParsedWmf& wmf, std::uint16_t function);
