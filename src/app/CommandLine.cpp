#include "app/CommandLine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>

#include "model/Document.h"
#include "model/Funkcija.h"
#include "model/Prostor.h"
#include "model/Slika.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "platform/PageGeometry.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "view/Export.h"
#include "VezlaVersion.h"

namespace {

// A wrong argument: reported with a pointer to --help, exit status 2.
struct UsageError {
  // Follows "error: " in the report. The type does not derive from std::exception, so a handler
  // for that class lets it pass; it needs a catch of its own.
  std::string message;
};

struct ExportRequest {
  std::string output;
  std::string input;
  const TOutputFormat* format = nullptr;  // a row of the table of output formats
  std::optional<std::int16_t> border;  // page units
  bool transparent = false;
  std::optional<int> dpi;
};

// The range of --dpi: below it a picture is a few pixels, above it a page
// would need gigabytes.
constexpr int kMinDpi = 10;
constexpr int kMaxDpi = 2400;

// Accepts digits only, so a sign, a blank or an empty text is refused along with values out of
// range.
int ParseDpi(const std::string& text) {
  bool digits = !text.empty();
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      digits = false;
      break;
    }
    value = value * 10 + (c - '0');
    // With "99999" the loop leaves at 9999, already above 2400, and the range test below refuses
    // it. The value can thus never pass 24009.
    if (value > kMaxDpi) break;  // stop before a long text overflows
  }
  if (!digits || value < kMinDpi || value > kMaxDpi)
    throw UsageError{"--dpi takes whole dots per inch from " + std::to_string(kMinDpi) + " to " +
                     std::to_string(kMaxDpi) + ", not '" + text + "'"};
  return value;
}

// The largest border in whole millimetres whose page units fit the setting.
constexpr int kMaxBorderMm = kPageMax / kPageUnitsPerMm;

// Whole millimetres as the settings dialog takes them: digits only, no sign,
// no blanks; the value must fit the 16-bit setting once made page units.
std::int16_t ParseBorder(const std::string& text) {
  bool digits = !text.empty();
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      digits = false;
      break;
    }
    value = value * 10 + (c - '0');
    if (value > kMaxBorderMm) break;  // stop before a long text overflows
  }
  if (!digits) throw UsageError{"--border takes whole millimetres (digits only), not '" + text + "'"};
  if (value > kMaxBorderMm)
    throw UsageError{"--border " + text + " is too big: at most " + std::to_string(kMaxBorderMm) + " mm"};
  // The check against kMaxBorderMm makes this narrowing fit: 2 mm becomes 20 page units.
  return static_cast<std::int16_t>(value * kPageUnitsPerMm);
}

// Page units as millimetres: "100" or "100.5".
std::string MmText(int units) {
  std::string text = std::to_string(units / kPageUnitsPerMm);
  // One digit is enough because a millimetre has ten units: 1005 gives "100" and then ".5".
  if (units % kPageUnitsPerMm != 0) text += "." + std::to_string(std::abs(units % kPageUnitsPerMm));
  // Integer division drops the sign of values between -1 and 0 mm: -5 units would read "0.5"
  // without this.
  if (units < 0 && units > -kPageUnitsPerMm) text = "-" + text;
  return text;
}

// A border given with --border must leave the bordered page within what a
// metafile holds; checked once the page is known, before anything is drawn.
// A page side is 16 bits, so a border of 0 always fits.
void CheckBorderFits(const ExportRequest& request, const TSlika& picture) {
  if (!request.border || !request.format->picture || !picture.Prostor()) return;
  const TProstor& space = *picture.Prostor();
  const int side = std::max(space.Width(), space.Height());
  const int border = *request.border;
  if (side + 2 * border <= kMaxExportExtent) return;
  const int largestMm = (kMaxExportExtent - side) / 2 / kPageUnitsPerMm;
  throw UsageError{"--border " + MmText(border) + " does not fit with the page of " + request.input + " (" +
                   MmText(space.Width()) + " x " + MmText(space.Height()) + " mm): the page and its border " +
                   "must fit " + MmText(kMaxExportExtent) + " mm a side, so the border can be at most " +
                   std::to_string(largestMm) + " mm"};
}

// The format an output file name asks for, by the extension of its file
// name (after the last "."), letter case ignored.
const TOutputFormat& FormatOf(const std::string& path) {
  const std::size_t separator = path.find_last_of("/\\");
  const std::string name = path.substr(separator == std::string::npos ? 0 : separator + 1);
  const std::size_t dot = name.rfind('.');
  const std::string extension = dot == std::string::npos ? std::string() : UpperAscii(name.substr(dot + 1));
  if (const TOutputFormat* format = FindOutputFormat(extension)) return *format;
  // ".WMF (metafile), .PDF, … or .VEZ (document)": the first and the last
  // are the built-in formats.
  const std::vector<TOutputFormat>& formats = OutputFormats();
  std::string known;
  for (std::size_t i = 0; i < formats.size(); ++i) {
    if (i > 0) known += i + 1 == formats.size() ? " or " : ", ";
    known += "." + formats[i].extension;
    if (i == 0) known += " (metafile)";
    if (i + 1 == formats.size()) known += " (document)";
  }
  throw UsageError{"cannot write '" + path + "': the output's extension must be " + known};
}

// An option's value: "--name=value" or the next argument.
std::string OptionValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name) {
  // Expects that IsOption has matched the argument. "--dpi=" yields an empty value, which is left
  // to the option's own parser to refuse.
  const std::string& arg = args[i];
  if (arg.size() > name.size() && arg[name.size()] == '=') return arg.substr(name.size() + 1);
  if (i + 1 >= args.size()) throw UsageError{name + " needs a value"};
  // Moves the caller's index on, so the value is not read again as an argument. It is taken
  // whatever it looks like: "--border -5" hands "-5" to ParseBorder, which refuses it.
  return args[++i];
}

// The character after the name must be "=", so "--dpix=3" does not pass for --dpi.
bool IsOption(const std::string& arg, const std::string& name) {
  return arg == name || (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=');
}

ExportRequest ParseExport(const std::vector<std::string>& args) {
  ExportRequest request;
  std::optional<std::string> output;
  std::vector<std::string> inputs;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
      inputs.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (IsOption(arg, "--export")) {
      if (output) throw UsageError{"--export is given twice"};
      output = OptionValue(args, i, "--export");
    } else if (IsOption(arg, "--border")) {
      if (request.border) throw UsageError{"--border is given twice"};
      request.border = ParseBorder(OptionValue(args, i, "--border"));
    } else if (arg == "--transparent") {
      request.transparent = true;
    } else if (IsOption(arg, "--dpi")) {
      if (request.dpi) throw UsageError{"--dpi is given twice"};
      request.dpi = ParseDpi(OptionValue(args, i, "--dpi"));
    } else {
      throw UsageError{"unknown option '" + arg + "'"};
    }
  }
  if (!output) {
    if (!inputs.empty()) throw UsageError{"nothing to do with '" + inputs.front() + "': use --export OUT IN.VEZ"};
    throw UsageError{"--border and --transparent need --export OUT IN.VEZ"};
  }
  if (inputs.empty()) throw UsageError{"--export " + *output + " needs the document to read"};
  if (inputs.size() > 1) throw UsageError{"only one document can be exported at a time"};
  request.output = *output;
  request.input = inputs.front();
  if (request.output.empty()) throw UsageError{"--export needs a file name"};
  request.format = &FormatOf(request.output);
  if (!request.format->picture && (request.border || request.transparent))
    throw UsageError{"--border and --transparent apply to a picture export, not to a .VEZ document"};
  if (request.dpi && !request.format->takesDpi) {
    std::string which;
    for (const TOutputFormat& f : OutputFormats())
      if (f.takesDpi) which += (which.empty() ? "." : " or .") + f.extension;
    throw UsageError{"--dpi applies to " + (which.empty() ? std::string("no output") : which + " exports") +
                     " only"};
  }
  return request;
}

// Keeps the run settings and the message function of the caller and puts
// them back when the run ends, however it ends. The messages raised in the
// meantime are kept, to be reported as warnings that name their element.
class RunScope {
 public:
  RunScope() : message_([this](const std::string& text) { messages_.push_back(text); }) {}
  // The messages raised since the last call.
  std::vector<std::string> Take() { return std::exchange(messages_, {}); }

 private:
  // A run asks nothing: a question (whether to replace a write-protected
  // file) is answered No, and the refusal is the run's error.
  struct NoQuestions {
    QuestionFunction previous = SetQuestionFunction([](const std::string&) { return false; });
    ~NoQuestions() { SetQuestionFunction(std::move(previous)); }
  };

  TSettingsScope settings_;
  std::vector<std::string> messages_;
  TMessageScope message_;
  NoQuestions questions_;
};

// A graph's formula and the reason it is not drawn, for the warning that
// names it: its element's name, its formula, the reason.
std::string FunctionWarning(const TFunkcija& f, const std::string& reason) {
  return f.Name() + " '" + f.funkcija() + "': " + reason;
}

// Writes the warnings of one step: first one for each graph that became
// faulty in it (said in faulty), in the order of the picture, then every
// other message raised, each once.
void ReportWarnings(std::ostream& err, const std::vector<std::string>& messages,
                    const std::vector<std::pair<const TFunkcija*, std::string>>& faulty) {
  for (const auto& [f, reason] : faulty) err << "warning: " << FunctionWarning(*f, reason) << '\n';
  std::vector<std::string> shown;
  for (const std::string& m : messages) {
    if (std::find(shown.begin(), shown.end(), m) != shown.end()) continue;
    shown.push_back(m);
    err << "warning: " << m << '\n';
  }
}

std::vector<TFunkcija*> Functions(const TSlika& picture) {
  std::vector<TFunkcija*> functions;
  for (int i = 0; i < picture.Count(); ++i)
    if (auto* f = dynamic_cast<TFunkcija*>(picture.Element(i))) functions.push_back(f);
  return functions;
}

// The graphs whose formula the reader refused, with the refusal.
std::vector<std::pair<const TFunkcija*, std::string>> RefusedFormulas(const TSlika& picture) {
  std::vector<std::pair<const TFunkcija*, std::string>> refused;
  for (const TFunkcija* f : Functions(picture))
    if (!f->fault().empty()) refused.emplace_back(f, f->fault());
  return refused;
}

// The graphs that were drawable before the export and failed while drawn,
// with the fault each met.
std::vector<std::pair<const TFunkcija*, std::string>> FailedWhileDrawn(TGraphFaultWatch& watch) {
  std::vector<std::pair<const TFunkcija*, std::string>> failed;
  for (const TFunkcija* f : watch.Failed()) failed.emplace_back(f, f->fault());
  return failed;
}

int ReportUsageError(const UsageError& e, std::ostream& err) {
  err << "error: " << e.message << "\nTry 'vezla --help' for more information.\n";
  return kExitUsage;
}

int RunExport(const ExportRequest& request, std::ostream& err) {
  RunScope scope;
  if (request.border) RunSettings().ExportBorder = *request.border;
  if (request.transparent) RunSettings().ExportTransparent = true;

  std::unique_ptr<TSlika> picture;
  try {
    // A formula the reader refuses draws nothing; that is a warning, the
    // export goes on.
    picture = LoadDocumentFile(request.input);
  } catch (const std::exception& e) {
    ReportWarnings(err, scope.Take(), {});
    err << "error: " << FileFailureText(request.input, e) << '\n';
    return kExitFailure;
  }
  ReportWarnings(err, scope.Take(), RefusedFormulas(*picture));
  try {
    CheckBorderFits(request, *picture);
  } catch (const UsageError& e) {
    return ReportUsageError(e, err);
  }
  TGraphFaultWatch drawable(*picture);
  try {
    request.format->write(*picture, request.output, request.dpi.value_or(kDefaultDpi));
  } catch (const EExportTooLarge& e) {
    ReportWarnings(err, scope.Take(), FailedWhileDrawn(drawable));
    err << "error: " << e.what() << '\n';
    return kExitFailure;
  } catch (const std::exception& e) {
    ReportWarnings(err, scope.Take(), FailedWhileDrawn(drawable));
    err << "error: " << FileFailureText(request.output, e) << '\n';
    return kExitFailure;
  }
  ReportWarnings(err, scope.Take(), FailedWhileDrawn(drawable));
  return kExitOk;
}

}  // namespace

std::string CommandLineHelp() {
  std::string formats;
  bool dpi = false;
  for (const TOutputFormat& f : OutputFormats()) {
    std::string ext = "." + f.extension;
    ext.resize(6, ' ');
    formats += "  " + ext + f.description + "\n";
    dpi = dpi || f.takesDpi;
  }
  return "Usage: vezla [IN.VEZ]\n"
         "       vezla --export OUT IN.VEZ [--border MM] [--transparent]" +
         std::string(dpi ? " [--dpi N]" : "") +
         "\n"
         "\n"
         "Without arguments vezla opens its window, with IN.VEZ alone the window\n"
         "with that document. With --export it reads the document IN.VEZ and\n"
         "writes OUT without a window; the extension of OUT chooses the format\n"
         "(letter case does not matter):\n" +
         formats +
         "\n"
         "Options:\n" +
         std::string(dpi ? "  --dpi N          resolution of an image export in dots per inch\n"
                           "                   (default " + std::to_string(kDefaultDpi) + ", " +
                           std::to_string(kMinDpi) + " to " + std::to_string(kMaxDpi) + ")\n"
                         : "") +
         "  --export OUT     write OUT from the document given as the argument\n"
         "  --border MM      border around the exported page in whole millimetres\n"
         "                   (default 2; 0 for none); the page and its border must\n"
         "                   fit 3276.7 mm a side\n"
         "  --transparent    leave the exported page unfilled: only the lines and\n"
         "                   texts are drawn\n"
         "  --help           show this help and exit\n"
         "  --version        show the version and exit\n"
         "\n"
         "Each faulty formula in the document is one warning that names its\n"
         "graph, the formula and the fault; the export goes on without that\n"
         "graph. Nothing is written when the export fails, and an existing OUT\n"
         "is then left as it was.\n"
         "\n"
         "Exit status: 0 on success, 1 when reading or writing fails, 2 when the\n"
         "arguments are wrong.\n";
}

bool WantsCommandLine(const std::vector<std::string>& args) { return !args.empty(); }

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // --help and --version answer whatever else is given, as scripts expect.
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h") {
      out << CommandLineHelp();
      return kExitOk;
    }
  }
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "--version") {
      out << "vezla " << kVezlaVersion << '\n';
      return kExitOk;
    }
  }
  ExportRequest request;
  try {
    request = ParseExport(args);
  } catch (const UsageError& e) {
    return ReportUsageError(e, err);
  }
  return RunExport(request, err);
}
