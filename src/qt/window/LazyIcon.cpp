#include "qt/window/LazyIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>
#include <utility>

namespace {

// Answers every question with the made icon. Copies share the maker and the
// icon once made.
class TLazyIconEngine final : public QIconEngine {
 public:
  explicit TLazyIconEngine(std::shared_ptr<std::function<QIcon()>> make, std::shared_ptr<QIcon> icon)
      : make_(std::move(make)), icon_(std::move(icon)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    // `size` is in device pixels; the made icon is asked in its own terms.
    return Icon().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QString iconName() override { return Icon().name(); }
  // Asked before every use; answered without making the icon.
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("vezla-lazy"); }
  QIconEngine* clone() const override { return new TLazyIconEngine(make_, icon_); }

 private:
  const QIcon& Icon() {
    if (*make_) {
      *icon_ = (*make_)();
      *make_ = nullptr;
    }
    return *icon_;
  }

  std::shared_ptr<std::function<QIcon()>> make_;
  std::shared_ptr<QIcon> icon_;
};

}  // namespace

QIcon LazyIcon(std::function<QIcon()> make) {
  return QIcon(new TLazyIconEngine(std::make_shared<std::function<QIcon()>>(std::move(make)),
                                   std::make_shared<QIcon>()));
}
