// The status-bar item as a system-tray icon. The tray has no disabled state of its
// own: while disabled, the item drops its context menu and ignores clicks.
#include <QtGui/qpa/qplatformnativeinterface.h>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

#include "platform/x11/DesktopServices.h"

namespace platform {

namespace {

class DesktopStatusItem : public StatusItem {
 public:
  DesktopStatusItem() : tray_(new QSystemTrayIcon(this)), trayChanged_(new QTimer(this)) {
    connect(tray_, &QSystemTrayIcon::activated, this, &DesktopStatusItem::activated);
    // Qt's xcb platform tells when the tray's window comes or goes; the tray is looked at
    // once that notice has been handled.
    trayChanged_->setSingleShot(true);
    trayChanged_->setInterval(0);
    connect(trayChanged_, &QTimer::timeout, this, &DesktopStatusItem::trayChanged);
    if (QObject* native = QGuiApplication::platformNativeInterface())
      connect(native, SIGNAL(systemTrayWindowChanged(QScreen*)), trayChanged_, SLOT(start()));
    hosted_ = QSystemTrayIcon::isSystemTrayAvailable();
  }

  ~DesktopStatusItem() override { close(); }

  void setImage(const QImage& image) override {
    if (closed_) return;
    tray_->setIcon(QIcon(QPixmap::fromImage(image)));
    tray_->show();
  }

  void setToolTip(const QString& text) override {
    if (!closed_) tray_->setToolTip(text);
  }

  void setMenu(QMenu* menu) override {
    if (closed_) return;
    menu_ = menu;
    updateMenu();
  }

  void setEnabled(bool enabled) override {
    enabled_ = enabled;
    if (!closed_) updateMenu();
  }
  bool isEnabled() const override { return enabled_; }

  void close() override {
    if (closed_) return;
    closed_ = true;
    tray_->hide();
    tray_->setContextMenu(nullptr);
    tray_->disconnect(this);
  }
  bool isClosed() const override { return closed_; }

 private:
  void activated(QSystemTrayIcon::ActivationReason reason) {
    if (closed_ || !enabled_) return;
    if (reason == QSystemTrayIcon::Trigger) {
      // A plain click opens the menu too, not only the context click.
      if (menu_) menu_->popup(QCursor::pos());
      Q_EMIT action();
    } else if (reason == QSystemTrayIcon::DoubleClick) {
      Q_EMIT doubleAction();
    }
  }

  void updateMenu() { tray_->setContextMenu(enabled_ ? menu_.data() : nullptr); }

  void trayChanged() {
    const bool hosted = QSystemTrayIcon::isSystemTrayAvailable();
    const bool lost = hosted_ && !hosted;
    hosted_ = hosted;
    if (lost && !closed_) Q_EMIT hostLost();
  }

  QSystemTrayIcon* tray_;  // child of the item
  QTimer* trayChanged_;    // child of the item
  bool hosted_ = false;    // a tray showed the item when last looked at
  QPointer<QMenu> menu_;
  bool enabled_ = true;
  bool closed_ = false;
};

class DesktopStatusBar : public StatusBar {
 public:
  bool isAvailable() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
  std::unique_ptr<StatusItem> createItem() override {
    return std::make_unique<DesktopStatusItem>();
  }
};

}  // namespace

std::unique_ptr<StatusBar> makeDesktopStatusBar() { return std::make_unique<DesktopStatusBar>(); }

}  // namespace platform
