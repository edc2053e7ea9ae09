// The other-size dialog: what it accepts as a font size and as a keyboard width, and
// that refused input beeps, keeps the dialog open and changes nothing.

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <optional>

#include "MenusFixture.h"
#include "menus/NotesFormat.h"

namespace {

// Opens the dialog through its two "Other..." commands, types a value, presses a button and reads
// the outcome from the keyboard and its notes area. The fixture swaps the dialog's beep for a
// counter. The table test resets the width, text size and size mark before each row, so rows stay
// independent. The other tests switch commands while the dialog is open and ask for widths beyond
// the screen.
struct Case {
  const char* command;  // the "Other..." item that opened the dialog
  const char* typed;
  std::optional<double> applied;  // font size or width set; nullopt: refused
};

constexpr char kFont[] = "DimensioneAltra";
constexpr char kWidth[] = "KeyboardOther";

// Font sizes pass up to 500 and fail at 0 and below; widths pass from 350. Outer spaces are
// ignored, but trailing letters refuse the text. A fraction is not rounded up: 349.99 is refused
// and 700.9 counts as 700. The screen must offer at least 780, or that row's dialog would stay
// open.
const Case kCases[] = {
    {kFont, "16", 16},
    {kFont, "13.5", 13.5},
    {kFont, " 18 ", 18},
    {kFont, "500", 500},
    {kFont, "", std::nullopt},
    {kFont, "abc", std::nullopt},
    {kFont, "12abc", std::nullopt},
    {kFont, "0", std::nullopt},
    {kFont, "-3", std::nullopt},
    {kFont, "501", std::nullopt},
    {kFont, "1e300", std::nullopt},
    {kFont, "inf", std::nullopt},
    {kFont, "nan", std::nullopt},
    {kWidth, "780", 780},
    {kWidth, "350", 350},
    {kWidth, "700.9", 700},
    {kWidth, "", std::nullopt},
    {kWidth, "349", std::nullopt},
    {kWidth, "349.99", std::nullopt},
    {kWidth, "abc", std::nullopt},
    {kWidth, "0", std::nullopt},
    {kWidth, "-900", std::nullopt},
    {kWidth, "inf", std::nullopt},
    {kWidth, "nan", std::nullopt},
};

class OtherSize : public MenusFixture {
 protected:
  // The base SetUp runs first because the lines after it use the keyboard. The selection gives the
  // size command text to change.
  void SetUp() override {
    MenusFixture::SetUp();
    choose("AppuntiAttiva");
    keyboard().notesArea().setPlainText("Some notes");
    keyboard().notesArea().selectAll();
  }

  AltraDimensione* dialog() { return SingleInstance<AltraDimensione>::existing(); }

  // Uses EXPECT because ASSERT macros can't appear in a function that returns a value; callers do
  // the ASSERT_NE. The counter is attached on each call, since a dialog that was closed is
  // replaced by a new one.
  AltraDimensione* open(const char* command) {
    choose(command);
    AltraDimensione* d = dialog();
    EXPECT_NE(d, nullptr);
    if (d) d->Beep = [this] { ++beeps; };
    return d;
  }

  int beeps = 0;
};

TEST_F(OtherSize, AcceptsSensibleNumbersAndRefusesTheRest) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.command) + " \"" + c.typed + "\"");
    const bool font = QString(c.command) == kFont;
    keyboard().setWidth(616);
    notesformat::setTextSize(keyboard().notesArea(), 14);
    item("Dimensionepunti14")->setChecked(true);
    beeps = 0;
    const int widthBefore = keyboard().Width();
    // The width as the layout fits the typed value to the extended style's grid.
    const int fitted = c.applied ? int(*c.applied) - int(*c.applied) % 44 : 0;

    AltraDimensione* d = open(c.command);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->StaticText1->text(), font ? "Font size:" : "Keyboard width:");
    d->EditFieldDimFont->setText(c.typed);
    d->PushButtonOK->click();

    if (c.applied) {
      EXPECT_EQ(beeps, 0);
      EXPECT_EQ(dialog(), nullptr) << "closed";
      if (font) {
        EXPECT_NEAR(notesformat::textSize(keyboard().notesArea()), *c.applied, 1e-9);
        EXPECT_FALSE(checked("Dimensionepunti14"));
      } else {
        // The grid rounds down in steps of 44: 780 gives 748, 700 gives 660, and 350 gives 308,
        // which is less than the smallest width accepted as typed.
        EXPECT_EQ(keyboard().Width(), fitted);
        EXPECT_TRUE(checked("KeyboardMidSize")) << "size marks stay";
      }
    } else {
      EXPECT_EQ(beeps, 1);
      ASSERT_EQ(dialog(), d) << "stays open";
      EXPECT_TRUE(d->isVisible());
      EXPECT_EQ(d->EditFieldDimFont->text(), c.typed);
      EXPECT_EQ(keyboard().Width(), widthBefore);
      EXPECT_NEAR(notesformat::textSize(keyboard().notesArea()), 14, 1e-9);
      EXPECT_TRUE(checked("Dimensionepunti14"));
      d->PushButtonAnnulla->click();
      EXPECT_EQ(dialog(), nullptr);
    }
  }
}

TEST_F(OtherSize, OneDialogServesBothAndTheLastCommandDecides) {
  AltraDimensione* d = open(kFont);
  ASSERT_NE(d, nullptr);
  d->EditFieldDimFont->setText("780");
  // The open dialog is reused and keeps its text. As a font size 780 would be refused, so the
  // width set below proves that the second command decides.
  EXPECT_EQ(open(kWidth), d);
  EXPECT_EQ(d->StaticText1->text(), "Keyboard width:");
  EXPECT_EQ(d->EditFieldDimFont->text(), "780");
  // Return in the field presses OK.
  QTest::keyClick(d->EditFieldDimFont, Qt::Key_Return);
  EXPECT_EQ(keyboard().Width(), 748);
  EXPECT_EQ(dialog(), nullptr);

  // A new dialog starts empty; Cancel changes nothing.
  d = open(kWidth);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->EditFieldDimFont->text().isEmpty());
  // If it were applied, 400 would become 396, so a width still at 748 shows that Cancel dropped
  // it.
  d->EditFieldDimFont->setText("400");
  d->PushButtonAnnulla->click();
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(keyboard().Width(), 748);
}

// Wider than the screen, the keyboard would leave it: it gets the widest width that fits
// and the dialog, still open, says so.
TEST_F(OtherSize, AWidthIsBoundedByTheAvailableWidthOfTheKeyboardsScreen) {
  const QScreen* screen = QGuiApplication::screenAt(
      QPoint(keyboard().Left() + keyboard().Width() / 2, keyboard().Top() + 1));
  ASSERT_NE(screen, nullptr);
  const int available = screen->availableGeometry().width();
  // The first two values sit on either side of the limit; 1e12 is too large for an int.
  for (const QString& typed : {QString::number(available), QString::number(available + 1),
                               QStringLiteral("4400"), QStringLiteral("1e12")}) {
    SCOPED_TRACE(typed.toStdString());
    keyboard().setWidth(616);
    beeps = 0;
    AltraDimensione* d = open(kWidth);
    ASSERT_NE(d, nullptr);
    d->EditFieldDimFont->setText(typed);
    d->PushButtonOK->click();
    const bool fits = typed.toDouble() <= available;
    // A width that is too large is reduced, not refused, so it does not beep.
    EXPECT_EQ(beeps, 0);
    EXPECT_LE(keyboard().Width(), available);
    // Grid widths are 44 apart, so the largest that fits is less than 44 below the limit: with 800
    // available it is 792, above 756.
    EXPECT_GT(keyboard().Width(), available - 44) << "the widest that fits";
    if (fits) {
      EXPECT_EQ(dialog(), nullptr) << "closed";
      continue;
    }
    ASSERT_EQ(dialog(), d) << "stays open";
    EXPECT_TRUE(d->widestNote->isVisible());
    EXPECT_EQ(d->widestNote->text(),
              QStringLiteral("Widest that fits: %1").arg(keyboard().Width()));
    EXPECT_EQ(d->EditFieldDimFont->text(), QString::number(keyboard().Width()));
    d->PushButtonAnnulla->click();
  }
}

}  // namespace
