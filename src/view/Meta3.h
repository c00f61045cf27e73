#pragma once
// The metafile canvas: records the drawing calls as Windows metafile records
// in page units (0.1 mm, y up), for the export at true size. Also brings in
// the picture description and the placeable file writer.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Stream.h"
#include "view/MetaPicture.h"
#include "view/WmfFile.h"
#include "view/WmfHandleTable.h"
#include "view/WmfRecords.h"

// A rectangle of page units; the export puts the lower-left corner of the
// bordered page in left/top and the upper-right corner in right/bottom.
struct TBoundsRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const TBoundsRect&, const TBoundsRect&) = default;
};

// Records pens, brushes and fonts as objects created only when the drawing
// state differs from the selected one; the old object is deleted after the
// new one is selected, so at most four objects are alive at once.
class TMetafileCanvas : public TCanvas {
 public:
  // The page area the metafile covers; read when a recording begins.
  TBoundsRect Bounds;

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Polyline(const std::vector<TPoint>& points) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;

  // Ends the recording (beginning one first if nothing was drawn), keeps its
  // metafile and describes it: mapping mode MM_LOMETRIC, x extent right -
  // left, y extent bottom - top. Drawing afterwards begins a new recording
  // that holds everything drawn so far.
  TMetafilePict Close();

  // Instead of keeping a metafile for Close, the recording goes straight to
  // the stream as a placeable metafile file, from its first byte (the stream
  // is at its start): the headers and the window records when the recording
  // begins, the records in blocks as they are made, and at EndStream the end
  // record and the header's counts, written again over the first ones. Set
  // before the first drawing call. The bytes are those of
  // PlaceableMetafileBytes(Close()); an extent below 1 raises EInvalidGraphic
  // at the first drawing call.
  void StreamTo(TStream& out);
  void EndStream();

  // The metafile of the last Close; none before the first.
  const std::shared_ptr<const TMetafile>& Metafile() const { return metafile_; }
  bool Recording() const { return recording_; }

 private:
  template <typename Log>
  struct TSelected {
    int index = -1;  // in the object table; -1 before the first selection
    Log log;
  };

  void Record();
  void StartStream();
  wmf::TWmfRecords WindowRecords() const;
  TMetafilePict Describe() const;
  void FlushMove();
  void UsePen();
  void UseBrush();
  void UseFont();
  void UseRop();
  void UseTextState();
  template <typename Log, typename Create>
  void Select(TSelected<Log>& selected, const Log& wanted, Create create);

  wmf::TLogPen WantedPen() const;
  wmf::TLogBrush WantedBrush() const;
  wmf::TLogFont WantedFont() const;

  // Every drawing record since the canvas was made; a recording after Close
  // carries them on, so the state below stays valid across recordings.
  wmf::TWmfRecords drawing_;
  wmf::TWmfHandleTable handles_;
  TSelected<wmf::TLogPen> pen_;
  TSelected<wmf::TLogBrush> brush_;
  TSelected<wmf::TLogFont> font_;
  std::uint16_t rop_ = wmf::R2_COPYPEN;  // every device context starts with it
  std::optional<std::uint16_t> textAlignSet_;
  std::optional<std::uint32_t> textColor_;
  std::optional<std::uint16_t> bkMode_;
  std::optional<std::uint32_t> bkColor_;
  std::optional<TPoint> pendingMove_;  // a move not yet written, see MoveTo
  // Where the last line written ended, and the size of the drawing just
  // after it: a line to the same point straight after it is left out.
  std::optional<TPoint> lastLineEnd_;
  std::size_t lastLineBytes_ = 0;

  bool recording_ = false;
  TBoundsRect recordedBounds_;
  std::shared_ptr<const TMetafile> metafile_;
  TStream* sink_ = nullptr;
  std::size_t windowBytes_ = 0;
  std::uint32_t windowLargest_ = 0;
};
