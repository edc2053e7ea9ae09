// The keyboard window's controls: as its construction leaves them, before the open
// sequence runs (the window's own design, the key array, what each kind of control
// shows, the notes area and the progress bar once first needed), and as a user uses
// them once the program has opened the window: each character key types what its
// caption shows, each named control does its job.
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <set>

#include "app/App.h"
#include "framework/Controls.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "framework/TitleStrip.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "platform/fake/FakePlatform.h"
#include "support/KeyboardFixture.h"
#include "support/PostedKeys.h"

namespace {

// "Tasto 26" for an element of the key array, the control's name otherwise.
QString label(const QObject* control) {
  if (const auto* key = qobject_cast<const BevelButton*>(control);
      key && control->objectName() == QLatin1String("Tasto"))
    return QStringLiteral("Tasto %1").arg(key->Index());
  return control->objectName();
}

QStringList names(const char* spaceSeparated) {
  return QString::fromLatin1(spaceSeparated).split(QLatin1Char(' '));
}

class KeyboardWindow : public ::testing::Test {
 protected:
  // Constructed only: the open sequence (preferences, key codes) has not run.
  std::unique_ptr<Finestra1> window = std::make_unique<Finestra1>(App());

  BevelButton* button(const QString& name) const {
    for (QObject* c : window->Controls())
      if (c->objectName() == name) return qobject_cast<BevelButton*>(c);
    return nullptr;
  }
  // A named control, or "Tasto N" for an array key.
  BevelButton* control(const QString& name) const {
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
  if (QFontDatabase::families().contains(QStringLiteral("DejaVu Sans"))) {
    EXPECT_EQ(drawn, QStringLiteral("DejaVu Sans"));
  } else {
    EXPECT_EQ(drawn, QFontInfo(QApplication::font()).family());
  }
}

TEST_F(KeyboardWindow, KeyArrayHoldsEightyFourKeysByIndex) {
  const std::set<int> empty = {43, 44, 49, 68, 85, 86, 87, 88, 89};
  int count = 0;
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
    EXPECT_EQ(button(name)->Index(), -1) << name.toStdString();
  }
}

TEST_F(KeyboardWindow, NoControlTakesTheFocus) {
  int buttons = 0;
  for (QObject* c : window->Controls()) {
    if (auto* b = qobject_cast<BevelButton*>(c)) {
      ++buttons;
      EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << label(c).toStdString();
    }
  }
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
    EXPECT_EQ(!b->isHidden(), c.visible);
    EXPECT_EQ(b->isEnabled(), c.enabled);
    EXPECT_EQ(b->Bold(), c.bold);
    if (!c.geometry.isEmpty()) {
      EXPECT_EQ(b->geometry(), c.geometry);
    }
  }
  // "&&" shows one "&"; the Labels key has a pop-up without rows; two help tags.
  EXPECT_EQ(BevelButton::displayedText(window->Tasto(2)->Caption()), QStringLiteral("&"));
  EXPECT_EQ(window->TastoLabel->HasMenu(), 1);
  EXPECT_EQ(window->TastoLabel->ListCount(), 0);
  EXPECT_EQ(window->TastoPREF->HelpTag(), QStringLiteral("Minimizza la tastiera"));
  EXPECT_TRUE(window->TastoLock->HelpTag().isEmpty());
}

TEST_F(KeyboardWindow, NotesPanelStartsClosed) {
  EXPECT_EQ(window->CampoTesto, nullptr);
  QTextEdit& notes = window->notesArea();
  EXPECT_TRUE(notes.isHidden());
  EXPECT_TRUE(notes.toPlainText().isEmpty());
  EXPECT_EQ(notes.font().pixelSize(), 14);
  EXPECT_TRUE(notes.tabChangesFocus());  // a Tab never lands in the notes
  EXPECT_FALSE(notes.isReadOnly());
  EXPECT_EQ(notes.x(), 0);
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
  EXPECT_EQ(bar.geometry(), QRect(20, bar.y(), 100, 10));
}

TEST_F(KeyboardWindow, FullWidthControlsFollowTheWindowWidth) {
  window->Show();
  for (int width : {616, 1200, 400}) {
    SCOPED_TRACE(width);
    window->setWidth(width);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Separator1->width(), window->Width());
    // Built after the window took a width of its own, the notes area spans it too.
    if (width == 1200) window->notesArea();
    if (window->CampoTesto) {
      EXPECT_EQ(window->CampoTesto->width(), window->Width());
      EXPECT_EQ(window->CampoTesto->x(), 0);
    }
  }
  EXPECT_NE(window->CampoTesto, nullptr);
  window->Hide();
}

TEST_F(KeyboardWindow, NotesAreaAndProgressBarAreBuiltOnceWhenFirstNeeded) {
  EXPECT_EQ(window->CampoTesto, nullptr);
  EXPECT_EQ(window->ProgressBar1, nullptr);
  QProgressBar& bar = window->progressBar();
  EXPECT_EQ(&window->progressBar(), &bar);
  EXPECT_EQ(window->ProgressBar1, &bar);
  QTextEdit& notes = window->notesArea();
  EXPECT_EQ(&window->notesArea(), &notes);
  EXPECT_EQ(window->CampoTesto, &notes);
  // Both are the window's controls from then on, on its content below the title strip.
  EXPECT_TRUE(window->Controls().contains(&bar));
  EXPECT_TRUE(window->Controls().contains(&notes));
  EXPECT_EQ(bar.parent(), window->content());
  EXPECT_EQ(notes.parent(), window->content());
  // The bar is stacked where the toolbar row expects it, between Zoom and Dash.
  QStringList stacking;  // back to front
  for (const QObject* c : window->content()->children()) stacking << c->objectName();
  EXPECT_TRUE(stacking.join(' ').contains(QStringLiteral("TastoZoom ProgressBar1 TastoDashboard")))
      << stacking.join(' ').toStdString();
}

// The keyboard window as the program opens it (support/KeyboardFixture.h).
class ControlsAtWork : public KeyboardFixture {
 protected:
  // The window's control of that name among those it created; nullptr when it has none.
  QObject* named(const char* name) {
    for (QObject* c : w().Controls())
      if (c->objectName() == QLatin1String(name)) return c;
    return nullptr;
  }
};

// Each key of the array whose caption shows one character types that character, with
// the key's own code.
TEST_F(ControlsAtWork, EachCharacterKeyPostsWhatItsCaptionShows) {
  QString typed;
  for (int i = 0; i <= 92; ++i) {
    bottone* key = w().Tasto(i);
    if (!key) continue;
    const QString shown = BevelButton::displayedText(key->Caption());
    if (shown.size() != 1 || shown == QLatin1String(" ")) continue;  // f1, Del, P. dn, ...
    SCOPED_TRACE(QStringLiteral("Tasto %1 \"%2\"").arg(i).arg(shown).toStdString());
    fake().clear();
    key->click();
    EXPECT_EQ(posted(),
              QStringList{QStringLiteral("key %1/%2").arg(shown[0].unicode()).arg(key->keycode)});
    typed += shown;
  }
  // Not a vacuous pass: every letter and digit was among them.
  for (const QChar c : QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789"))
    EXPECT_TRUE(typed.contains(c)) << QString(c).toStdString();
}

// Every named control, looked up by its name among the window's controls and used as a
// user uses it, does its job: a control missing or bound to another handler fails here.
TEST_F(ControlsAtWork, EachNamedControlDoesItsJob) {
  using Modifier = platform::LatchModifier;
  Finestra1& k = w();
  const auto latched = [&k](Modifier m) {
    return [&k, m] { return k.input().latches().isLatched(m); };
  };
  const auto posts = [](QStringList expected) {
    return [expected] { return posted() == expected; };
  };
  const auto postsTheShortcut = [](const char* letterKey) {
    return [letter = QString::fromLatin1(letterKey)] {
      return posted() == QStringList{"shortcut+", letter, "shortcut-"};
    };
  };
  // The requests the application answers (its answers are tested with it): its own
  // connections go, and spies take their place.
  QObject::disconnect(&k, &Finestra1::preferencesRequested, nullptr, nullptr);
  QObject::disconnect(&k, &Finestra1::labelsMenuRequested, nullptr, nullptr);
  QObject::disconnect(&k, &Finestra1::labelChosen, nullptr, nullptr);
  QObject::disconnect(&k, &Finestra1::dashboardRequested, nullptr, nullptr);

  QSignalSpy preferences(&k, &Finestra1::preferencesRequested);
  QSignalSpy labelsMenu(&k, &Finestra1::labelsMenuRequested);
  QSignalSpy labelChosen(&k, &Finestra1::labelChosen);
  QSignalSpy dashboard(&k, &Finestra1::dashboardRequested);

  struct Job {
    const char* control;
    std::function<bool()> done;
  };
  const Job jobs[] = {
      {"TastoTab", posts({"key 9/48"})},
      {"TastoDel", posts({"key 127/51"})},
      {"TastoRet", posts({"key 13/36"})},
      {"TastoSpazio", posts({"key 32/49"})},
      {"TastoEnt", posts({"key 13/76"})},
      {"TastoSU", posts({"key 0/126"})},
      {"TastoGIU", posts({"key 0/125"})},
      {"TastoDESTRA", posts({"key 0/124"})},
      {"TastoSINISTRA", posts({"key 0/123"})},
      {"TastoEspandiNumerico", posts({"key 0/71"})},
      {"TastoEsc", posts({"key 27/53"})},
      {"TastoShift1", latched(Modifier::Shift)},
      {"TastoShift2", latched(Modifier::Shift)},
      {"TastoContr1", latched(Modifier::Control)},
      {"TastoContr2", latched(Modifier::Control)},
      {"TastoOpt1", latched(Modifier::Option)},
      {"TastoOpt2", latched(Modifier::RightOption)},
      {"TastoCom1", latched(Modifier::Command)},
      {"TastoCom2", latched(Modifier::Command)},
      {"tastoTaglia", postsTheShortcut("key 120/7")},
      {"tastoCopia", postsTheShortcut("key 99/8")},
      {"tastoSelTutto", postsTheShortcut("key 97/0")},
      {"tastoIncolla", postsTheShortcut("key 118/9")},
      {"tastoLeggi",
       [] {
         const auto& said = fake().speech().utterances();
         return said.size() == 1 && said.front().text == QLatin1String("read me");
       }},
      {"TastoZoom", [] { return posted().contains(QStringLiteral("key 56/28")); }},
      {"TastoPREF", [&preferences] { return preferences.size() == 1; }},
      {"TastoLabel", [&labelChosen] { return labelChosen.size() == 1; }},
      {"TastoDashboard", [&dashboard] { return dashboard.size() == 1; }},
      {"FrecciaAppunti",
       [&k] { return k.CampoTesto && k.CampoTesto->isVisible() && k.FrecciaAppunti->Value(); }},
      {"TastoLock", latched(Modifier::Lock)},  // last but one: Esc leaves it latched
      {"TastoMINI", [&k] { return !k.Visible() && SingleInstance<Finestra2>::get().Visible(); }},
  };
  k.notesArea().setPlainText(QStringLiteral("read me"));
  k.Show();
  for (const Job& job : jobs) {
    SCOPED_TRACE(job.control);
    QObject* control = named(job.control);
    ASSERT_NE(control, nullptr);
    // Each job starts from no latch (Esc releases them) and nothing recorded.
    k.TastoEsc->click();
    fake().clear();
    preferences.clear();
    labelChosen.clear();
    dashboard.clear();
    if (auto* triangle = qobject_cast<DisclosureTriangle*>(control)) {
      triangle->click();
    } else {
      auto* button = qobject_cast<BevelButton*>(control);
      ASSERT_NE(button, nullptr);
      button->setEnabled(true);  // Zoom waits for its setting
      button->click();
    }
    EXPECT_TRUE(job.done()) << posted().join(", ").toStdString();
  }

  // The Labels key's press asks for its pop-up's rows first.
  k.TastoLabel->MouseDown(0, 0);
  EXPECT_EQ(labelsMenu.size(), 1);
}

}  // namespace
