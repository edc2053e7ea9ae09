// The keyboard window as its construction leaves it, before its open sequence runs:
// the window's own design, its 136 controls in creation order (the notes area once it
// is first needed), the key array, the design values of each kind of control, the
// handlers bound and the timers.
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProgressBar>
#include <QTextEdit>

#include <memory>
#include <set>

#include "framework/Controls.h"
#include "framework/Timer.h"
#include "framework/TitleStrip.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/TitleBarEvents.h"

namespace {

// "Tasto 26" for an element of the key array, the control's name otherwise.
QString label(const QObject* control) {
  // The object name is tested as well as the type because named buttons are BevelButtons too. The
  // array keys all share the name "Tasto", so only the index tells them apart in a list or a
  // failure message.
  if (const auto* key = qobject_cast<const BevelButton*>(control);
      key && control->objectName() == QLatin1String("Tasto"))
    return QStringLiteral("Tasto %1").arg(key->Index());
  return control->objectName();
}

// Gives the same text form as label, so expected and created controls can be compared as plain
// string lists.
QStringList keys(std::initializer_list<int> indices) {
  QStringList out;
  for (int i : indices) out << QStringLiteral("Tasto %1").arg(i);
  return out;
}

// Splits at every single space, so a doubled or trailing space would add an empty name. Where a
// list runs over several literals, each but the last has to end in a space, or two names would
// merge.
QStringList names(const char* spaceSeparated) {
  return QString::fromLatin1(spaceSeparated).split(QLatin1Char(' '));
}

// Gives each test a new window that is neither shown nor taken through AssignKeycodes. The notes
// area and the progress bar do not exist at this point, so a test that needs one has to call
// notesArea or progressBar first.
class KeyboardWindow : public ::testing::Test {
 protected:
  // Constructed only: the open sequence (preferences, key codes) has not run.
  std::unique_ptr<Finestra1> window = std::make_unique<Finestra1>();

  // Null means either that no control has the name or that the one found is not a BevelButton. It
  // is meant for unique names: for "Tasto" it would return just the first array key created.
  BevelButton* button(const QString& name) const {
    for (QObject* c : window->Controls())
      if (c->objectName() == name) return qobject_cast<BevelButton*>(c);
    return nullptr;
  }
  // A named control, or "Tasto N" for an array key.
  BevelButton* control(const QString& name) const {
    // mid(6) drops the six characters of "Tasto ", so "Tasto 26" asks for index 26. The space in
    // the prefix keeps names such as "TastoLock" out of this branch.
    if (name.startsWith(QLatin1String("Tasto "))) return window->Tasto(name.mid(6).toInt());
    return button(name);
  }
};

TEST_F(KeyboardWindow, HasItsDesignFrame) {
  EXPECT_EQ(window->Title(), QStringLiteral("Orvanta"));
  EXPECT_EQ(window->Width(), 440);
  EXPECT_EQ(window->Height(), 305);
  EXPECT_EQ(window->MinWidth(), 350);
  EXPECT_EQ(window->MinHeight(), 170);
  EXPECT_EQ(window->MaxWidth(), 4400);
  EXPECT_EQ(window->MaxHeight(), 2800);
  EXPECT_FALSE(window->Visible());
  EXPECT_TRUE(window->isNoFocusWindow());
  EXPECT_TRUE(window->isResizable());
  ASSERT_NE(window->titleStrip(), nullptr);
  const TitleStrip& strip = *window->titleStrip();
  EXPECT_EQ(strip.title(), QStringLiteral("Orvanta"));
  EXPECT_TRUE(strip.hasCloseBox());
  EXPECT_FALSE(strip.hasCollapseBox());
  EXPECT_FALSE(strip.hasZoomBox());
  EXPECT_FALSE(strip.hasToolbarButton());  // the open sequence switches it on
  // The captions are drawn in DejaVu Sans where it is installed, else in the desktop's font.
  const QString drawn = QFontInfo(window->font()).family();
  // drawn comes from QFontInfo, which reports the family the font system really matched. The
  // font's own family() would repeat the requested name even where that font is not installed.
  if (QFontDatabase::families().contains(QStringLiteral("DejaVu Sans"))) {
    EXPECT_EQ(drawn, QStringLiteral("DejaVu Sans"));
  } else {
    EXPECT_EQ(drawn, QFontInfo(QApplication::font()).family());
  }
}

TEST_F(KeyboardWindow, CreatesItsControlsInDesignOrder) {
  // Holds the final order with both late-built controls in place. The lists for the earlier states
  // are made from it by removal, so a control added to the design is entered here once.
  QStringList expected;
  // Step 0: the letter keys.
  expected << keys({26, 27, 28, 29, 33, 32, 31, 30, 36, 35, 34, 15, 16, 17, 21,
                    20, 19, 18, 25, 24, 23, 22, 39, 40, 41, 42, 46, 45, 38, 37});
  // Step 1.
  expected << keys({48, 47}) << names("TastoLock TastoShift1 TastoTab")
           << keys({1, 2, 3, 4, 8, 7, 6, 5, 12, 11, 10, 9, 13}) << names("TastoDel TastoRet")
           << keys({57, 60, 59, 58, 53, 56, 55, 54, 61, 62});
  // Step 2.
  expected << keys({76, 63, 51, 50}) << names("TastoShift2") << keys({52}) << names("TastoSpazio")
           << keys({0}) << names("TastoEnt TastoContr1 TastoOpt1 TastoCom1") << keys({14})
           << names("CampoTesto TastoSU TastoGIU TastoDESTRA TastoSINISTRA TastoEspandiNumerico")
           << keys({90}) << names("TastoOpt2 TastoCom2 TastoContr2")
           << keys({92, 91, 64, 65, 66, 67}) << names("tastoCopia");
  // Step 3.
  expected << names("tastoSelTutto TastoLabel")
           << keys({69, 70, 71, 72, 73, 74, 75, 77, 78, 79, 80, 81, 82, 83, 84})
           << names(
                  "TastoPREF tastoIncolla tastoTaglia FrecciaAppunti tastoLeggi Separator1 "
                  "TastoMINI TastoEsc TastoZoom ProgressBar1 TastoDashboard TimerMenu1 "
                  "TimerMenu2");
  // Step 4.
  expected << names(
      "TimerTraspON TimerTraspOFF TimerAperturaKeyboard TimerChiusuraKeyboard "
      "TimerAutoClick TimerAutoClickTastiSpeciali TimerAutoClickTastiModificatori "
      "TimerMultiClick TimerRitardoInizioMultiClick TimerRitardoTraspON "
      "TimerRitardoTraspOFF TimerLayout WindowsEvents TimerAutoClickPreferenze "
      "TimerAngolo TimerAutoClickCopyPaste");
  // Checks the table before it is used: 84 array keys, 23 named keys, 7 plain buttons, the notes
  // area, the triangle, the separator, the progress bar, 17 timers and the event source make 136.
  ASSERT_EQ(expected.size(), 136);

  // Reads Controls() anew on each call, since the list grows when the bar and then the notes area
  // are built.
  const auto created = [this] {
    QStringList out;
    for (const QObject* c : window->Controls()) out << label(c);
    return out;
  };
  // The notes area and the progress bar are built when first needed, and then take
  // their design places, whichever comes first.
  EXPECT_EQ(window->CampoTesto, nullptr);
  EXPECT_EQ(window->ProgressBar1, nullptr);
  QStringList withoutEither = expected;
  withoutEither.removeOne(QStringLiteral("CampoTesto"));
  withoutEither.removeOne(QStringLiteral("ProgressBar1"));
  EXPECT_EQ(created(), withoutEither);
  QProgressBar& bar = window->progressBar();
  EXPECT_EQ(&window->progressBar(), &bar);  // built once
  EXPECT_EQ(window->ProgressBar1, &bar);
  QStringList stacking;  // back to front
  // In Qt the order of sibling widgets in children() is also their stacking order, and a new child
  // is added at the end, on top. A bar built late therefore has to be moved back between its
  // design neighbours, which is why the three names must be adjacent.
  for (const QObject* c : window->content()->children()) stacking << c->objectName();
  EXPECT_TRUE(stacking.join(' ').contains(QStringLiteral("TastoZoom ProgressBar1 TastoDashboard")))
      << stacking.join(' ').toStdString();
  QStringList withoutNotes = expected;
  // The bar is built first, so it has to find its place while CampoTesto is still absent. The
  // notes area then has to go in ahead of controls that are already listed, including the bar.
  withoutNotes.removeOne(QStringLiteral("CampoTesto"));
  EXPECT_EQ(created(), withoutNotes);
  QTextEdit& notes = window->notesArea();
  EXPECT_EQ(&window->notesArea(), &notes);  // built once
  EXPECT_EQ(window->CampoTesto, &notes);
  EXPECT_EQ(created(), expected);

  // Each one goes with the window: the widgets on its content, below the title strip,
  // the rest on the window itself.
  for (const QObject* c : window->Controls()) {
    // Qt deletes children with their parent, so the parent settles how long a control lives.
    // Timers and the event source are not widgets and hang on the window. The casts give both
    // branches of the conditional the same type.
    const QObject* owner = c->isWidgetType() ? static_cast<QObject*>(window->content())
                                             : static_cast<QObject*>(window.get());
    EXPECT_EQ(c->parent(), owner) << label(c).toStdString();
  }
}

TEST_F(KeyboardWindow, KeyArrayHoldsEightyFourKeysByIndex) {
  // Places between 0 and 92 that hold no key: 93 indices less these nine leave 84.
  const std::set<int> empty = {43, 44, 49, 68, 85, 86, 87, 88, 89};
  int count = 0;
  // Runs one step past each end, to -1 and 93, where Tasto has to answer null instead of reaching
  // outside the array.
  for (int i = -1; i <= 93; ++i) {
    SCOPED_TRACE(i);
    bottone* key = window->Tasto(i);
    if (i < 0 || i > 92 || empty.count(i)) {
      EXPECT_EQ(key, nullptr);
      continue;
    }
    ASSERT_NE(key, nullptr);
    ++count;
    EXPECT_EQ(key->Index(), i);
    EXPECT_EQ(key->objectName(), QStringLiteral("Tasto"));
    EXPECT_EQ(window->Tasto(i), key);     // the same control on every call
    EXPECT_TRUE(key->keycode.isEmpty());  // codes come with the open sequence
  }
  EXPECT_EQ(count, 84);

  // The named keys belong to no array.
  for (const QString& name : names("TastoLock TastoShift1 TastoEsc TastoLabel TastoDashboard")) {
    ASSERT_NE(button(name), nullptr) << name.toStdString();
    // -1 cannot be mistaken for an array key, whose indices start at 0.
    EXPECT_EQ(button(name)->Index(), -1) << name.toStdString();
  }
}

TEST_F(KeyboardWindow, NamedControlsAreTheCreatedOnes) {
  // These calls have to come before the table: members copies the pointers as they are at that
  // moment, and both would still be null.
  window->notesArea();
  window->progressBar();
  const std::pair<QString, QObject*> members[] = {
      {"TastoLock", window->TastoLock},         {"TastoShift1", window->TastoShift1},
      {"TastoShift2", window->TastoShift2},     {"TastoEnt", window->TastoEnt},
      {"TastoEsc", window->TastoEsc},           {"TastoSINISTRA", window->TastoSINISTRA},
      {"TastoContr2", window->TastoContr2},     {"tastoCopia", window->tastoCopia},
      {"tastoLeggi", window->tastoLeggi},       {"TastoZoom", window->TastoZoom},
      {"TastoMINI", window->TastoMINI},         {"TastoDashboard", window->TastoDashboard},
      {"CampoTesto", window->CampoTesto},       {"FrecciaAppunti", window->FrecciaAppunti},
      {"Separator1", window->Separator1},       {"ProgressBar1", window->ProgressBar1},
      {"TimerLayout", window->TimerLayout},     {"TimerAngolo", window->TimerAngolo},
      {"WindowsEvents", window->WindowsEvents},
  };
  for (const auto& [name, member] : members) {
    ASSERT_NE(member, nullptr) << name.toStdString();
    EXPECT_EQ(member->objectName(), name);
    // A member could point to an object with the right name that the window does not list, so
    // membership is checked as well as the name.
    EXPECT_TRUE(window->Controls().contains(member)) << name.toStdString();
  }
  // Keys of the key class and plain buttons, as the design has them.
  for (const QString& name : names("TastoLabel TastoPREF TastoDashboard TastoEspandiNumerico"))
    EXPECT_NE(qobject_cast<bottone*>(button(name)), nullptr) << name.toStdString();
  // qobject_cast goes by the object's real class, so a BevelButton that is not a bottone gives
  // null.
  for (const QString& name :
       names("tastoCopia tastoSelTutto tastoIncolla tastoTaglia tastoLeggi TastoMINI TastoZoom"))
    EXPECT_EQ(qobject_cast<bottone*>(button(name)), nullptr) << name.toStdString();
}

TEST_F(KeyboardWindow, NoControlTakesTheFocus) {
  int buttons = 0;
  for (QObject* c : window->Controls()) {
    if (auto* b = qobject_cast<BevelButton*>(c)) {
      ++buttons;
      EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << label(c).toStdString();
    }
  }
  // 114 in all: the array keys, the named keys of the key class and the plain buttons. The total
  // is needed because the loop passes over whatever fails the cast, and would also succeed if it
  // found no button.
  EXPECT_EQ(buttons, 84 + 23 + 7);
  EXPECT_EQ(window->FrecciaAppunti->focusPolicy(), Qt::NoFocus);
}

TEST_F(KeyboardWindow, OnlyTheModifierKeysToggle) {
  const QStringList toggles = names(
      "TastoLock TastoShift1 TastoShift2 TastoContr1 TastoContr2 TastoOpt1 TastoOpt2 TastoCom1 "
      "TastoCom2");
  for (QObject* c : window->Controls()) {
    auto* b = qobject_cast<BevelButton*>(c);
    if (!b) continue;
    SCOPED_TRACE(label(c).toStdString());
    // Type 1 is expected for the nine names in the list and 0 for the rest. Array keys all answer
    // to "Tasto", which is not listed, so the lookup by object name covers them too.
    EXPECT_EQ(b->ButtonType(), toggles.contains(c->objectName()) ? 1 : 0);
    EXPECT_FALSE(b->Value());
    EXPECT_EQ(b->Bevel(), 0);
  }
}

TEST_F(KeyboardWindow, KeysCarryTheirDesignValues) {
  struct Case {
    const char* control;
    const char* caption;  // UTF-8
    int textSize;
    bool visible;
    bool enabled;
    QRect geometry;  // empty: the layout places it, any design geometry will do
    bool bold = false;
  };
  const Case cases[] = {
      {"Tasto 26", "a", 12, true, true, {30, 85, 20, 20}},
      {"Tasto 37", "b", 12, true, true, {120, 105, 20, 20}},
      {"Tasto 36", "\u00f9", 12, true, true, {230, 85, 20, 20}},
      {"Tasto 15", "w", 12, true, true, {50, 65, 20, 20}},
      {"Tasto 39", "w", 12, true, true, {40, 105, 20, 20}},
      {"Tasto 2", "&&", 12, true, true, {20, 45, 20, 20}},
      {"Tasto 3", "\"", 12, true, true, {40, 45, 20, 20}},
      {"Tasto 48", "\u00f2", 12, true, true, {220, 105, 20, 20}},
      {"Tasto 60", "+", 12, true, true, {420, 85, 20, 20}},
      {"TastoLock", "Lock", 12, true, true, {0, 85, 30, 20}},
      {"TastoShift1", "Shift", 12, true, true, {0, 105, 40, 20}},
      {"TastoRet", "Ret", 12, true, true, {250, 85, 40, 20}},
      {"Tasto 76", ",", 12, true, true, {}},
      {"Tasto 90", "\u00a7", 12, true, true, {}},
      {"Tasto 64", "Del", 10, true, true, {}},
      {"Tasto 92", "P. dn", 10, true, true, {}},
      {"Tasto 84", "f15", 12, true, true, {}},
      {"TastoSpazio", " ", 12, true, true, {}},
      {"TastoSU", "\u21e1", 12, true, true, {}, true},
      {"TastoSINISTRA", "\u21e0", 12, true, true, {}, true},
      {"TastoEspandiNumerico", "Clear", 12, true, true, {}},
      {"TastoCom2", "Super", 12, true, true, {}},
      {"TastoEsc", "Esc", 12, true, true, {}},
      {"TastoLabel", "Labels", 12, false, true, {}},
      {"TastoPREF", "Pref", 12, false, true, {}},
      {"TastoDashboard", "Dash", 12, false, true, {}},
      {"tastoTaglia", "Cut", 12, false, true, {}},
      {"tastoSelTutto", "Sel all", 12, false, true, {}},
      {"TastoZoom", "Zoom", 12, false, false, {}},
      {"TastoMINI", "\u2327", 12, false, true, {}},
      {"tastoLeggi", "Speak Text", 12, false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    BevelButton* b = control(QString::fromLatin1(c.control));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Caption(), QString::fromUtf8(c.caption));
    EXPECT_EQ(b->TextSize(), c.textSize);
    // isHidden reads the control's own setting. isVisible would be false for all of them here,
    // because the window has not been shown.
    EXPECT_EQ(!b->isHidden(), c.visible);
    EXPECT_EQ(b->isEnabled(), c.enabled);
    EXPECT_EQ(b->Bold(), c.bold);
    if (!c.geometry.isEmpty()) {
      EXPECT_EQ(b->geometry(), c.geometry);
    }
  }
  // "&&" shows one "&"; the Labels key has a pop-up without rows; two help tags.
  EXPECT_EQ(BevelButton::displayedText(window->Tasto(2)->Caption()), QStringLiteral("&"));
  // HasMenu and ListCount are separate: the pop-up is switched on by design while its list is
  // still empty.
  EXPECT_EQ(window->TastoLabel->HasMenu(), 1);
  EXPECT_EQ(window->TastoLabel->ListCount(), 0);
  EXPECT_EQ(window->TastoPREF->HelpTag(), QStringLiteral("Minimizza la tastiera"));
  EXPECT_TRUE(window->TastoLock->HelpTag().isEmpty());
}

TEST_F(KeyboardWindow, NotesPanelStartsClosed) {
  EXPECT_EQ(window->CampoTesto, nullptr);
  // The starting state can be read only after this call, which builds the panel; the null check
  // before it shows that construction alone does not.
  QTextEdit& notes = window->notesArea();
  EXPECT_TRUE(notes.isHidden());
  EXPECT_TRUE(notes.toPlainText().isEmpty());
  // pixelSize is -1 for a font sized in points, so this fixes the unit as well as the size.
  EXPECT_EQ(notes.font().pixelSize(), 14);
  EXPECT_TRUE(notes.tabChangesFocus());  // a Tab never lands in the notes
  EXPECT_FALSE(notes.isReadOnly());
  EXPECT_EQ(notes.x(), 0);
  // 440 is also the design width of the window, so from x 0 the panel spans it from edge to edge.
  // The separator below follows the same rule.
  EXPECT_EQ(notes.width(), 440);

  DisclosureTriangle& triangle = *window->FrecciaAppunti;
  EXPECT_FALSE(triangle.isHidden());
  EXPECT_FALSE(triangle.Value());
  EXPECT_EQ(triangle.x(), 1);
  EXPECT_EQ(triangle.size(), QSize(12, 12));
  EXPECT_EQ(triangle.toolTip(), QStringLiteral("Apri l'area appunti"));

  EXPECT_TRUE(window->Separator1->isHidden());
  EXPECT_EQ(window->Separator1->geometry().left(), 0);
  EXPECT_EQ(window->Separator1->width(), 440);
  EXPECT_EQ(window->Separator1->height(), 4);

  QProgressBar& bar = window->progressBar();
  EXPECT_TRUE(bar.isHidden());
  EXPECT_FALSE(bar.isEnabled());
  EXPECT_EQ(bar.maximum(), 100);
  EXPECT_EQ(bar.value(), 0);
  // The bar's own y stands on the expected side too, which leaves its height in the window open
  // while x 20, width 100 and height 10 are fixed.
  EXPECT_EQ(bar.geometry(), QRect(20, bar.y(), 100, 10));
}

TEST_F(KeyboardWindow, FullWidthControlsFollowTheWindowWidth) {
  // Qt holds back the resize events of a hidden widget until it is shown, so the window is shown
  // before its width changes.
  window->Show();
  // The rounds differ on purpose: at 616 there is no notes area yet, at 1200 it is built into a
  // window already widened, and at 400 an existing one has to shrink. All three widths lie within
  // the window's limits of 350 and 4400.
  for (int width : {616, 1200, 400}) {
    SCOPED_TRACE(width);
    window->setWidth(width);
    QCoreApplication::processEvents();
    // Compared with the width the window reports, not the one asked for, so the check holds even
    // if the two differ.
    EXPECT_EQ(window->Separator1->width(), window->Width());
    // Built after the window took a width of its own, the notes area spans it too.
    if (width == 1200) window->notesArea();
    // Null in the 616 round, so these checks run for 1200 and 400.
    if (window->CampoTesto) {
      EXPECT_EQ(window->CampoTesto->width(), window->Width());
      EXPECT_EQ(window->CampoTesto->x(), 0);
    }
  }
  // Shows that the notes area was built along the way, without which the guarded checks would have
  // been passed over in silence.
  EXPECT_NE(window->CampoTesto, nullptr);
  window->Hide();
}

// Which events each kind of key reports to the window. A key without MouseDown and
// MouseUp never repeats: a press acts only through Action.
TEST_F(KeyboardWindow, KeysBindTheirHandlers) {
  struct Case {
    const char* control;
    bool enter, exit, down, up, action;
  };
  // Rows stand for kinds of key. Two are mixed: TastoLabel has MouseDown without MouseUp, and
  // tastoLeggi has Action alone, with no enter or exit.
  const Case cases[] = {
      {"Tasto 0", true, true, true, true, true},
      {"Tasto 26", true, true, true, true, true},
      {"Tasto 92", true, true, true, true, true},
      {"TastoLock", true, true, false, false, true},
      {"TastoShift1", true, true, false, false, true},
      {"TastoTab", true, true, false, false, true},
      {"TastoDel", true, true, true, true, true},
      {"TastoRet", true, true, true, true, true},
      {"TastoSpazio", true, true, true, true, true},
      {"TastoEnt", true, true, true, true, true},
      {"TastoGIU", true, true, true, true, true},
      {"TastoEspandiNumerico", true, true, false, false, true},
      {"TastoShift2", true, true, false, false, true},
      {"TastoOpt2", true, true, false, false, true},
      {"TastoEsc", true, true, false, false, true},
      {"TastoLabel", true, true, true, false, true},
      {"TastoPREF", true, true, false, false, true},
      {"tastoCopia", true, true, false, false, true},
      {"TastoMINI", true, true, false, false, true},
      {"TastoZoom", true, true, false, false, true},
      {"tastoLeggi", false, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    BevelButton* b = control(QString::fromLatin1(c.control));
    ASSERT_NE(b, nullptr);
    // A handler converts to false while nothing is bound to it. These lines therefore check that a
    // handler is present or absent, without calling it or telling what it does.
    EXPECT_EQ(bool(b->MouseEnter), c.enter);
    EXPECT_EQ(bool(b->MouseExit), c.exit);
    EXPECT_EQ(bool(b->MouseDown), c.down);
    EXPECT_EQ(bool(b->MouseUp), c.up);
    EXPECT_EQ(bool(b->Action), c.action);
  }
  EXPECT_TRUE(bool(window->FrecciaAppunti->Action));

  const TitleBarEvents& events = *window->WindowsEvents;
  // All seven handlers have to be bound by construction, although no window is listened to yet, so
  // that none is missing when listening starts.
  EXPECT_TRUE(events.WindowToolbarButtonClicked && events.WindowExpanded && events.WindowCollapse &&
              events.WindowZoom && events.WindowRestoreFromDock && events.MouseUp &&
              events.WindowClickContentRgn);
  EXPECT_EQ(events.listenedWindow(), nullptr);  // the open sequence starts listening
}

TEST_F(KeyboardWindow, TimersHaveTheirDesignPeriodsAndModes) {
  struct Case {
    ::Timer* Finestra1::*timer;
    const char* name;
    int period;
    int mode;
    bool modalGuarded;  // key input, and the self-minimizing keyboard's closing
  };
  using F = Finestra1;
  const Case cases[] = {
      {&F::TimerMenu1, "TimerMenu1", 200, 0, false},
      {&F::TimerMenu2, "TimerMenu2", 200, 0, false},
      {&F::TimerTraspON, "TimerTraspON", 10, 0, false},
      {&F::TimerTraspOFF, "TimerTraspOFF", 10, 0, false},
      {&F::TimerAperturaKeyboard, "TimerAperturaKeyboard", 2000, 0, false},
      {&F::TimerChiusuraKeyboard, "TimerChiusuraKeyboard", 4000, 0, true},
      {&F::TimerAutoClick, "TimerAutoClick", 2000, 0, true},
      {&F::TimerAutoClickTastiSpeciali, "TimerAutoClickTastiSpeciali", 1000, 0, true},
      {&F::TimerAutoClickTastiModificatori, "TimerAutoClickTastiModificatori", 1000, 0, true},
      {&F::TimerMultiClick, "TimerMultiClick", 400, 0, true},
      {&F::TimerRitardoInizioMultiClick, "TimerRitardoInizioMultiClick", 2000, 0, true},
      {&F::TimerRitardoTraspON, "TimerRitardoTraspON", 1000, 0, false},
      {&F::TimerRitardoTraspOFF, "TimerRitardoTraspOFF", 1000, 0, false},
      {&F::TimerLayout, "TimerLayout", 1000, 2, false},
      {&F::TimerAutoClickPreferenze, "TimerAutoClickPreferenze", 1000, 0, true},
      {&F::TimerAngolo, "TimerAngolo", 1000, 0, false},
      {&F::TimerAutoClickCopyPaste, "TimerAutoClickCopyPaste", 1000, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The member pointer picks the timer out of this test's window; unique_ptr has no ->*
    // operator, hence get().
    const ::Timer* t = window.get()->*c.timer;
    ASSERT_NE(t, nullptr);
    // Several timers share all their values, such as TimerTraspON and TimerTraspOFF with period 10
    // and mode 0, so only the name would show that two members were swapped.
    EXPECT_EQ(t->objectName(), QString::fromLatin1(c.name));
    EXPECT_EQ(t->Period(), c.period);
    EXPECT_EQ(t->Mode(), c.mode);
    // Enabled and counting are different things: every timer is enabled, yet one with mode 0 stays
    // idle. TimerLayout, with mode 2, is the one row expected to count already.
    EXPECT_TRUE(t->Enabled());
    EXPECT_EQ(t->isCounting(), c.mode != 0);  // only the layout watch runs from the start
    EXPECT_EQ(t->ModalGuarded(), c.modalGuarded);
    EXPECT_TRUE(bool(t->Action));
  }
}

}  // namespace
