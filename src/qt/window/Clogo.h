#pragma once
// The About box's logo: three horizontal and three vertical thick lines grow
// one after another across a coloured square, like a grid being drawn, while
// the program's short sound plays.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

#include "qt/sound/SoundModuleLoader.h"

class TSoundPlayer;

// The sound stored among the program's resources under ":/ZVOK/<NAME>.wav".
// Played by the sound module, found in `moduleFolders` on the first Play,
// only where the machine has an audio output; otherwise, and when the
// resource or the module is missing, Play does nothing.
class TZvok {
 public:
  explicit TZvok(const QString& name, QStringList moduleFolders = SoundModuleFolders());
  ~TZvok();
  TZvok(const TZvok&) = delete;
  TZvok& operator=(const TZvok&) = delete;

  bool Found() const { return found_; }
  // Whether a Play has found the sound module and made its player.
  bool HasPlayer() const { return player_ != nullptr; }
  // Starts the sound and returns at once; a sound already playing starts over.
  void Play();
  void Stop();

 private:
  QString path_;
  bool found_ = false;
  QStringList moduleFolders_;
  bool searched_ = false;
  std::unique_ptr<TSoundPlayer> player_;
};

// One growing line of the logo, in the control's pixels (y down).
struct TCrta {
  int FromPos = 0;    // where the line starts along its direction
  int ToPos = 0;      // where the fully grown line ends
  int StartTick = 0;  // the tick at which it begins to grow
  int Step = 0;       // growth per tick
  int Across = 0;     // its y (horizontal line) or x (vertical line)
  bool Vertical = false;
  friend bool operator==(const TCrta&, const TCrta&) = default;
};

class Tlogo : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTimerOff = 10000;
  static constexpr int kLastTick = 200;

  explicit Tlogo(QWidget* parent = nullptr);
  ~Tlogo() override;

  QColor Color() const { return color_; }
  void SetColor(const QColor& color);
  const QString& Verzija() const { return verzija_; }
  void SetVerzija(const QString& text);

  // Restarts the sound and the animation from tick 0.
  void StartAnimation();
  // One animation step; the timer calls it every 50 ms.
  void TimerTick();

  int Tick() const { return tick_; }
  bool Animating() const { return timer_.isActive(); }
  const std::array<TCrta, 6>& Lines() const { return lines_; }
  // The lines' thickness and the version text's size for the current size.
  int PenWidth() const;
  int FontPointSize() const;
  TZvok& Zvok() { return *zvok_; }

  // The six lines for a control of the given size.
  static std::array<TCrta, 6> BuildLines(int width, int height);
  // The end of a line at a tick (the line is drawn from FromPos to it), or
  // FromPos - 1 when it has not begun yet.
  static int LineEnd(const TCrta& line, int tick);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 signals:
  void clicked();

 private:
  std::array<TCrta, 6> lines_{};
  int tick_ = 0;
  QTimer timer_;
  QColor color_ = Qt::yellow;
  QString verzija_;
  std::unique_ptr<TZvok> zvok_;
};
