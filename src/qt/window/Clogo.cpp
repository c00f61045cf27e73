/*
 * Plays a sound through an optional module and paints an animated logo. StartAnimation starts the
 * sound and the timer; each TimerTick advances tick_ and asks for a repaint. paintEvent works out
 * each line's length from tick_ through LineEnd, so merged repaints lose no growth. The geometry
 * in lines_ depends on the widget's size alone and is rebuilt when that changes.
 */
#include "qt/window/Clogo.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <utility>

#include "qt/sound/SoundPlayer.h"

namespace {
// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int Nearest(double x) { return static_cast<int>(std::nearbyint(x)); }
}  // namespace

TZvok::TZvok(const QString& name, QStringList moduleFolders) : moduleFolders_(std::move(moduleFolders)) {
  QString upper = name;
  // Only ASCII letters are raised, whatever the locale: zvok_1 gives :/ZVOK/ZVOK_1.wav.
  for (QChar& c : upper)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 'a' + 'A');
  path_ = QStringLiteral(":/ZVOK/") + upper + QStringLiteral(".wav");
  found_ = QFile::exists(path_);
}

TZvok::~TZvok() { Stop(); }

void TZvok::Play() {
  if (!found_) return;
  if (!player_ && !searched_) {
    // Set before the search, so a missing module is looked for once and not on every Play.
    searched_ = true;
    // path_ already begins with a colon, so the prefix makes it a URL: qrc:/ZVOK/ZVOK_1.wav.
    if (const TMakeSoundPlayer make = FindSoundModule(moduleFolders_)) player_.reset(make(QStringLiteral("qrc") + path_));
  }
  if (player_) player_->Play();
}

void TZvok::Stop() {
  if (player_) player_->Stop();
}

Tlogo::Tlogo(QWidget* parent) : QWidget(parent), zvok_(std::make_unique<TZvok>(QStringLiteral("zvok_1"))) {
  resize(100, 100);
  timer_.setInterval(50);
  connect(&timer_, &QTimer::timeout, this, &Tlogo::TimerTick);
  // The paint covers every pixel, so nothing needs erasing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A hidden widget gets its resize event only when shown, so the lines are built here too.
  lines_ = BuildLines(width(), height());
}

Tlogo::~Tlogo() = default;

void Tlogo::SetColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  update();
}

void Tlogo::SetVerzija(const QString& text) {
  if (text == verzija_) return;
  verzija_ = text;
  update();
}

void Tlogo::StartAnimation() {
  zvok_->Play();
  // update only queues a paint, so the timer runs and tick_ is 0 by the time paintEvent looks at
  // them.
  timer_.start();
  tick_ = 0;
  update();
}

void Tlogo::TimerTick() {
  ++tick_;
  update();
  // The paint queued above comes after this stop, finds the timer idle and draws the lines
  // complete.
  if (tick_ >= kLastTick) timer_.stop();
}

std::array<TCrta, 6> Tlogo::BuildLines(int width, int height) {
  // For 100 by 100, a is 83, b is 17, h is 1 and v is 2. The last horizontal line is full at tick
  // 98 + 66 = 164 and the vertical ones at 138 + 33 = 171, both before kLastTick.
  const int s = std::min(width, height);
  const int a = Nearest(s * 5.0 / 6.0);
  const int b = Nearest(s / 6.0);
  const int h = Nearest((a - b) / 30.0) / 2;
  const int v = Nearest((a - b) / 13.0) / 2;
  return {{
      {b, a, 20, h, 2 * b, false},
      {b, a, 60, h, 3 * b, false},
      {b, a, 98, h, 4 * b, false},
      {b, a, 138, v, 2 * b, true},
      {b, a, 138, v, 3 * b, true},
      {b, a, 138, v, 4 * b, true},
  }};
}

int Tlogo::LineEnd(const TCrta& line, int tick) {
  if (tick < line.StartTick) return line.FromPos - 1;
  // From 17 to 83 with step 2 and start 138, tick 150 gives 41; ticks from 171 on give 83.
  const long p = static_cast<long>(tick - line.StartTick) * line.Step + line.FromPos;
  return p > line.ToPos ? line.ToPos : static_cast<int>(p);
}

// Rounded before multiplying, so the width is a multiple of 5: height 160 gives 10.
int Tlogo::PenWidth() const { return Nearest(height() / 100.0) * 5; }
int Tlogo::FontPointSize() const { return Nearest(width() / 249.0 * 15); }

void Tlogo::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  lines_ = BuildLines(width(), height());
}

void Tlogo::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
  QWidget::mousePressEvent(event);
}

void Tlogo::paintEvent(QPaintEvent*) {
  // Outside an animation every line is drawn complete.
  if (!timer_.isActive()) tick_ = kTimerOff;

  const qreal ratio = devicePixelRatioF();
  // Raster operations need a paint engine that supports them, as QImage's does. The image is sized
  // in device pixels, while its ratio keeps the drawing below in widget coordinates.
  QImage image(size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(color_);
  QPainter p(&image);
  // The lines darken what lies under them (bitwise AND), so the grey shadow
  // of one line never lightens the black of another.
  p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  QPen pen(Qt::black, PenWidth(), Qt::SolidLine, Qt::RoundCap);
  constexpr int kShadow = 3;
  for (const TCrta& line : lines_) {
    const int end = LineEnd(line, tick_);
    if (end < line.FromPos) continue;
    const QLine segment = line.Vertical ? QLine(line.Across, line.FromPos, line.Across, end)
                                        : QLine(line.FromPos, line.Across, end, line.Across);
    pen.setColor(Qt::black);
    p.setPen(pen);
    p.drawLine(segment);
    pen.setColor(QColor(0x80, 0x80, 0x80));
    p.setPen(pen);
    p.drawLine(segment.translated(kShadow, kShadow));
  }
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);

  QFont font(QStringLiteral("Arial CE"));
  // A very narrow widget rounds to 0, which QFont does not accept as a size.
  font.setPointSize(std::max(1, FontPointSize()));
  p.setFont(font);
  p.setPen(Qt::red);
  const QFontMetrics metrics(font);
  const int left = width() - metrics.horizontalAdvance(verzija_) - 3;
  const int top = height() - metrics.height() - 3;
  p.drawText(QRect(left, top, width() - left, metrics.height()), Qt::AlignLeft | Qt::AlignTop, verzija_);
  p.end();

  QPainter(this).drawImage(0, 0, image);
}
