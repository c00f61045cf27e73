/*
 * Converts text between UTF-8 and Windows-1250 and folds the case of ASCII letters. One table,
 * kHigh, serves both directions: Cp1250ToUtf8 indexes it by byte, EncodeChar searches it by
 * character. Encoding, counting and cutting UTF-8 text all go through Walk, which hands a callback
 * the Windows-1250 byte and UTF-8 length of one character after another, so they agree on where
 * characters begin.
 */
#include "platform/Text.h"

#include <algorithm>

#include <cstdint>

namespace {
// Entry k is the character of byte 0x80 + k: byte 0x8A is entry 10, U+0160. No value appears
// twice, so a search finds at most one byte and a round trip returns the byte it began with.
const char16_t kHigh[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Has no four-byte form, so c must be below 0x10000; the table's entries all are. U+20AC takes the
// last branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 character at s[i]; returns its length, 0 when malformed.
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& c) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t len;
  if (b0 < 0x80) {
    c = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    c = b0 & 0x07;
  } else {
    return 0;
  }
  // Checked before the loop, so that a character cut off by the end of the text counts as
  // malformed and s[i + k] stays within bounds.
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C4 8D starts with 4 and gives 4 * 64 + 13 = 0x10D.
    c = (c << 6) | (b & 0x3F);
  }
  return len;
}

// The Windows-1250 byte of a character, or -1.
int EncodeChar(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  // The index found gives the byte back: U+010D stands at 104, which is 0xE8.
  for (int k = 0; k < 128; ++k)
    if (kHigh[k] == c) return 0x80 + k;
  return -1;
}

// Walks the text; calls emit(byte or -1, length in UTF-8) for each character.
template <typename F>
void Walk(std::string_view utf8, F emit) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t c = 0;
    std::size_t len = DecodeUtf8(utf8, i, c);
    if (len == 0) {
      // A malformed sequence costs one byte and decoding resumes at the next, so the lengths
      // handed out add up to the whole text.
      emit(-1, 1);
      ++i;
      continue;
    }
    emit(EncodeChar(c), len);
    i += len;
  }
}
}  // namespace

std::size_t Utf8CharLength(std::string_view utf8, std::size_t i) {
  char32_t c = 0;
  const std::size_t len = DecodeUtf8(utf8, i, c);
  return len == 0 ? 1 : len;
}

std::string UpperAscii(std::string_view s) {
  std::string out(s);
  for (char& ch : out)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return out;
}

bool SameTextAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

std::string Cp1250ToUtf8(std::string_view bytes) {
  // Names and most texts are plain ASCII, the same bytes in both.
  if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    AppendUtf8(out, b < 0x80 ? char32_t(b) : char32_t(kHigh[b - 0x80]));
  }
  return out;
}

bool Utf8ToCp1250(std::string_view utf8, std::string& out) {
  bool ok = true;
  out.clear();
  Walk(utf8, [&](int b, std::size_t) {
    // Characters after a failure are still encoded, so out holds all that fits even when the
    // result is false.
    if (b < 0)
      ok = false;
    else
      out += static_cast<char>(b);
  });
  return ok;
}

std::string Utf8ToCp1250Lossy(std::string_view utf8) {
  std::string out;
  Walk(utf8, [&](int b, std::size_t) { out += b < 0 ? '?' : static_cast<char>(b); });
  return out;
}

bool FitsCp1250(std::string_view utf8) {
  std::string ignored;
  return Utf8ToCp1250(utf8, ignored);
}

std::size_t Cp1250Length(std::string_view utf8) {
  std::size_t n = 0;
  // What cannot be encoded counts too, as the one '?' that Utf8ToCp1250Lossy writes for it.
  Walk(utf8, [&](int, std::size_t) { ++n; });
  return n;
}

std::string TruncateCp1250(std::string_view utf8, std::size_t max) {
  // Every byte is at most one character.
  if (utf8.size() <= max) return std::string(utf8);
  // n counts characters and end the UTF-8 bytes they take: with max 2, "čaš" (5 bytes) stops at n
  // = 2, end = 3 and yields "ča".
  std::size_t n = 0, end = 0;
  bool full = false;
  Walk(utf8, [&](int, std::size_t len) {
    if (full) return;
    if (n == max) {
      full = true;
      return;
    }
    ++n;
    end += len;
  });
  return std::string(utf8.substr(0, end));
}
