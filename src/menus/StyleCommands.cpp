// The Keyboard menu's commands: the five keyboard styles, the three size presets and
// "Other...", the two screens and the toolbar row. The style itself is held only in the
// check marks of the five style items; the commands set the window's minimum size and
// width and leave the laying out of the keys to the window's resize handling and to
// RidimensionaTastiera.

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>

#include "framework/Controls.h"
#include "framework/Geometry.h"
#include "framework/Menu.h"
#include "framework/SingleInstance.h"
#include "framework/WindowKit.h"
#include "keyboard/layout/KeyLayout.h"
#include "keyboard/layout/LayoutSupport.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "keyboard/window/MenuItems.h"
#include "menus/AltraDimensione.h"
#include "menus/KeyboardWidth.h"
#include "menus/MenuCommands.h"

namespace appmenu {
namespace {

Finestra1& keyboard() { return SingleInstance<Finestra1>::get(); }

struct StyleSpec {
  Style style;
  MenuItem* (*item)();
  int minWidth;
  int minHeight;
  void (KeyLayout::*hideKeys)();  // nullptr: the style lacks no key
};

const StyleSpec kStyles[] = {
    {Style::Extended, AspettoTastieraestesa, 500, 170, nullptr},
    {Style::Standard, AspettoTastierastandard, 375, 170, &KeyLayout::CancTastierino},
    {Style::Reduced, AspettoTastieraridotta, 290, 120, &KeyLayout::FaiTastieraRidotta},
    {Style::Minimal, AspettoTastieraMinima, 290, 120, &KeyLayout::FaiTastieraMinima},
    {Style::Keypad, KeyboardNumericKeypad, 150, 70, &KeyLayout::FaiTastierinoNumerico},
};

const StyleSpec& specOf(Style style) {
  for (const StyleSpec& spec : kStyles)
    if (spec.style == style) return spec;
  return kStyles[0];
}

bool isChecked(MenuItem* item) { return item && item->Checked(); }

// Exactly one of the five style items carries the check mark afterwards.
void checkOnly(Style style) {
  for (const StyleSpec& spec : kStyles)
    if (MenuItem* item = spec.item()) item->setChecked(spec.style == style);
}

void keypadStyle(Finestra1& window) {
  if (isChecked(KeyboardNumericKeypad())) return;  // never switches the keypad style off
  const int width = window.Width();
  const StyleSpec& spec = specOf(Style::Keypad);
  window.setMinWidth(spec.minWidth);
  window.setMinHeight(spec.minHeight);
  checkOnly(Style::Keypad);
  window.keyLayout().FaiTastierinoNumerico();
  // The resize that the width change raises lays the keys out.
  window.setWidth(boundedWidth(toPixels(width / 3.0), spec.minWidth, widestKeyboard(window)));
}

void keyboardStyle(Finestra1& window, Style style, From from) {
  const StyleSpec& spec = specOf(style);
  // The width as it was before the minimum changes: leaving the keypad triples it.
  const int width = window.Width();
  window.setMinWidth(spec.minWidth);
  window.setMinHeight(spec.minHeight);
  if (isChecked(KeyboardNumericKeypad())) {
    window.setWidth(boundedWidth(width * 3, spec.minWidth, widestKeyboard(window)));
    if (window.FrecciaAppunti) {
      window.FrecciaAppunti->setVisible(true);
      // The status-bar menu's extended layout also shows the notes as closed.
      if (from == From::StatusMenu && style == Style::Extended)
        window.FrecciaAppunti->setValue(false);
    }
  }
  // Never narrower than the style's own minimum, nor wider than the screen.
  if (const int bounded = boundedWidth(window.Width(), spec.minWidth, widestKeyboard(window));
      bounded != window.Width())
    window.setWidth(bounded);
  checkOnly(style);
  if (style == Style::Extended && from == From::MenuBar) {
    window.keyLayout().RidimensionaTastiera();
    window.keyLayout().DisegnaTasti();
    windowkit::setHasToolbarButton(window, true);
    return;
  }
  windowkit::setHasToolbarButton(window, true);
  if (spec.hideKeys) (window.keyLayout().*spec.hideKeys)();
  window.keyLayout().RidimensionaTastiera();
}

// The preset widths: the wider one with the extended style.
void sizePreset(MenuItem* (*chosen)(), int extendedWidth, int otherWidth) {
  Finestra1& window = keyboard();
  const int wanted = isChecked(AspettoTastieraestesa()) ? extendedWidth : otherWidth;
  window.setWidth(std::min(wanted, widestKeyboard(window)));
  for (MenuItem* (*item)() : {KeyboardSmallSize, KeyboardMidSize, KeyboardLargeSize})
    if (MenuItem* size = item()) size->setChecked(item == chosen);
}

// The layout trims a width down to the style's grid, which can take it below the
// style's minimum: then the keyboard takes the smallest grid width at or above it.
void holdStyleMinimum(Finestra1& window, Style style) {
  const int minWidth = specOf(style).minWidth;
  const int units = layout::unitCount();
  if (units <= 0 || window.Width() >= minWidth) return;
  const int onGrid = (minWidth + units - 1) / units * units;
  window.setWidth(std::min(onGrid, widestKeyboard(window)));
}

}  // namespace

void applyStyle(Style style, From from) {
  Finestra1& window = keyboard();
  if (style == Style::Keypad) {
    keypadStyle(window);
  } else {
    keyboardStyle(window, style, from);
  }
  if (isChecked(specOf(style).item())) holdStyleMinimum(window, style);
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
  applyStyle(Style::Extended, From::MenuBar);
  return false;
}

bool _AspettoTastieraStandard_Action() {
  applyStyle(Style::Standard, From::MenuBar);
  return false;
}

bool _AspettoTastieraRidotta_Action() {
  applyStyle(Style::Reduced, From::MenuBar);
  return false;
}

bool _AspettoTastieraMinima_Action() {
  applyStyle(Style::Minimal, From::MenuBar);
  return false;
}

bool _KeyboardNumericKeypad_Action() {
  applyStyle(Style::Keypad, From::MenuBar);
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
  if (MenuItem* item = KeyboardShowToolbar()) {
    item->setText(item->Text() == QLatin1String("Show Toolbar") ? QStringLiteral("Hide Toolbar")
                                                                : QStringLiteral("Show Toolbar"));
  }
  return false;
}

}  // namespace appmenu
