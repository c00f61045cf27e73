// The sound module: plays the About box's sound with Qt Multimedia. Loaded by
// the program on the first sound it plays.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtGlobal>
#include <memory>

#include "qt/sound/SoundPlayer.h"

namespace {
class TEffectPlayer final : public TSoundPlayer {
 public:
  explicit TEffectPlayer(const QString& url) : url_(url) {}

  void Play() override {
    // Without an output device the media back end accepts the sound and
    // never finishes it; with no device there is nothing to hear anyway.
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    if (!effect_) {
      effect_ = std::make_unique<QSoundEffect>();
      effect_->setSource(QUrl(url_));
    }
    effect_->stop();
    effect_->play();
  }

  void Stop() override {
    if (effect_) effect_->stop();
  }

 private:
  QString url_;
  std::unique_ptr<QSoundEffect> effect_;
};
}  // namespace

extern "C" Q_DECL_EXPORT TSoundPlayer* VezlaMakeSoundPlayer(const QString& url) { return new TEffectPlayer(url); }
