#pragma once
// Text helpers of the platform: ASCII case folding as the component names
// and the element list use it, and the Windows-1250 codec of the file
// boundary. Everything inside the program is UTF-8.
#include <string>
#include <string_view>

// Upper case of the ASCII letters a-z only; every other byte stays.
std::string UpperAscii(std::string_view s);
// Equal when the texts are equal after UpperAscii.
bool SameTextAscii(std::string_view a, std::string_view b);

// The byte length of the UTF-8 character at utf8[i]: 1 for a byte that
// begins no well-formed character, so that a walk over any text ends.
std::size_t Utf8CharLength(std::string_view utf8, std::size_t i);

// Windows-1250 bytes to UTF-8. Every byte has a meaning: the five bytes the
// code page leaves undefined become U+0081, U+0083, U+0088, U+0090, U+0098,
// so any file's strings survive a load and a save unchanged.
std::string Cp1250ToUtf8(std::string_view bytes);
// UTF-8 to Windows-1250. Returns false (and leaves out the character) for a
// character the code page lacks or for a malformed UTF-8 sequence.
bool Utf8ToCp1250(std::string_view utf8, std::string& out);
// As above, with '?' in place of what cannot be encoded.
std::string Utf8ToCp1250Lossy(std::string_view utf8);
// True when every character of the text exists in Windows-1250.
bool FitsCp1250(std::string_view utf8);
// The number of Windows-1250 bytes the text takes.
std::size_t Cp1250Length(std::string_view utf8);
// The longest prefix whose Windows-1250 form has at most max bytes, cut only
// between characters.
std::string TruncateCp1250(std::string_view utf8, std::size_t max);
