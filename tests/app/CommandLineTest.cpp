// The command line, called in the test process: conversions by extension,
// the border and transparency options, warnings from faulty formulas,
// failures that write nothing, usage errors, help and version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../view/WmfTestReader.h"
#include "AppTestSupport.h"
#include "support/PlainUser.h"
#include "platform/Settings.h"
#include "view/Export.h"
#include "view/WmfRecords.h"

namespace {

// Compares the key of a placeable metafile, 0x9AC6CDD7, as it lies in the file with the low byte
// first. The size is tested before the bytes are indexed, so an empty or very short file is simply
// no metafile.
bool IsMetafile(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() > 4 && bytes[0] == 0xD7 && bytes[1] == 0xCD && bytes[2] == 0xC6 && bytes[3] == 0x9A;
}

// ---- conversions ----------------------------------------------------------------

struct ConversionCase {
  // Becomes the last part of the test's name, so it must be unique within its table and hold
  // letters, digits or underscores only, as GoogleTest demands.
  const char* name;
  const char* output;  // file name in the test directory
  bool metafile;       // else a document
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the case
// type. Without it a failure would print the struct as raw bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

// The fixture base is a plain testing::Test, so the parameter comes in through WithParamInterface.
// GoogleTest builds a new fixture for each case, and with it a new temp_, so one case's output
// cannot satisfy another's check.
class Conversion : public CommandLineTest, public testing::WithParamInterface<ConversionCase> {};

// Runs the same document through each output name and compares the file with what the export or
// save function gives in memory for that document. The extension alone decides which of the two is
// expected.
TEST_P(Conversion, ExtensionChoosesTheFormat) {
  const ConversionCase& c = GetParam();
  const std::string in = FixturePath("tocke_regresija.vez");
  const RunResult r = Run({"--export", Path(c.output), in});
  EXPECT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(r.err, "");
  // Comparing the whole listing shows two things at once: the output keeps the exact spelling
  // asked for, such as out.wMf, and no second file is left beside it.
  EXPECT_EQ(Files(), std::set<std::string>{c.output});
  const std::vector<std::uint8_t> written = ReadBytes(Path(c.output));
  if (c.metafile) {
    ASSERT_TRUE(IsMetafile(written));
    // The same picture as exported in the program itself.
    EXPECT_EQ(written, ExportPictureBytes(*LoadDocumentFile(in)));
  } else {
    // The document as this program saves it; the reference file is byte
    // for byte what the program writes.
    EXPECT_EQ(written, SaveDocumentBytes(*LoadDocumentFile(in)));
    // Ties the writer to a stored file as well as to itself. A deliberate change of the saved
    // format therefore needs a new tocke_regresija.vez, even though the comparison above would
    // still hold.
    EXPECT_EQ(written, ReadBytes(in));
  }
}

const ConversionCase kConversions[] = {
    {"MetafileUpperCase", "out.WMF", true},
    {"MetafileLowerCase", "out.wmf", true},
    {"MetafileMixedCase", "out.wMf", true},
    {"MetafileAfterOtherDots", "graf.v1.wmf", true},
    {"DocumentUpperCase", "out.VEZ", false},
    {"DocumentLowerCase", "out.vez", false},
    {"DocumentMixedCase", "out.Vez", false},
};

// The last argument names each instance from the case, giving for example
// Outputs/Conversion.ExtensionChoosesTheFormat/MetafileUpperCase instead of a bare index, so a
// single case can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Outputs, Conversion, testing::ValuesIn(kConversions),
                         [](const testing::TestParamInfo<ConversionCase>& i) { return std::string(i.param.name); });

// Input and output are one path, so the document has to be read in full before that file is opened
// for writing; otherwise the content would be gone. The test works on a copy, which leaves the
// fixture alone, and relies on funkcija.vez being saved again byte for byte.
TEST_F(CommandLineTest, ConvertingTheOutputOntoItsInputKeepsTheDocument) {
  const std::string doc = Path("graf.vez");
  const auto bytes = ReadBytes(FixturePath("funkcija.vez"));
  WriteBytes(doc, std::string(bytes.begin(), bytes.end()));
  const RunResult r = Run({"--export", doc, doc});
  EXPECT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(ReadBytes(doc), ReadBytes(FixturePath("funkcija.vez")));
}

// ---- border and transparency --------------------------------------------------

struct OptionCase {
  const char* name;
  std::vector<std::string> options;
  int box;             // the header's box, square for the 100 mm page
  // The y is the page's top plus the border and the x is minus the border, in units of 0.1 mm. For
  // the 100 mm page and a border of 5 mm that is 1000 + 50 = 1050 and -50, and the box is 1000 + 2
  // x 50 = 1100.
  std::string origin;  // the first record
  // Whether a rectangle record is expected in the metafile. The cases with --transparent expect
  // none at all, so a fixture that drew a rectangle of its own would not do here.
  bool pageFilled;
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class ExportOptions : public CommandLineTest, public testing::WithParamInterface<OptionCase> {};

// Exports one fixture with the options of the case and reads the metafile back. The options are
// put after the input here; OptionsMayComeBeforeTheExport covers the other order.
TEST_P(ExportOptions, SetTheExportForThisRun) {
  const OptionCase& c = GetParam();
  std::vector<std::string> args = {"--export", Path("out.wmf"), FixturePath("funkcija.vez")};
  args.insert(args.end(), c.options.begin(), c.options.end());
  const RunResult r = Run(args);
  ASSERT_EQ(r.status, kExitOk) << r.err;
  const TParsedWmf m = ParseWmf(ReadBytes(Path("out.wmf")));
  // Has to stop the test, because records[0] is read below and a file that failed to parse may
  // hold no record.
  ASSERT_EQ(m.error, "");
  EXPECT_EQ(m.box[2], c.box);
  EXPECT_EQ(m.box[3], c.box);
  EXPECT_EQ(Dump(m.records[0]), c.origin);
  EXPECT_EQ(RecordsOf(m, wmf::META_RECTANGLE).empty(), !c.pageFilled);
  // The settings hold for the run only.
  EXPECT_EQ(RunSettings().ExportBorder, 20);
  // The two transparent cases would show a flag left behind by the run, as the cases with a border
  // of their own would show a border other than 20 units, the default 2 mm.
  EXPECT_FALSE(RunSettings().ExportTransparent);
}

// Window origins give y before x.
const OptionCase kOptions[] = {
    {"Defaults", {}, 1040, "SETWINDOWORG 1020 -20", true},
    {"BorderZero", {"--border", "0"}, 1000, "SETWINDOWORG 1000 0", true},
    {"BorderFive", {"--border", "5"}, 1100, "SETWINDOWORG 1050 -50", true},
    {"BorderWithEquals", {"--border=5"}, 1100, "SETWINDOWORG 1050 -50", true},
    {"BorderLeadingZero", {"--border", "05"}, 1100, "SETWINDOWORG 1050 -50", true},
    {"LargestBorderForThePage", {"--border", "1588"}, 32760, "SETWINDOWORG 16880 -15880", true},
    {"Transparent", {"--transparent"}, 1040, "SETWINDOWORG 1020 -20", false},
    {"TransparentWithoutBorder", {"--transparent", "--border", "0"}, 1000, "SETWINDOWORG 1000 0", false},
};

INSTANTIATE_TEST_SUITE_P(Options, ExportOptions, testing::ValuesIn(kOptions),
                         [](const testing::TestParamInfo<OptionCase>& i) { return std::string(i.param.name); });

// Each option leaves its own trace: a box of 1000 instead of 1040 proves that the border was
// taken, and the missing rectangle proves the transparency.
TEST_F(CommandLineTest, OptionsMayComeBeforeTheExport) {
  const RunResult r =
      Run({"--transparent", "--border", "0", "--export", Path("out.wmf"), FixturePath("funkcija.vez")});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  const TParsedWmf m = ParseWmf(ReadBytes(Path("out.wmf")));
  EXPECT_EQ(m.box[2], 1000);
  EXPECT_TRUE(RecordsOf(m, wmf::META_RECTANGLE).empty());
}

// ---- faulty formulas ------------------------------------------------------------

struct WarningCase {
  const char* name;
  const char* formula;
  const char* output;
  std::string warning;  // the whole of standard error; empty for none
};

void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

class FormulaWarning : public CommandLineTest, public testing::WithParamInterface<WarningCase> {};

// The document is made by SaveFunctionDocument, which swallows the message shown while the formula
// is set. What stands in the error stream therefore comes from the run itself. The whole stream is
// compared, so a warning given twice fails as well.
TEST_P(FormulaWarning, IsReportedAndTheExportGoesOn) {
  const WarningCase& c = GetParam();
  SaveFunctionDocument(dir_ / "in.vez", c.formula);
  const RunResult r = Run({"--export", Path(c.output), Path("in.vez")});
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.err, c.warning);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(std::filesystem::exists(dir_ / c.output));
}

const WarningCase kWarnings[] = {
    // Fails to prepare: reported while the document is read.
    {"UnpreparedInMetafile", "((x", "out.wmf", "warning: Funkcija '((x': Manjka zaklepaj\n"},
    {"UnpreparedInDocument", "((x", "out.vez", "warning: Funkcija '((x': Manjka zaklepaj\n"},
    // Prepares but cannot be evaluated: reported once, when the graph is drawn.
    {"UnevaluableInMetafile", "x+q", "out.wmf", "warning: Funkcija 'x+q': Napaka v formuli\n"},
    // Converting the document draws nothing, so there is nothing to report.
    {"UnevaluableInDocument", "x+q", "out.vez", ""},
    // A division by zero only leaves the sample out.
    {"MathErrorIsSilent", "1/x", "out.wmf", ""},
};

INSTANTIATE_TEST_SUITE_P(Formulas, FormulaWarning, testing::ValuesIn(kWarnings),
                         [](const testing::TestParamInfo<WarningCase>& i) { return std::string(i.param.name); });

// The warnings come in two groups, each in document order: graphs 1, 4 and 6 while the document is
// read, then 3 and 7 while it is drawn. The number in a name is the graph's place in the list, and
// the first graph carries none.
TEST_F(CommandLineTest, EachFaultyGraphIsOneWarningThatNamesIt) {
  // Refused by the reader (read first), then failing when drawn; the good
  // graphs and the silent math error say nothing.
  SaveFunctionsDocument(dir_ / "in.vez", {"sin(x)+-2", "x", "x+q", "((x", "1/x", "cos(x)*-1", "y*2"});
  const RunResult r = Run({"--export", Path("out.wmf"), Path("in.vez")});
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.err,
            "warning: Funkcija 'sin(x)+-2': Napaka v funkciji\n"
            "warning: Funkcija4 '((x': Manjka zaklepaj\n"
            "warning: Funkcija6 'cos(x)*-1': Napaka v funkciji\n"
            "warning: Funkcija3 'x+q': Napaka v formuli\n"
            "warning: Funkcija7 'y*2': Napaka v formuli\n");
}

// The formula makes the run report a warning, so the run has to route messages to its own error
// stream. The recorder installed here must receive nothing from it, yet must be in force again
// afterwards and catch "after".
TEST_F(CommandLineTest, MessageFunctionIsPutBackAfterTheRun) {
  SaveFunctionDocument(dir_ / "in.vez", "((x");
  std::vector<std::string> shown;
  const MessageFunction old = SetMessageFunction([&](const std::string& t) { shown.push_back(t); });
  Run({"--export", Path("out.wmf"), Path("in.vez")});
  ShowMessage("after");
  // Must happen before the test returns, since the recorder holds a reference to the local vector.
  SetMessageFunction(old);
  EXPECT_EQ(shown, std::vector<std::string>{"after"});
}

// ---- failures -------------------------------------------------------------------

struct FailureCase {
  const char* name;
  // Prepares the directory; returns the arguments.
  std::vector<std::string> (*arrange)(const std::filesystem::path& dir);
  std::string message;  // a part of standard error
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ExportFailure : public CommandLineTest, public testing::WithParamInterface<FailureCase> {};

// An output that this user may not write is not replaced: status 1 and the
// message that says why, whatever the format. Permission bits do not stop the
// superuser, so the run is made in a child process as a plain user.
TEST_F(CommandLineTest, AWriteProtectedOutputIsRefusedAndKept) {
  std::filesystem::copy_file(FixturePath("funkcija.vez"), dir_ / "in.vez");
  // Opens the directory to the plain user of the child process, so that a refusal comes from the
  // output file's own permissions and not from the directory around it.
  std::filesystem::permissions(dir_, std::filesystem::perms::all);
  for (const char* name : {"out.wmf", "out.vez"}) {
    const std::filesystem::path out = dir_ / name;
    WriteBytes(out, "older export");
    std::filesystem::permissions(out, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                          std::filesystem::perms::others_read);
    // The complete message is compared, path included, so an output refused for some other reason
    // does not pass.
    const std::string expected =
        "error: Datoteke " + out.string() + " ni mogoče shraniti: zaščitena je pred pisanjem!\n";
    // Status and message are joined into one result inside the lambda, because an expectation that
    // fails in a child process is not counted in this one.
    ExpectAsPlainUser([&] {
      const RunResult r = Run({"--export", out.string(), Path("in.vez")});
      return r.status == kExitFailure && r.err == expected;
    });
    const auto kept = ReadBytes(out);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "older export") << name;
    // With perm_options::add the read bits stay; the default would replace them and leave the file
    // with the owner's write bit alone.
    std::filesystem::permissions(out, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  }
}

// Each failure reports on standard error, ends with status 1, and leaves the
// directory as it was: an older export at the output path stays untouched.
TEST_P(ExportFailure, ReportsAndWritesNothing) {
  const FailureCase& c = GetParam();
  WriteBytes(dir_ / "old.wmf", "older export");
  // The order matters: arrange may create inputs or directories, and the listing taken after it
  // counts them as part of the state that the run has to preserve.
  const std::vector<std::string> args = c.arrange(dir_);
  const std::set<std::string> before = Files();
  const RunResult r = Run(args);
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(r.err.starts_with("error: ")) << r.err;
  EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  EXPECT_EQ(Files(), before);
  // The listing holds names only, so an export that overwrote old.wmf would pass the check above.
  // Reading the content back catches it.
  const auto old = ReadBytes(dir_ / "old.wmf");
  EXPECT_EQ(std::string(old.begin(), old.end()), "older export");
}

const FailureCase kFailures[] = {
    {"MissingInput",
     [](const std::filesystem::path& d) {
       // Like most cases here, it names the existing old.wmf as output. A run that opened the
       // output before it had read the input would empty that file and fail the content check. The
       // arrange functions are plain function pointers, so these lambdas cannot capture and get
       // the directory as an argument.
       return std::vector<std::string>{"--export", (d / "old.wmf").string(), (d / "missing.vez").string()};
     },
     "Cannot open file"},
    {"InputIsNotADocument",
     [](const std::filesystem::path& d) {
       WriteBytes(d / "in.vez", "this is no document");
       return std::vector<std::string>{"--export", (d / "old.wmf").string(), (d / "in.vez").string()};
     },
     "in.vez: "},
    {"TruncatedDocument",
     [](const std::filesystem::path& d) {
       const auto bytes = ReadBytes(FixturePath("funkcija.vez"));
       // Cuts a good document after 300 bytes, so the start is genuine and the reader fails on the
       // way. The fixture must stay longer than that, or the end iterator would lie outside the
       // vector.
       WriteBytes(d / "in.vez", std::string(bytes.begin(), bytes.begin() + 300));
       return std::vector<std::string>{"--export", (d / "old.wmf").string(), (d / "in.vez").string()};
     },
     "in.vez: "},
    {"DocumentWithoutPage",
     [](const std::filesystem::path& d) {
       // The signature and an empty picture: no space element.
       WriteBytes(d / "in.vez", std::string("TPF0\x06TSlika\x00\x00\x00", 14));
       // The length is passed above because the literal holds zero bytes, at which it would
       // otherwise end: 4 bytes of TPF0, 1 length byte, 6 of TSlika and 3 zeros make 14.
       return std::vector<std::string>{"--export", (d / "old.wmf").string(), (d / "in.vez").string()};
     },
     "Nepravilen format datoteke"},
    {"InputIsADirectory",
     [](const std::filesystem::path& d) {
       // On POSIX systems a directory can be opened for reading and fails only when it is read, so
       // only the path is expected in the message, not the wording of a failed open.
       std::filesystem::create_directory(d / "in.vez");
       return std::vector<std::string>{"--export", (d / "old.wmf").string(), (d / "in.vez").string()};
     },
     "in.vez"},
    {"OutputDirectoryMissing",
     [](const std::filesystem::path& d) {
       // A missing directory is an error and is not created on the way; it would turn up in the
       // listing taken after the run.
       return std::vector<std::string>{"--export", (d / "missing" / "out.wmf").string(), FixturePath("funkcija.vez")};
     },
     "Cannot create file"},
    {"OutputIsADirectory",
     [](const std::filesystem::path& d) {
       std::filesystem::create_directory(d / "out.wmf");
       return std::vector<std::string>{"--export", (d / "out.wmf").string(), FixturePath("funkcija.vez")};
     },
     "Cannot create file"},
    {"DocumentOutputDirectoryMissing",
     [](const std::filesystem::path& d) {
       // Repeats the missing directory for a document, since saving and exporting are different
       // writers and both have to report it.
       return std::vector<std::string>{"--export", (d / "missing" / "out.vez").string(), FixturePath("funkcija.vez")};
     },
     "Cannot create file"},
    {"EmptyPageWithoutBorder",
     [](const std::filesystem::path& d) {
       TSlika picture(nullptr, nullptr);
       // Border 0 is needed with the empty page: with the default border the box would still be 2
       // x 20 = 40 units a side and not empty.
       picture.Prostor()->StoreSize(0, 0);
       SaveDocumentFile(picture, (d / "in.vez").string());
       return std::vector<std::string>{"--export", (d / "old.wmf").string(), "--border", "0",
                                       (d / "in.vez").string()};
     },
     "Invalid graphic format"},
    {"PageTooBigForTheDefaultBorder",
     [](const std::filesystem::path& d) {
       // 3276 mm and twice the 2 mm that no option asked for: the export
       // refuses the page.
       TSlika picture(nullptr, nullptr);
       // 32760 + 2 x 20 = 32800 units, above the 32767 that a signed 16-bit value holds. No border
       // was asked for, so this ends as a failure with status 1, while a border given on the
       // command line that does not fit is a usage error with status 2.
       picture.Prostor()->StoreSize(32760, 1000);
       SaveDocumentFile(picture, (d / "in.vez").string());
       return std::vector<std::string>{"--export", (d / "old.wmf").string(), (d / "in.vez").string()};
     },
     "32767"},
};

INSTANTIATE_TEST_SUITE_P(Failures, ExportFailure, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<FailureCase>& i) { return std::string(i.param.name); });

// ---- usage errors ---------------------------------------------------------------

struct UsageCase {
  const char* name;
  std::vector<std::string> args;  // "IN" and "OUT" stand for a document and an output path
  std::string message;            // a part of standard error
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class UsageError : public CommandLineTest, public testing::WithParamInterface<UsageCase> {};

// Status 2, the reason and a pointer to --help; nothing read or written.
TEST_P(UsageError, IsRefused) {
  // A copy, because the parameter is const and the placeholders are replaced in place.
  std::vector<std::string> args = GetParam().args;
  for (std::string& a : args) {
    if (a == "IN") a = FixturePath("funkcija.vez");
    // Whatever follows OUT is the file name: OUT alone gives out.wmf, OUTb.wmf gives b.wmf and
    // OUTdir.wmf/out gives a path whose only dot is in the directory part. IN has to match as a
    // whole word instead.
    if (a.starts_with("OUT")) a = Path(a.substr(3).empty() ? "out.wmf" : a.substr(3));
  }
  const RunResult r = Run(args);
  EXPECT_EQ(r.status, kExitUsage);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(r.err.starts_with("error: ")) << r.err;
  EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
  // The test itself puts nothing into the directory, as the input is read from the fixtures, so
  // any name found here was written by the refused run.
  EXPECT_TRUE(Files().empty());
}

const UsageCase kUsage[] = {
    {"RefusedExtension", {"--export", "OUTout.bmp", "IN"}, ".WMF"},
    {"NoExtension", {"--export", "OUTout", "IN"}, "extension"},
    {"ExtensionOnlyInDirectory", {"--export", "OUTdir.wmf/out", "IN"}, "extension"},
    {"ExtensionWithoutName", {"--export", "OUTout.", "IN"}, "extension"},
    {"ExportWithoutValue", {"--export"}, "needs a value"},
    {"ExportWithoutInput", {"--export", "OUT"}, "needs the document"},
    {"TwoInputs", {"--export", "OUT", "IN", "IN"}, "one document"},
    {"ExportTwice", {"--export", "OUT", "--export", "OUTb.wmf", "IN"}, "twice"},
    {"InputWithoutExport", {"IN"}, "--export"},
    {"BorderWithoutExport", {"--border", "5"}, "--export"},
    {"BorderNotANumber", {"--export", "OUT", "--border", "abc", "IN"}, "whole millimetres"},
    {"BorderNegative", {"--export", "OUT", "--border", "-1", "IN"}, "whole millimetres"},
    {"BorderWithSign", {"--export", "OUT", "--border", "+3", "IN"}, "whole millimetres"},
    {"BorderFraction", {"--export", "OUT", "--border", "2.5", "IN"}, "whole millimetres"},
    {"BorderWithBlanks", {"--export", "OUT", "--border", " 3", "IN"}, "whole millimetres"},
    {"BorderEmpty", {"--export", "OUT", "--border=", "IN"}, "whole millimetres"},
    {"BorderWithoutValue", {"--export", "OUT", "IN", "--border"}, "needs a value"},
    {"BorderAboveTheSetting", {"--export", "OUT", "--border", "3277", "IN"}, "too big"},
    // 100 mm and twice 1589 mm: 32780 units, more than a metafile holds.
    {"BorderTooBigForThePage", {"--export", "OUT", "--border", "1589", "IN"}, "at most 1588 mm"},
    {"BorderFarTooBigForThePage", {"--export", "OUT", "--border", "3276", "IN"}, "does not fit with the page"},
    {"BorderOfManyDigits", {"--export", "OUT", "--border", "99999999999999999999999", "IN"}, "too big"},
    {"BorderTwice", {"--export", "OUT", "--border", "1", "--border", "2", "IN"}, "twice"},
    {"BorderForADocument", {"--export", "OUTout.vez", "--border", "1", "IN"}, "not to a .VEZ document"},
    {"TransparentForADocument", {"--export", "OUTout.vez", "--transparent", "IN"}, "not to a .VEZ document"},
    {"DpiForAMetafile", {"--export", "OUT", "--dpi", "300", "IN"}, "--dpi applies to .TST exports only"},
    {"DpiForADocument", {"--export", "OUTout.vez", "--dpi", "300", "IN"}, "--dpi applies to"},
    {"DpiForAFormatWithoutIt", {"--export", "OUTout.tsv", "--dpi", "300", "IN"}, "--dpi applies to"},
    {"DpiZero", {"--export", "OUTout.tst", "--dpi", "0", "IN"}, "--dpi takes whole dots per inch from 10 to 2400"},
    {"DpiBelowTheRange", {"--export", "OUTout.tst", "--dpi", "9", "IN"}, "--dpi takes"},
    {"DpiAboveTheRange", {"--export", "OUTout.tst", "--dpi", "2401", "IN"}, "--dpi takes"},
    {"DpiManyDigits", {"--export", "OUTout.tst", "--dpi", "30000000000", "IN"}, "--dpi takes"},
    {"DpiNotANumber", {"--export", "OUTout.tst", "--dpi", "3x", "IN"}, "--dpi takes"},
    {"DpiEmpty", {"--export", "OUTout.tst", "--dpi=", "IN"}, "--dpi takes"},
    {"DpiTwice", {"--export", "OUTout.tst", "--dpi", "100", "--dpi", "200", "IN"}, "twice"},
    {"UnknownOption", {"--export", "OUT", "--frobnicate", "IN"}, "unknown option '--frobnicate'"},
};

// Formats that a layer above the core registers: one with a resolution, one
// without, each writing what it was given.
const bool kTestFormats = [] {
  // Writes the resolution it was handed into the file, so that a test can read back which value
  // arrived. The registration runs once, when the constant is initialised, and nothing here takes
  // it back: the formats exist for every test of the process, and the --dpi usage cases depend on
  // them.
  RegisterOutputFormat({"TST", "a test picture", true, [](TSlika&, const std::string& path, int dpi) {
                          WriteBytes(path, "dpi " + std::to_string(dpi));
                        }});
  // The false marks a format without a resolution, which is why DpiForAFormatWithoutIt expects
  // --dpi to be refused for .tsv although the extension itself is known.
  RegisterOutputFormat({"TSV", "a test picture without a resolution", false,
                        [](TSlika&, const std::string& path, int) { WriteBytes(path, "tsv"); }});
  return true;
}();

INSTANTIATE_TEST_SUITE_P(Arguments, UsageError, testing::ValuesIn(kUsage),
                         [](const testing::TestParamInfo<UsageCase>& i) { return std::string(i.param.name); });

// The largest border depends on the page: grid.vez is 150 x 210 mm, so
// 1533 mm fit (2100 + 2 x 15330 = 32760 units) and 1534 mm do not.
TEST_F(CommandLineTest, BorderIsRefusedForTheLargerSideOfThePage) {
  // A page that is not square shows which side sets the limit. For the width alone 1534 mm would
  // fit, as 1500 + 2 x 15340 = 32180 units, but the height gives 2100 + 30680 = 32780.
  const RunResult refused = Run({"--export", Path("out.wmf"), "--border", "1534", FixturePath("grid.vez")});
  EXPECT_EQ(refused.status, kExitUsage);
  EXPECT_EQ(refused.err, "error: --border 1534 does not fit with the page of " + FixturePath("grid.vez") +
                             " (150 x 210 mm): the page and its border must fit 3276.7 mm a side, so the border "
                             "can be at most 1533 mm\nTry 'vezla --help' for more information.\n");
  // Has to stand before the second run, which writes out.wmf into the same directory.
  EXPECT_TRUE(Files().empty());

  const RunResult largest = Run({"--export", Path("out.wmf"), "--border", "1533", FixturePath("grid.vez")});
  EXPECT_EQ(largest.status, kExitOk) << largest.err;
  // Uses the box entry of the longer side, 32760 units; the shorter one would be 1500 + 30660 =
  // 32160.
  EXPECT_EQ(ParseWmf(ReadBytes(Path("out.wmf"))).box[3], 2100 + 2 * 15330);
}

TEST_F(CommandLineTest, DoubleDashEndsTheOptions) {
  const auto bytes = ReadBytes(FixturePath("funkcija.vez"));
  WriteBytes(dir_ / "-in.vez", std::string(bytes.begin(), bytes.end()));
  const RunResult r = Run({"--export", Path("out.wmf"), "--", Path("-in.vez")});
  EXPECT_EQ(r.status, kExitOk) << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir_ / "out.wmf"));
}

// ---- help and version -----------------------------------------------------------

TEST_F(CommandLineTest, RegisteredFormatIsChosenByItsExtensionWithItsResolution) {
  // Also refers to the constant whose initialiser registers the formats; the cases below mean
  // nothing without them.
  ASSERT_TRUE(kTestFormats);
  // Without --dpi the writer is given 300. The value 2400 is the upper end of the accepted range,
  // the neighbour of the refused 2401, and the mixed spellings show that the extension is matched
  // without regard to case.
  struct {
    std::vector<std::string> options;
    const char* name;
    std::string written;
  } cases[] = {
      {{}, "a.tst", "dpi 300"},
      {{"--dpi", "150"}, "b.TST", "dpi 150"},
      {{"--dpi=2400", "--border", "0", "--transparent"}, "c.Tst", "dpi 2400"},
      {{}, "d.tsv", "tsv"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"--export", Path(c.name)};
    // The options go between the output and the document, a third position besides those that the
    // border tests use.
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(FixturePath("funkcija.vez"));
    const RunResult r = Run(args);
    EXPECT_EQ(r.status, kExitOk) << c.name << ": " << r.err;
    const auto bytes = ReadBytes(dir_ / c.name);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.written) << c.name;
  }
  // Help is built from the registered formats, so the test format has to be listed with its
  // description.
  const std::string help = CommandLineHelp();
  EXPECT_NE(help.find(".TST  a test picture\n"), std::string::npos) << help;
  EXPECT_NE(help.find("--dpi N"), std::string::npos) << help;
}

TEST_F(CommandLineTest, HelpDescribesTheCommandLine) {
  // The third line has no input document, which alone would be a usage error as in
  // ExportWithoutInput. Help wins over the rest of the line, so status 0 is expected.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"-h"}, {"--export", "x.png", "--help"}}) {
    const RunResult r = Run(args);
    EXPECT_EQ(r.status, kExitOk);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, CommandLineHelp());
  }
  // The comparison above proves only that the run prints what CommandLineHelp returns; the parts
  // below check that the text names the options and formats.
  const std::string help = CommandLineHelp();
  for (const char* part : {"Usage: vezla", "--export OUT IN.VEZ", ".WMF", ".VEZ", "--border MM", "--transparent",
                           "--version", "Exit status"})
    EXPECT_NE(help.find(part), std::string::npos) << part;
  EXPECT_TRUE(Files().empty());
}

// The whole output is compared, so any extra line, or a missing newline at the end, fails.
TEST_F(CommandLineTest, VersionIsOneLine) {
  const RunResult r = Run({"--version"});
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, std::string("vezla ") + VEZLA_VERSION + "\n");
}

// Needs no directory, hence a plain TEST. A document name alone does not open the window either:
// it counts as command line work, where InputWithoutExport expects it to be refused with a hint at
// --export.
TEST(CommandLineWork, OnlyAnEmptyCommandLineStartsTheWindow) {
  EXPECT_FALSE(WantsCommandLine({}));
  EXPECT_TRUE(WantsCommandLine({"--help"}));
  EXPECT_TRUE(WantsCommandLine({"graf.vez"}));
}

}  // namespace
