// The Keyboard menu's commands: the five keyboard styles, the three size presets and
// "Other...", the two screens and the toolbar row. A style command sets the keyboard's
// style setting, which the check marks of the five style items show; it sets the
// window's minimum size and width and leaves the laying out of the keys to the window's
// resize handling and to RidimensionaTastiera.

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>

#include "framework/Controls.h"
#include "framework/Geometry.h"
#include "framework/Menu.h"
#include "framework/SingleInstance.h"
#include "framework/WindowKit.h"
#include "keyboard/base/MenuItems.h"
#include "keyboard/layout/KeyLayout.h"
#include "keyboard/settings/Style.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "menus/AltraDimensione.h"
#include "menus/KeyboardWidth.h"
#include "menus/MenuCommands.h"

namespace appmenu {
namespace {

Finestra1& keyboard() { return SingleInstance<Finestra1>::get(); }

bool isKeypad(const Finestra1& window) { return window.settings.style == KeyboardStyle::Keypad; }

// The keyboard takes `style`, and exactly one of the five style items carries the check
// mark afterwards: the style's.
void setStyle(Finestra1& window, KeyboardStyle style) {
  window.settings.style = style;
  checkStyleItem(menu(), style);
}

void keypadStyle(Finestra1& window) {
  if (isKeypad(window)) return;  // never switches the keypad style off
  const int width = window.Width();
  const StyleRow& row = settings::styleRow(KeyboardStyle::Keypad);
  window.setMinWidth(row.minWidth);
  window.setMinHeight(row.minHeight);
  setStyle(window, KeyboardStyle::Keypad);
  window.keyLayout().FaiTastierinoNumerico();
  // The resize that the width change raises lays the keys out.
  window.setWidth(boundedWidth(toPixels(width / 3.0), row.minWidth, widestKeyboard(window)));
}

void keyboardStyle(Finestra1& window, KeyboardStyle style, From from) {
  const StyleRow& row = settings::styleRow(style);
  // The width as it was before the minimum changes: leaving the keypad triples it.
  const int width = window.Width();
  window.setMinWidth(row.minWidth);
  window.setMinHeight(row.minHeight);
  if (isKeypad(window)) {
    window.setWidth(boundedWidth(width * 3, row.minWidth, widestKeyboard(window)));
    if (window.FrecciaAppunti) {
      window.FrecciaAppunti->setVisible(true);
      // The status-bar menu's extended layout also shows the notes as closed.
      if (from == From::StatusMenu && style == KeyboardStyle::Extended)
        window.FrecciaAppunti->setValue(false);
    }
  }
  // Never narrower than the style's own minimum, nor wider than the screen.
  if (const int bounded = boundedWidth(window.Width(), row.minWidth, widestKeyboard(window));
      bounded != window.Width())
    window.setWidth(bounded);
  setStyle(window, style);
  if (style == KeyboardStyle::Extended && from == From::MenuBar) {
    window.keyLayout().RidimensionaTastiera();
    window.keyLayout().DisegnaTasti();
    windowkit::setHasToolbarButton(window, true);
    return;
  }
  windowkit::setHasToolbarButton(window, true);
  window.keyLayout().hideKeysOf(style);
  window.keyLayout().RidimensionaTastiera();
}

// The preset widths: the wider one with the extended style.
void sizePreset(MenuItem* (*chosen)(const MenuBar&), int extendedWidth, int otherWidth) {
  Finestra1& window = keyboard();
  const bool extended = window.settings.style == KeyboardStyle::Extended;
  const int wanted = extended ? extendedWidth : otherWidth;
  window.setWidth(std::min(wanted, widestKeyboard(window)));
  for (MenuItem* (*item)(const MenuBar&) : {KeyboardSmallSize, KeyboardMidSize, KeyboardLargeSize})
    if (MenuItem* size = item(menu())) size->setChecked(item == chosen);
}

// The layout trims a width down to the style's grid, which can take it below the
// style's minimum: then the keyboard takes the smallest grid width at or above it.
void holdStyleMinimum(Finestra1& window) {
  const StyleRow& row = settings::styleRow(window.settings.style);
  const int minWidth = row.minWidth;
  const int units = row.units;
  if (window.Width() >= minWidth) return;
  const int onGrid = (minWidth + units - 1) / units * units;
  window.setWidth(std::min(onGrid, widestKeyboard(window)));
}

}  // namespace

void applyStyle(KeyboardStyle style, From from) {
  Finestra1& window = keyboard();
  if (style == KeyboardStyle::Keypad) {
    keypadStyle(window);
  } else {
    keyboardStyle(window, style, from);
  }
  holdStyleMinimum(window);
}

void showOnScreen(int index) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  // A screen that went away since the menu was shown: both windows stay where they are.
  if (index < 0 || index >= screens.size()) return;
  const QRect area = screens[index]->availableGeometry();
  Finestra1& window = keyboard();
  window.setLeft(area.left());
  window.setTop(area.top() + 16);  // below the keyboard's title strip
  Finestra2& mini = SingleInstance<Finestra2>::get();
  mini.setLeft(area.left());
  mini.setTop(area.top());
}

bool _AspettoTastieraEstesa_Action() {
  applyStyle(KeyboardStyle::Extended, From::MenuBar);
  return false;
}

bool _AspettoTastieraStandard_Action() {
  applyStyle(KeyboardStyle::Standard, From::MenuBar);
  return false;
}

bool _AspettoTastieraRidotta_Action() {
  applyStyle(KeyboardStyle::Reduced, From::MenuBar);
  return false;
}

bool _AspettoTastieraMinima_Action() {
  applyStyle(KeyboardStyle::Minimal, From::MenuBar);
  return false;
}

bool _KeyboardNumericKeypad_Action() {
  applyStyle(KeyboardStyle::Keypad, From::MenuBar);
  return false;
}

bool _KeyboardSmallSize_Action() {
  sizePreset(KeyboardSmallSize, 500, 400);
  return false;
}

bool _KeyboardMidSize_Action() {
  sizePreset(KeyboardMidSize, 650, 550);
  return false;
}

bool _KeyboardLargeSize_Action() {
  sizePreset(KeyboardLargeSize, 800, 700);
  return false;
}

bool _KeyboardOther_Action() {
  AltraDimensione& dialog = SingleInstance<AltraDimensione>::get();
  dialog.Show();
  dialog.activateWindow();
  dialog.StaticText1->setText(QStringLiteral("Keyboard width:"));
  return false;
}

bool _KeyboardShowonScreen1_Action() {
  showOnScreen(0);
  return false;
}

bool _KeyboardShowonScreen2_Action() {
  showOnScreen(1);
  return false;
}

bool _KeyboardShowToolbar_Action() {
  keyboard().keyLayout().MostraNascondiToolbar();
  // The text flips on every choice; the enabling pass sets it from the toolbar setting
  // again before the menu next shows.
  if (MenuItem* item = KeyboardShowToolbar(menu())) {
    item->setText(item->Text() == QLatin1String("Show Toolbar") ? QStringLiteral("Hide Toolbar")
                                                                : QStringLiteral("Show Toolbar"));
  }
  return false;
}

}  // namespace appmenu
