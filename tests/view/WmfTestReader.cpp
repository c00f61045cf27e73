/*
 * Turns the bytes of a placeable metafile into headers and a list of records, which the other
 * functions then examine. ParseWmf reads the headers at fixed offsets and then steps from record
 * to record by each one's own size. It reports trouble in the error string instead of throwing,
 * leaving whatever was read so far, so callers check that string before relying on the records.
 * CheckObjects replays the object records against a table, while RecordsOf and Dump pick out
 * records and print them.
 */
#include "WmfTestReader.h"

#include <algorithm>
#include <map>

namespace {
// Low byte first, without a bounds check: the caller makes sure that at + 1 is inside the buffer.
std::uint16_t W(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
// The high word is widened before the shift, as shifting it as a signed int could overflow.
std::uint32_t D(const std::vector<std::uint8_t>& b, std::size_t at) { return W(b, at) | (std::uint32_t{W(b, at + 2)} << 16); }
}  // namespace

TParsedWmf ParseWmf(const std::vector<std::uint8_t>& b) {
  TParsedWmf m;
  // 22 bytes of placement header and 18 of metafile header; the last fixed read below takes bytes
  // 38 and 39.
  if (b.size() < 22 + 18) {
    m.error = "file too short";
    return m;
  }
  m.key = D(b, 0);
  m.handle = W(b, 4);
  for (int i = 0; i < 4; ++i) m.box[i] = static_cast<std::int16_t>(W(b, 6 + 2 * i));
  m.inch = W(b, 14);
  m.reserved = D(b, 16);
  m.checksum = W(b, 20);
  // Covers bytes 0 to 19, all that precedes the stored checksum. A mismatch is not an error here;
  // the caller compares the two fields.
  for (std::size_t i = 0; i < 10; ++i) m.computedChecksum ^= W(b, 2 * i);
  m.type = W(b, 22);
  m.headerWords = W(b, 24);
  m.version = W(b, 26);
  m.sizeWords = D(b, 28);
  m.objects = W(b, 32);
  m.maxRecordWords = D(b, 34);
  m.members = W(b, 38);
  // Widened before doubling, so a huge size field does not wrap in 32 bits where std::size_t is
  // wider. The empty default page gives 22 + 2 * 22 = 66 bytes.
  if (22 + 2 * std::size_t{m.sizeWords} != b.size()) {
    m.error = "metafile size does not match the file";
    return m;
  }
  std::size_t at = 22 + 2 * std::size_t{m.headerWords};
  std::uint32_t largest = 0;
  while (at < b.size()) {
    if (at + 6 > b.size()) {
      m.error = "record header past the end";
      return m;
    }
    TParsedRecord r;
    r.sizeWords = D(b, at);
    r.function = W(b, at + 4);
    // Three words are the size and function fields alone. The lower limit also keeps the loop
    // moving: a size of 0 would never advance.
    if (r.sizeWords < 3 || at + 2 * std::size_t{r.sizeWords} > b.size()) {
      m.error = "record size out of range";
      return m;
    }
    r.params.assign(b.begin() + static_cast<std::ptrdiff_t>(at + 6),
                    b.begin() + static_cast<std::ptrdiff_t>(at + 2 * std::size_t{r.sizeWords}));
    largest = std::max(largest, r.sizeWords);
    at += 2 * std::size_t{r.sizeWords};
    m.records.push_back(std::move(r));
    // Stops at the end record, so that bytes following it are noticed below. The record has been
    // moved from, hence the look at the list.
    if (m.records.back().function == 0) break;
  }
  if (m.records.empty() || m.records.back().function != 0 || m.records.back().sizeWords != 3)
    m.error = "no end record";
  else if (at != b.size())
    m.error = "bytes after the end record";
  else if (largest != m.maxRecordWords)
    m.error = "largest record is " + std::to_string(largest) + " words, header says " +
              std::to_string(m.maxRecordWords);
  return m;
}

std::string CheckObjects(const TParsedWmf& m) {
  std::vector<int> table(m.objects, -1);  // kind of the live object, -1 free
  std::map<int, int> selected;            // kind -> index
  for (std::size_t n = 0; n < m.records.size(); ++n) {
    const TParsedRecord& r = m.records[n];
    const std::string where = " at record " + std::to_string(n);
    const int kind = r.function == 0x02FA ? 0 : r.function == 0x02FC ? 1 : r.function == 0x02FB ? 2 : -1;
    if (kind >= 0) {
      // The first free slot is the lowest: with 0, 1 and 2 in use and 1 deleted, the next object
      // becomes 1.
      const auto free = std::find(table.begin(), table.end(), -1);
      if (free == table.end()) return "object table overflow" + where;
      *free = kind;
    } else if (r.function == 0x012D || r.function == 0x01F0) {
      const std::uint16_t i = r.Word(0);
      if (i >= table.size() || table[i] < 0) return "no live object " + std::to_string(i) + where;
      if (r.function == 0x012D) {
        // One selection per kind: selecting another pen releases the earlier one, which may then
        // be deleted.
        selected[table[i]] = i;
      } else {
        // The count comes first because operator[] would add a missing kind with index 0, making
        // object 0 look selected.
        if (selected.count(table[i]) && selected[table[i]] == i) return "deleting a selected object" + where;
        table[i] = -1;
      }
    }
  }
  return {};
}

// The pointers lead into the records of m, so m must outlive them and its list must not change.
std::vector<const TParsedRecord*> RecordsOf(const TParsedWmf& m, std::uint16_t function) {
  std::vector<const TParsedRecord*> out;
  for (const auto& r : m.records)
    if (r.function == function) out.push_back(&r);
  return out;
}

std::string Dump(const TParsedRecord& r) {
  static const std::map<std::uint16_t, const char*> names = {
      {0x0000, "EOF"},           {0x0201, "SETBKCOLOR"},        {0x0102, "SETBKMODE"},
      {0x0104, "SETROP2"},       {0x0209, "SETTEXTCOLOR"},      {0x020B, "SETWINDOWORG"},
      {0x020C, "SETWINDOWEXT"},  {0x0213, "LINETO"},            {0x0214, "MOVETO"},
      {0x012E, "SETTEXTALIGN"},  {0x012D, "SELECTOBJECT"},      {0x01F0, "DELETEOBJECT"},
      {0x041B, "RECTANGLE"},     {0x0325, "POLYLINE"},          {0x0521, "TEXTOUT"},
      {0x02FA, "CREATEPENINDIRECT"}, {0x02FB, "CREATEFONTINDIRECT"}, {0x02FC, "CREATEBRUSHINDIRECT"},
  };
  const auto it = names.find(r.function);
  std::string out = it != names.end() ? it->second : "FUNCTION_";
  if (it == names.end()) out += std::to_string(r.function);
  // A font record also carries its face name as characters, which would be meaningless as numbers.
  if (r.function == 0x02FB) return out;
  for (std::size_t i = 0; i < r.Words(); ++i) {
    out += ' ';
    // Signed, so a stored 0xFFEC prints as -20 and not 65516.
    out += std::to_string(r.Short(i));
  }
  return out;
}
