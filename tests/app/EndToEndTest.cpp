// The real vezla program started as a script would: exit statuses, the two
// output streams and the written file.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../view/WmfTestReader.h"
#include "AppTestSupport.h"

namespace {

std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char ch : s) out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return out + "'";
}

class EndToEnd : public CommandLineTest {
 protected:
  // Runs the program with the arguments (already quoted where needed).
  RunResult Start(const std::string& args) const {
    const std::string out = Path("stdout.txt"), err = Path("stderr.txt");
    const std::string command = Quote(VEZLA_BINARY) + " " + args + " >" + Quote(out) + " 2>" + Quote(err);
    const int status = std::system(command.c_str());
    RunResult r;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto o = ReadBytes(out), e = ReadBytes(err);
    r.out.assign(o.begin(), o.end());
    r.err.assign(e.begin(), e.end());
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return r;
  }
};

TEST_F(EndToEnd, ExportsAMetafile) {
  const RunResult r = Start("--export " + Quote(Path("GRAF1.WMF")) + " " + Quote(FixturePath("funkcija.vez")));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  const TParsedWmf m = ParseWmf(ReadBytes(Path("GRAF1.WMF")));
  EXPECT_EQ(m.error, "");
  EXPECT_EQ(m.box[2], 1040);
}

TEST_F(EndToEnd, WarnsAndFailsOnTheRightStreams) {
  SaveFunctionDocument(dir_ / "in.vez", "((x");
  const RunResult warned = Start("--export " + Quote(Path("out.wmf")) + " " + Quote(Path("in.vez")));
  EXPECT_EQ(warned.status, 0);
  EXPECT_EQ(warned.err, "warning: Funkcija '((x': Manjka zaklepaj\n");

  const RunResult refused = Start("--export " + Quote(Path("out.bmp")) + " " + Quote(Path("in.vez")));
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("extension"), std::string::npos) << refused.err;

  const RunResult failed = Start("--export " + Quote(Path("x.wmf")) + " " + Quote(Path("missing.vez")));
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.err.find("Cannot open file"), std::string::npos) << failed.err;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.wmf"));
}

// A big-endian 32-bit number of a PNG file.
std::uint32_t Be32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

TEST_F(EndToEnd, ExportsPdfSvgAndPngAtTrueSizeWithoutADisplay) {
#ifndef VEZLA_WINDOW
  GTEST_SKIP() << "built without the window, which draws PDF, SVG and PNG";
#endif
  // funkcija.vez is 100 x 100 mm; with the default border of 2 mm the
  // picture is 104 mm a side: 294.80315 points, 1040 dots at 254 dpi.
  unsetenv("DISPLAY");
  // Outside a desktop session, as a script runs: Qt has nothing to say.
  unsetenv("XDG_RUNTIME_DIR");
  const std::string in = Quote(FixturePath("funkcija.vez"));
  RunResult r = Start("--export " + Quote(Path("graf.pdf")) + " " + in);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto pdf = ReadBytes(Path("graf.pdf"));
  const std::string pdfText(pdf.begin(), pdf.end());
  EXPECT_TRUE(pdfText.starts_with("%PDF-"));
  EXPECT_NE(pdfText.find("294.80315"), std::string::npos);

  r = Start("--export " + Quote(Path("graf.SVG")) + " " + in);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto svg = ReadBytes(Path("graf.SVG"));
  EXPECT_NE(std::string(svg.begin(), svg.end()).find("width=\"104mm\" height=\"104mm\""), std::string::npos);

  r = Start("--export " + Quote(Path("graf.png")) + " --dpi 254 " + in);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto png = ReadBytes(Path("graf.png"));
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(Be32(png, 16), 1040u);  // IHDR width
  EXPECT_EQ(Be32(png, 20), 1040u);  // and height
  const std::string pngText(png.begin(), png.end());
  const std::size_t phys = pngText.find("pHYs");
  ASSERT_NE(phys, std::string::npos);
  EXPECT_EQ(Be32(png, phys + 4), 10000u);  // 254 dpi is 10 000 dots per metre
  EXPECT_EQ(png[phys + 12], 1);           // the unit is the metre
}

TEST_F(EndToEnd, WithoutArgumentsOrWithOneDocumentTheWindowOpens) {
#ifndef VEZLA_WINDOW
  GTEST_SKIP() << "built without the window";
#endif
  // The window quits after its first paint when asked to; on Qt's offscreen
  // platform no display is needed.
  // The window keeps settings and recent documents: here in the test's
  // folder, never in the user's.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("VEZLA_QUIT_AFTER_FIRST_PAINT", "1", 1);
  // Started from a terminal outside a desktop session: Qt has nothing to say.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string savedRuntime = runtime ? runtime : "";
  unsetenv("XDG_RUNTIME_DIR");
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string savedConfig = config ? config : "";
  setenv("XDG_CONFIG_HOME", Path("config").c_str(), 1);
  // The private runtime folder each run makes goes with the run.
  const char* tmp = std::getenv("TMPDIR");
  const std::string savedTmp = tmp ? tmp : "";
  std::filesystem::create_directories(Path("tmp"));
  setenv("TMPDIR", Path("tmp").c_str(), 1);
  const RunResult empty = Start("");
  const RunResult document = Start(Quote(FixturePath("funkcija.vez")));
  if (tmp)
    setenv("TMPDIR", savedTmp.c_str(), 1);
  else
    unsetenv("TMPDIR");
  EXPECT_TRUE(std::filesystem::is_empty(Path("tmp")));
  if (config)
    setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
  if (runtime) setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
  unsetenv("VEZLA_QUIT_AFTER_FIRST_PAINT");
  unsetenv("QT_QPA_PLATFORM");
  EXPECT_EQ(empty.status, 0) << empty.err;
  EXPECT_EQ(empty.out, "");
  EXPECT_EQ(empty.err, "");
  EXPECT_EQ(document.status, 0) << document.err;
  EXPECT_EQ(document.out, "");
  EXPECT_EQ(document.err, "");
}

}  // namespace
