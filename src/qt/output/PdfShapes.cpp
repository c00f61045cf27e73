/*
 * Rewrites a finished one-page PDF by searching its text, without a general PDF parser.
 * UsePdfShapes locates the trailer, the page, its content stream and its resources, unpacks the
 * content and passes it to RewriteContent, which swaps marker paths for form uses and collects the
 * distinct marker sizes. Those sizes become new objects numbered from the old /Size on, and the
 * file is put together again with fresh offsets. A step that meets an unexpected layout returns
 * the input as it came, so a half-changed file is not handed back.
 */
#include "qt/output/PdfShapes.h"

#include <QByteArray>
#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A path line "x y m" or "x y l": its two numbers as written and as values.
struct PathPoint {
  // Views into the content, which must outlive the point. This text is copied to the output as it
  // stands, so a marker's position is not changed by reformatting.
  std::string_view x, y;
  double vx = 0, vy = 0;
  char op = 0;
};

// The shortest line that fits has five characters, as in "1 2 m". "12.5 -3 l" gives x 12.5, y -3
// and op l; a third number, or characters left over after a number, give nullopt.
std::optional<PathPoint> ParsePoint(std::string_view line) {
  if (line.size() < 5 || line[line.size() - 2] != ' ' || (line.back() != 'm' && line.back() != 'l'))
    return std::nullopt;
  const std::string_view body = line.substr(0, line.size() - 2);
  const std::size_t space = body.find(' ');
  if (space == std::string_view::npos || body.find(' ', space + 1) != std::string_view::npos) return std::nullopt;
  PathPoint p{body.substr(0, space), body.substr(space + 1)};
  p.op = line.back();
  auto read = [](std::string_view s, double& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
  };
  if (!read(p.x, p.vx) || !read(p.y, p.vy)) return std::nullopt;
  return p;
}

// Tells whether a path is still being built after this line, so that an m following other path
// lines is not taken for the start of a new path.
bool IsPathLine(std::string_view line) {
  return line.ends_with(" m") || line.ends_with(" l") || line.ends_with(" c") || line.ends_with(" re") || line == "h";
}

// The shortest text that reads back as the same double, whatever the locale.
std::string Number(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// The content with every path of markers made uses of forms; shapes gets
// the size of each form, in order of their names /Vz0, /Vz1, …
std::string RewriteContent(std::string_view content, std::vector<std::pair<double, double>>& shapes) {
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < content.size();) {
    std::size_t end = content.find('\n', at);
    if (end == std::string_view::npos) end = content.size();
    lines.push_back(content.substr(at, end - at));
    at = end + 1;
  }
  std::string out;
  out.reserve(content.size() / 2);
  bool inPath = false;
  for (std::size_t i = 0; i < lines.size();) {
    if (!inPath && ParsePoint(lines[i]) && lines[i].back() == 'm') {
      // A path begins: all of it must be markers, up to its stroke.
      std::string uses;
      std::size_t j = i;
      bool all = true;
      // Takes four lines at a time. (10, 20) to (14, 26), then (14, 20) to (10, 26), is a marker
      // of size (4, 6); if that is the first size found, it becomes "q 1 0 0 1 10 20 cm /Vz0 Do
      // Q". The q and Q keep one marker's shift from adding to the next.
      while (j + 3 < lines.size() && lines[j] != "S") {
        const auto a = ParsePoint(lines[j]), b = ParsePoint(lines[j + 1]), c = ParsePoint(lines[j + 2]),
                   d = ParsePoint(lines[j + 3]);
        if (!a || !b || !c || !d || a->op != 'm' || b->op != 'l' || c->op != 'm' || d->op != 'l' || c->vx != b->vx ||
            c->vy != a->vy || d->vx != a->vx || d->vy != b->vy || a->vx == b->vx || a->vy == b->vy) {
          all = false;
          break;
        }
        // Signs are kept, so a form runs the same way from its corner. Sizes match only when both
        // doubles are equal, and a new one goes to the end, because its position is its name.
        const std::pair<double, double> size{b->vx - a->vx, b->vy - a->vy};
        auto found = std::find(shapes.begin(), shapes.end(), size);
        if (found == shapes.end()) found = shapes.insert(shapes.end(), size);
        uses += "q 1 0 0 1 ";
        uses.append(a->x).append(" ").append(a->y);
        uses += " cm /Vz" + std::to_string(found - shapes.begin()) + " Do Q\n";
        j += 4;
      }
      // The S is dropped with the path, as each form strokes itself. If a group of four failed or
      // no S follows, uses is thrown away and the lines are copied.
      if (all && j > i && j < lines.size() && lines[j] == "S") {
        out += uses;
        i = j + 1;
        continue;
      }
    }
    // The m of a refused path sets this flag, so its later m lines are copied too and not tried as
    // a path of their own.
    inPath = IsPathLine(lines[i]);
    out.append(lines[i]);
    out += '\n';
    ++i;
  }
  if (!content.ends_with('\n') && !out.empty()) out.pop_back();
  return out;
}

// The number after key in text, "key 12 0 R" or "key 12".
std::optional<long> NumberAfter(std::string_view text, std::string_view key, std::size_t from = 0) {
  // An empty key matches at once, so the number is read from the start of the text. Reading stops
  // after the digits: "12 0 R" gives 12.
  const std::size_t at = text.find(key, from);
  if (at == std::string_view::npos) return std::nullopt;
  std::size_t p = at + key.size();
  while (p < text.size() && (text[p] == ' ' || text[p] == '\n' || text[p] == '\r')) ++p;
  long v = 0;
  const auto r = std::from_chars(text.data() + p, text.data() + text.size(), v);
  if (r.ec != std::errc()) return std::nullopt;
  return v;
}

// The bytes of object n: from after "n 0 obj" to before "endobj".
std::optional<std::pair<std::size_t, std::size_t>> ObjectBody(std::string_view pdf, long n) {
  // The leading newline keeps object 2 from being found inside "12 0 obj".
  const std::string head = "\n" + std::to_string(n) + " 0 obj\n";
  const std::size_t at = pdf.find(head);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t begin = at + head.size(), end = pdf.find("endobj", begin);
  if (end == std::string_view::npos) return std::nullopt;
  return std::make_pair(begin, end);
}

std::string Inflate(std::string_view data, bool& ok) {
  // Qt's zlib functions take a four-byte size first; it need not be exact.
  QByteArray framed(4, '\0');
  // Eight times the packed size, at most 2^30, stored high byte first: 1000 bytes give 8000,
  // framed as 00 00 1F 40.
  const std::uint32_t hint = static_cast<std::uint32_t>(std::min<std::size_t>(data.size() * 8, 1u << 30));
  for (int i = 0; i < 4; ++i) framed[i] = static_cast<char>((hint >> (8 * (3 - i))) & 0xFF);
  framed.append(data.data(), static_cast<qsizetype>(data.size()));
  const QByteArray plain = qUncompress(framed);
  // qUncompress returns an empty array for damaged data, so content that is truly empty counts as
  // a failure too.
  ok = !plain.isEmpty();
  return plain.toStdString();
}

std::string Deflate(const std::string& data) {
  const QByteArray packed = qCompress(QByteArray::fromStdString(data));
  // Drops the size that qCompress puts in front; /FlateDecode takes the bare zlib stream.
  return packed.mid(4).toStdString();
}

}  // namespace

std::string UsePdfShapes(const std::string& pdf) {
  const std::string_view file(pdf);
  // The trailer and the last cross-reference table.
  const std::size_t trailer = file.rfind("trailer");
  const std::size_t startxref = file.rfind("startxref");
  if (trailer == std::string_view::npos || startxref == std::string_view::npos || startxref < trailer) return pdf;
  const auto size = NumberAfter(file, "/Size", trailer), root = NumberAfter(file, "/Root", trailer),
             info = NumberAfter(file, "/Info", trailer), previous = NumberAfter(file, "startxref", startxref);
  if (!size || !root || !previous) return pdf;
  // The one page, its content and its resources.
  const std::size_t page = file.find("/Type /Page\n");
  // The newline in the key keeps "/Type /Pages" from matching. A second page is refused, as only
  // one content stream is rewritten.
  if (page == std::string_view::npos || file.find("/Type /Page\n", page + 1) != std::string_view::npos) return pdf;
  const std::size_t pageEnd = file.find("endobj", page);
  const std::string_view pageText = file.substr(page, pageEnd - page);
  const auto contents = NumberAfter(pageText, "/Contents"), resources = NumberAfter(pageText, "/Resources");
  if (!contents || !resources || pageText.find("/Contents [") != std::string_view::npos ||
      pageText.find("/Resources <<") != std::string_view::npos)
    return pdf;
  const auto stream = ObjectBody(file, *contents), res = ObjectBody(file, *resources);
  if (!stream || !res) return pdf;
  const std::string_view streamObj = file.substr(stream->first, stream->second - stream->first);
  if (streamObj.find("/FlateDecode") == std::string_view::npos) return pdf;
  std::optional<long> length = NumberAfter(streamObj, "/Length");
  if (!length) return pdf;
  // The length may be a reference: in "/Length 12 0 R" the 12 is an object number, and the byte
  // count is the number that object holds.
  if (streamObj.find("/Length " + std::to_string(*length) + " 0 R") != std::string_view::npos) {
    const auto lengthObj = ObjectBody(file, *length);
    if (!lengthObj) return pdf;
    length = NumberAfter(file.substr(lengthObj->first, lengthObj->second - lengthObj->first), "");
    if (!length) return pdf;
  }
  const std::size_t data = streamObj.find("stream\n");
  if (data == std::string_view::npos || data + 7 + static_cast<std::size_t>(*length) > streamObj.size()) return pdf;
  bool ok = false;
  const std::string content = Inflate(streamObj.substr(data + 7, static_cast<std::size_t>(*length)), ok);
  if (!ok) return pdf;
  std::vector<std::pair<double, double>> shapes;
  const std::string rewritten = RewriteContent(content, shapes);
  if (shapes.empty()) return pdf;

  // The resources with the forms named in them.
  std::string resourceText(file.substr(res->first, res->second - res->first));
  // /Size is one more than the highest object number, so the forms start there: with /Size 12, two
  // shapes become objects 12 and 13.
  std::string names;
  for (std::size_t i = 0; i < shapes.size(); ++i)
    names += "/Vz" + std::to_string(i) + " " + std::to_string(*size + static_cast<long>(i)) + " 0 R\n";
  const std::size_t xobjects = resourceText.find("/XObject <<\n");
  if (xobjects != std::string::npos) {
    resourceText.insert(xobjects + 12, names);
  } else {
    // The last >> closes the resource dictionary itself, not one nested in it.
    const std::size_t close = resourceText.rfind(">>");
    if (close == std::string::npos) return pdf;
    resourceText.insert(close, "/XObject <<\n" + names + ">>\n");
  }

  // The file again with the changed objects in their places and the forms
  // after the last object, then a cross-reference table for all of them.
  const std::size_t table = static_cast<std::size_t>(*previous);
  // The offset must lead to a plain table; a file with a cross-reference stream is left alone.
  if (table > file.size() || !file.substr(table).starts_with("xref")) return pdf;
  const std::string packed = Deflate(rewritten);
  // The new length is written directly, so a separate length object is no longer consulted for
  // this stream.
  std::vector<std::pair<std::pair<std::size_t, std::size_t>, std::string>> changes = {
      {*stream, "<<\n/Length " + std::to_string(packed.size()) + "\n/Filter /FlateDecode\n>>\nstream\n" + packed +
                    "\nendstream\n"},
      {*res, resourceText}};
  // The copying below only moves forward, and either object may come first in the file.
  std::sort(changes.begin(), changes.end());
  std::string out;
  out.reserve(table);
  std::size_t at = 0;
  for (const auto& [range, body] : changes) {
    // Overlapping ranges, as when content and resources are the same object, cannot both be
    // replaced.
    if (range.first < at) return pdf;
    out.append(file.substr(at, range.first - at));
    out += body;
    at = range.second;
  }
  if (at > table) return pdf;
  out.append(file.substr(at, table - at));
  // The offset search below needs a newline before "n 0 obj", also for the first form.
  if (!out.ends_with('\n')) out += '\n';
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const std::string dx = Number(shapes[i].first), dy = Number(shapes[i].second);
    const std::string form = "0 0 m\n" + dx + " " + dy + " l\n" + dx + " 0 m\n0 " + dy + " l\nS\n";
    // A box far beyond the shape: the form never cuts a wide pen's ends.
    out += std::to_string(*size + static_cast<long>(i)) +
           " 0 obj\n<<\n/Type /XObject\n/Subtype /Form\n/BBox [-100000 -100000 100000 100000]\n"
           "/Resources << >>\n/Length " +
           std::to_string(form.size()) + "\n>>\nstream\n" + form + "endstream\nendobj\n";
  }
  // With /Size 12 and two shapes this is 14, for the entries 0 to 13.
  const long count = *size + static_cast<long>(shapes.size());
  // Taken before the table is appended, because startxref must give the offset of the word xref.
  const std::size_t xref = out.size();
  std::string entries = "xref\n0 " + std::to_string(count) + "\n0000000000 65535 f \n";
  // Offsets are searched in the new text, since the replaced objects have shifted those after
  // them. A number without an object leaves the file unchanged.
  for (long n = 1; n < count; ++n) {
    const std::size_t found = out.find("\n" + std::to_string(n) + " 0 obj\n");
    if (found == std::string::npos) return pdf;
    // found is the newline, so the object starts one byte later. Ten digits, as in 0000001234,
    // make each entry the 20 bytes the format demands.
    std::string offset = std::to_string(found + 1);
    offset.insert(0, offset.size() < 10 ? 10 - offset.size() : 0, '0');
    entries += offset + " 00000 n \n";
  }
  out += entries;
  out += "trailer\n<<\n/Size " + std::to_string(count) + "\n/Root " + std::to_string(*root) + " 0 R\n" +
         (info ? "/Info " + std::to_string(*info) + " 0 R\n" : std::string()) + ">>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return out;
}
