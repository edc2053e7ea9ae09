// The Extras menu's formatting commands: font, size and style of the notes selection.
// Their check marks record the user's last choices and are the commands' only state;
// they do not follow the caret.

#include <QFontDatabase>
#include <QLabel>
#include <QTextCharFormat>
#include <QTextEdit>

#include "framework/Menu.h"
#include "framework/SingleInstance.h"
#include "keyboard/base/MenuItems.h"
#include "keyboard/window/Finestra1.h"
#include "menus/AltraDimensione.h"
#include "menus/MenuCommands.h"
#include "menus/NotesFormat.h"

namespace notesformat {
namespace {

// Applies `format` to the selection, or to the text typed next when there is none.
// Qt reports a format change as a change of the text; the notes document holds the
// plain text only, so the notes keep their changed state as it was.
void merge(QTextEdit& notes, const QTextCharFormat& format) {
  auto* window = qobject_cast<Finestra1*>(notes.window());
  const bool changed = window ? window->notes().TestoCambiato() : false;
  notes.mergeCurrentCharFormat(format);
  if (window) window->notes().setTestoCambiato(changed);
}

// Points as Qt counts them for a size that is a number of pixels on this screen.
double pointsFor(const QTextEdit& notes, double pixels) {
  const int dpi = notes.logicalDpiY() > 0 ? notes.logicalDpiY() : 96;
  return pixels * 72.0 / dpi;
}

}  // namespace

void setTextSize(QTextEdit& notes, double size) {
  QTextCharFormat format;
  format.setFontPointSize(pointsFor(notes, size));
  merge(notes, format);
}

double textSize(const QTextEdit& notes) {
  const double points = notes.currentCharFormat().fontPointSize();
  const int dpi = notes.logicalDpiY() > 0 ? notes.logicalDpiY() : 96;
  return points * dpi / 72.0;
}

void setFontFamily(QTextEdit& notes, const QString& family) {
  QTextCharFormat format;
  format.setFontFamilies({family});
  merge(notes, format);
}

void setBold(QTextEdit& notes, bool on) {
  QTextCharFormat format;
  format.setFontWeight(on ? QFont::Bold : QFont::Normal);
  merge(notes, format);
}

void setItalic(QTextEdit& notes, bool on) {
  QTextCharFormat format;
  format.setFontItalic(on);
  merge(notes, format);
}

void setUnderline(QTextEdit& notes, bool on) {
  QTextCharFormat format;
  format.setFontUnderline(on);
  merge(notes, format);
}

}  // namespace notesformat

namespace appmenu {
namespace {

// The notes area, built if the notes never showed yet, so that a choice made before
// they first open applies to what is typed in them.
QTextEdit& notes() { return SingleInstance<Finestra1>::get().notesArea(); }

MenuItem* (*const kSizeItems[])(const MenuBar&) = {Dimensionepunti9,  Dimensionepunti10,
                                                   Dimensionepunti12, Dimensionepunti14,
                                                   Dimensionepunti18, Dimensionepunti24};

bool isChecked(MenuItem* item) { return item && item->Checked(); }
void setChecked(MenuItem* item, bool on) {
  if (item) item->setChecked(on);
}

// A size item: nothing when it is checked already; else it takes the mark and the
// selection takes its size.
void sizeItem(MenuItem* (*chosen)(const MenuBar&), double size) {
  if (isChecked(chosen(menu()))) return;
  for (MenuItem* (*item)(const MenuBar&) : kSizeItems) setChecked(item(menu()), item == chosen);
  notesformat::setTextSize(notes(), size);
}

// Bold, italic and underline: the last checked attribute stays checked (the way back
// is "Normal"); another one is unchecked; an unchecked one is checked and clears
// "Normal". The selection then takes the attribute as its mark now says.
void styleAttribute(MenuItem* x, MenuItem* y, MenuItem* z, void (*apply)(QTextEdit&, bool)) {
  if (!x) return;
  if (x->Checked() && (isChecked(y) || isChecked(z))) {
    x->setChecked(false);
  } else if (!x->Checked()) {
    x->setChecked(true);
    setChecked(StileNormale(menu()), false);
  }
  apply(notes(), x->Checked());
}

}  // namespace

bool _Dimensionepunti9_Action() {
  sizeItem(Dimensionepunti9, 9);
  return false;
}

bool _Dimensionepunti10_Action() {
  sizeItem(Dimensionepunti10, 10);
  return false;
}

bool _Dimensionepunti12_Action() {
  sizeItem(Dimensionepunti12, 12);
  return false;
}

bool _Dimensionepunti14_Action() {
  sizeItem(Dimensionepunti14, 14);
  return false;
}

bool _Dimensionepunti18_Action() {
  sizeItem(Dimensionepunti18, 18);
  return false;
}

bool _Dimensionepunti24_Action() {
  sizeItem(Dimensionepunti24, 24);
  return false;
}

bool _DimensioneAltra_Action() {
  AltraDimensione& dialog = SingleInstance<AltraDimensione>::get();
  dialog.Show();
  dialog.activateWindow();
  dialog.StaticText1->setText(QStringLiteral("Font size:"));
  return false;
}

bool _StileNormale_Action() {
  setChecked(StileNormale(menu()), true);
  QTextEdit& area = notes();
  setChecked(StileGrassetto(menu()), false);
  notesformat::setBold(area, false);
  setChecked(StileCorsivo(menu()), false);
  notesformat::setItalic(area, false);
  setChecked(StileSottolineato(menu()), false);
  notesformat::setUnderline(area, false);
  return false;
}

bool _StileGrassetto_Action() {
  styleAttribute(StileGrassetto(menu()), StileCorsivo(menu()), StileSottolineato(menu()),
                 notesformat::setBold);
  return false;
}

bool _StileCorsivo_Action() {
  styleAttribute(StileCorsivo(menu()), StileGrassetto(menu()), StileSottolineato(menu()),
                 notesformat::setItalic);
  return false;
}

bool _StileSottolineato_Action() {
  styleAttribute(StileSottolineato(menu()), StileGrassetto(menu()), StileCorsivo(menu()),
                 notesformat::setUnderline);
  return false;
}

bool _FontNomeFont_Action(int index) {
  MenuItem* chosen = FontNomeFont(menu(), index);
  if (!chosen || chosen->Checked()) return false;
  // The font list as it is now; a font removed since start-up leaves the index unknown.
  const QStringList families = QFontDatabase::families();
  if (index < 0 || index >= families.size()) return false;
  for (int i = 0; FontNomeFont(menu(), i); ++i) FontNomeFont(menu(), i)->setChecked(false);
  chosen->setChecked(true);
  notesformat::setFontFamily(notes(), families[index]);
  return false;
}

}  // namespace appmenu
