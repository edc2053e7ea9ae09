#pragma once
// The "Other size" dialog: asks for one number and applies it as the text size of the
// notes selection (label "Font size:") or as the keyboard's width (any other label).
// One instance at a time, reached through SingleInstance<AltraDimensione>; built
// visible and not modal; closing it destroys it, so the next access starts afresh.

#include <functional>
#include <optional>

#include "framework/Window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QString;

class AltraDimensione : public Window {
  Q_OBJECT
 public:
  explicit AltraDimensione(QWidget* parent = nullptr);
  ~AltraDimensione() override;

  QLabel* StaticText1 = nullptr;
  QLineEdit* EditFieldDimFont = nullptr;
  QPushButton* PushButtonOK = nullptr;
  QPushButton* PushButtonAnnulla = nullptr;
  // Shown when a width wider than the screen gave the widest keyboard that fits.
  QLabel* widestNote = nullptr;

  void PushButtonOK_Action();
  void PushButtonAnnulla_Action();

  // Refused input: the system beep. Tests put their own in its place.
  std::function<void()> Beep;

  // The accepted values: a text size of the notes selection (in the program's points,
  // which are pixels) and a keyboard width. Both read a plain decimal number (C locale,
  // surrounding blanks allowed) and refuse anything else.
  static constexpr double kMaxFontSize = 500;
  static std::optional<double> fontSizeFrom(const QString& text);
  // A width below the narrowest is refused; one above `maxWidth` gives `maxWidth`.
  static std::optional<int> keyboardWidthFrom(const QString& text, int maxWidth);

 protected:
  void Layout();
  void CreateControls();
  void _CreateControls0();

 private:
  void refuse();
};
