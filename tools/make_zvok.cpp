// Writes the About box's sound: a RIFF WAVE of 103,712 samples, PCM, mono,
// 11025 samples per second, 8 bits per sample (about 9.4 seconds). Four
// plucked notes rise as the logo's lines start to grow (at 1.0, 3.0, 4.9 and
// 6.9 seconds) and a soft chord rings out while the last three lines finish.
// Built and run at build time; the output is the only argument.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRate = 11025;
constexpr int kSamples = 103712;
constexpr double kPi = 3.14159265358979323846;

struct Note {
  double start;      // seconds
  double frequency;  // Hz
  double loudness;   // 0 … 1
  double decay;      // seconds for the tone to fall to about a third
};

// A plucked tone: a quick attack, an exponential fall, two overtones that die
// sooner than the fundamental, so the note sounds round rather than electronic.
double Pluck(const Note& n, double t) {
  const double u = t - n.start;
  if (u < 0) return 0;
  const double attack = u < 0.01 ? u / 0.01 : 1.0;
  const double w = 2 * kPi * n.frequency * u;
  const double body = std::sin(w) + 0.35 * std::sin(2 * w) * std::exp(-u / (n.decay * 0.4)) +
                      0.15 * std::sin(3 * w) * std::exp(-u / (n.decay * 0.25));
  return n.loudness * attack * std::exp(-u / n.decay) * body;
}

void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<std::uint8_t>& out, unsigned long v) {
  Put16(out, static_cast<unsigned>(v & 0xFFFF));
  Put16(out, static_cast<unsigned>((v >> 16) & 0xFFFF));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_zvok OUT.wav\n");
    return 2;
  }
  // C5, E5, G5 as the three horizontal lines begin, then C6 with a C-major
  // chord under it as the three vertical lines grow together.
  const Note notes[] = {
      {1.00, 523.25, 0.40, 0.45}, {3.00, 659.26, 0.40, 0.45}, {4.90, 783.99, 0.40, 0.45},
      {6.90, 1046.50, 0.32, 0.70}, {6.90, 523.25, 0.20, 1.20}, {6.95, 659.26, 0.18, 1.20},
      {7.00, 783.99, 0.18, 1.20},
  };

  std::vector<std::uint8_t> out;
  PutTag(out, "RIFF");
  Put32(out, 36 + kSamples);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);      // PCM
  Put16(out, 1);      // mono
  Put32(out, kRate);  // samples per second
  Put32(out, kRate);  // bytes per second
  Put16(out, 1);      // block align
  Put16(out, 8);      // bits per sample
  PutTag(out, "data");
  Put32(out, kSamples);

  for (int i = 0; i < kSamples; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0;
    for (const Note& n : notes) v += Pluck(n, t);
    // Fade the last half second so the sound ends without a click.
    const double left = static_cast<double>(kSamples - i) / kRate;
    if (left < 0.5) v *= left / 0.5;
    if (v > 1) v = 1;
    if (v < -1) v = -1;
    out.push_back(static_cast<std::uint8_t>(std::lround(128 + 127 * v)));
  }

  std::FILE* f = std::fopen(argv[1], "wb");
  if (!f) {
    std::perror(argv[1]);
    return 1;
  }
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  if (std::fclose(f) != 0 || !ok) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
