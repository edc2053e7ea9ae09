#pragma once
// The About window: the program's name, its maker, the version and two links, the
// maker's e-mail address and web site. The About command (OpenInfo) puts it in place of
// the keyboard: it hides the keyboard and the mini window, holds the keyboard's
// auto-hide timers and disables the status-bar item. OK undoes all of it and hides the
// window; the one instance, with its labels as they are, serves every later About
// command. A close from the window manager does what OK does, so the keyboard always
// comes back.

#include <QLabel>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

#include "framework/Window.h"

class QPushButton;
class ShutdownAnswer;

// A label that reports a press of the mouse on it.
class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
  std::function<void()> MouseDown;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

class Info : public Window {
  Q_OBJECT
 public:
  Info();
  ~Info() override;

  QLabel* StaticText1 = nullptr;          // "Orvanta"
  QLabel* StaticText3 = nullptr;          // the maker
  QLabel* StaticText4 = nullptr;          // "e-mail:"
  QLabel* StaticText5 = nullptr;          // "website:"
  ClickableLabel* StaticText7 = nullptr;  // the web site, a link
  ClickableLabel* StaticText8 = nullptr;  // the e-mail address, a link
  QPushButton* PushButton2 = nullptr;     // "OK"
  ClickableLabel* StaticText2 = nullptr;  // the version; a click thanks the user

  void StaticText7_MouseDown();
  void StaticText8_MouseDown();
  void StaticText2_MouseDown();
  void PushButton2_Action();

 protected:
  void Event_Close() override;
  // A close asked by the user or the window manager runs OK's steps and keeps the
  // window; the application's quit closes it.
  bool Event_CancelClose(bool appQuitting) override;
  // The window hides the keyboard, and a minimised window may have no task bar to come
  // back from: minimising it is its OK, which brings the keyboard back.
  void Event_Minimized() override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // While shown: ending the program without asking hides the window.
  std::unique_ptr<ShutdownAnswer> shutdownAnswer_;
};

// The About window, built hidden on first use.
Info& InfoWindow();

// The About command: hides the keyboard and the mini window, holds the auto-hide timers
// while auto-hide is on, disables the status-bar item and shows the About window.
void OpenInfo();

// The maker's home page and e-mail address, fixed when the program is built.
QUrl homePageUrl();
QString contactAddress();
// "mailto:" with the address percent-encoded, so that no character of it can add a
// header or a second recipient.
QUrl mailtoUrl(const QString& address);
