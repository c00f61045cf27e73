#pragma once
// The document file: the picture as a component stream beginning with
// "TPF0", the picture as root record and one record per element in list
// order. The same picture always gives the same bytes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Slika.h"
#include "platform/Stream.h"

// Writes the signature and the picture's root record. Output goes out in
// blocks of 4096 bytes; a failed block raises "Stream write error".
void SaveDocument(TSlika& picture, TStream& stream);
std::vector<std::uint8_t> SaveDocumentBytes(TSlika& picture);
// Writes the document to a new file beside the target and renames it over
// the target only when every byte is written: a failed save keeps the old file.
void SaveDocumentFile(TSlika& picture, const std::string& path);

// Reads a document into a picture made by TSlika::CreateEmpty. Raises with
// the reader's message on any fault; the picture is then to be discarded.
void LoadDocument(TStream& stream, TSlika& picture);
// A new picture read from bytes or a file, handed over only when complete.
std::unique_ptr<TSlika> LoadDocumentBytes(const std::vector<std::uint8_t>& bytes);
std::unique_ptr<TSlika> LoadDocumentFile(const std::string& path);
