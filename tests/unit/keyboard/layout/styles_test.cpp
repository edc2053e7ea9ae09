// Style switches, toolbar row and notes panel visibility, and the key appearance.

#include <QTextEdit>
#include <set>

#include "LayoutFixture.h"
#include "framework/Controls.h"
#include "framework/Timer.h"
#include "keyboard/behaviour/TitleBar.h"
#include "platform/fake/FakePlatform.h"

using F1 = Finestra1;
using layout::KeyRef;

namespace {

// The tests drive the window held by LayoutFixture and replace it with a new Finestra1 where
// earlier state would blur the result. Visibility is read through isHidden, which tells whether a
// widget itself was hidden, so the checks work on a window that is never shown.
class Styles : public LayoutFixture {
 protected:
  // A style command: tick the style, run its procedure, size the window for it.
  void switchTo(Style style) {
    // The order matters: the style procedure runs with the new style already ticked, and the
    // resize comes last because it lays out the keys for the style and width set before it.
    tickStyle(style);
    runStyleProcedure(*window, style);
    // The width is a multiple of the new style's own units, so the size left by the previous style
    // has no influence.
    window->setWidth(unitsOf(style) * 15);
    window->keyLayout().RidimensionaTastiera();
  }

  // Collects names instead of counting, so that a failed comparison with missingKeys tells which
  // key is wrong.
  std::set<std::string> visibleKeys() const {
    std::set<std::string> names;
    for (const NamedKey& k : allKeys()) {
      if (!k.ref.in(*window)->isHidden()) names.insert(k.name);
    }
    return names;
  }

  std::vector<QWidget*> toolbarRow() const {
    return {window->TastoLabel,   window->tastoTaglia, window->tastoCopia, window->tastoSelTutto,
            window->tastoIncolla, window->TastoPREF,   window->TastoZoom,  window->TastoDashboard,
            window->TastoMINI,    window->Separator1};
  }
};

// The keys each style lacks.
std::set<std::string> missingKeys(Style style) {
  // These 18 keys form the numeric block. Standard lacks exactly these, and Keypad shows nothing
  // else, so both cases build on this one set.
  const std::set<std::string> keypad = {"TastoEspandiNumerico",
                                        "Tasto 50",
                                        "Tasto 51",
                                        "Tasto 52",
                                        "Tasto 53",
                                        "Tasto 54",
                                        "Tasto 55",
                                        "Tasto 56",
                                        "Tasto 57",
                                        "Tasto 58",
                                        "Tasto 59",
                                        "Tasto 60",
                                        "Tasto 61",
                                        "Tasto 62",
                                        "Tasto 63",
                                        "Tasto 0",
                                        "Tasto 76",
                                        "TastoEnt"};
  // Each smaller style starts from the set of the larger one: Reduced lacks the 18 keypad keys and
  // 11 more, 29 in all, which leaves 75 of 104.
  std::set<std::string> reduced = keypad;
  for (const char* k : {"Tasto 64", "Tasto 65", "Tasto 66", "Tasto 67", "Tasto 91", "Tasto 92",
                        "Tasto 82", "Tasto 83", "Tasto 84", "TastoContr2", "TastoOpt2"}) {
    reduced.insert(k);
  }
  // Minimal adds TastoEsc and twelve numbered keys to the 29, which makes 42 missing and 62 left.
  // Number 76 is left out of the loop because the keypad set already has it.
  std::set<std::string> minimal = reduced;
  minimal.insert("TastoEsc");
  for (int i : {69, 70, 71, 72, 73, 74, 75, 77, 78, 79, 80, 81}) {
    minimal.insert("Tasto " + std::to_string(i));
  }
  switch (style) {
    case Style::Extended:
      return {};
    case Style::Standard:
      return keypad;
    case Style::Reduced:
      return reduced;
    case Style::Minimal:
      return minimal;
    // The complement of the keypad set: 104 keys less 18 gives 86 missing. It is built from
    // allKeys, so a key added there counts as missing here without an edit.
    case Style::Keypad: {
      std::set<std::string> all;
      for (const NamedKey& k : allKeys()) {
        if (!keypad.count(k.name)) all.insert(k.name);
      }
      return all;
    }
  }
  // Reached only for a value outside the five styles, since each case above returns.
  return {};
}

// Runs through each ordered pair, a style onto itself included, because a switch has to bring back
// keys that the previous style hid as well as hide its own.
TEST_F(Styles, AfterEverySwitchExactlyTheNewStylesKeysShow) {
  // Indexed by the numeric value of the style, so the order must stay that of the enum: Extended,
  // Standard, Reduced, Minimal, Keypad.
  const std::size_t counts[] = {104, 86, 75, 62, 18};
  std::set<std::string> everyKey;
  for (const NamedKey& k : allKeys()) everyKey.insert(k.name);
  for (Style from : kAllStyles) {
    for (Style to : kAllStyles) {
      SCOPED_TRACE(std::string(styleName(from)) + " -> " + styleName(to));
      window = std::make_unique<Finestra1>(App());
      window->settings.TipoSpazioTasti = KeyGap::None;
      switchTo(from);
      switchTo(to);
      std::set<std::string> expected;
      const std::set<std::string> missing = missingKeys(to);
      for (const std::string& k : everyKey) {
        if (!missing.count(k)) expected.insert(k);
      }
      EXPECT_EQ(visibleKeys(), expected);
      // The count is written out independently of missingKeys, so a slip in those tables cannot
      // agree with itself and pass.
      EXPECT_EQ(visibleKeys().size(), counts[static_cast<int>(to)]);
    }
  }
}

// Calls the keypad procedure alone, without the resize that a full switch adds, to separate what
// the procedure changes from what the layout changes.
TEST_F(Styles, KeypadOnlyTakesDownToolbarAndNotesButKeepsTheSize) {
  for (const bool toolbar : {true, false}) {
    SCOPED_TRACE(toolbar ? "toolbar row on" : "toolbar row off");
    window = std::make_unique<Finestra1>(App());
    window->settings.TipoSpazioTasti = KeyGap::None;
    // Differs from the window height of 400 set below, so saving the current height over the
    // remembered notes height would show at the end.
    window->settings.AltezzaFinAppunti = 333;
    setNotes(true);
    window->setHeight(400);
    layOut(Style::Extended, 616, toolbar);
    // Turned on beforehand, so that finding it off later proves the procedure reset it.
    window->FrecciaAppunti->setValue(true);
    const QSize before = window->content()->size();

    tickStyle(Style::Keypad);
    window->keyLayout().FaiTastierinoNumerico();

    EXPECT_FALSE(window->settings.ToolbarAttiva);
    EXPECT_FALSE(menuItem("AppuntiAttiva")->Checked());
    EXPECT_FALSE(window->FrecciaAppunti->Value());
    EXPECT_TRUE(window->FrecciaAppunti->isHidden());
    EXPECT_TRUE(window->CampoTesto->isHidden());
    EXPECT_TRUE(window->tastoLeggi->isHidden());
    for (QWidget* c : toolbarRow()) EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    // Only RidimensionaTastiera would fit the window to the keypad, and it has not run yet.
    EXPECT_EQ(window->content()->size(), before);
    EXPECT_EQ(window->settings.AltezzaFinAppunti, 333);
  }
}

TEST_F(Styles, KeypadOnlyFromTheDefaultWindowIs200By266) {
  // A width of 650 does not divide into whole keys: 22 keys of 28 make 616, and seven rows of 28
  // plus 16 make the height of 212.
  layOut(Style::Extended, 650, true);
  ASSERT_EQ(window->content()->size(), QSize(616, 212));
  // The "Numeric Keypad" command: tick, the style procedure, a third of the width; the
  // resize that follows sizes the window.
  tickStyle(Style::Keypad);
  window->keyLayout().FaiTastierinoNumerico();
  // 616 / 3 is 205 in integer division. The resize brings that down to four keys of 50, so 200
  // wide, and five rows of 50 plus 16 give 266.
  window->setWidth(window->Width() / 3);
  window->keyLayout().RidimensionaTastiera();
  EXPECT_EQ(window->content()->size(), QSize(200, 266));
  EXPECT_EQ(window->keyLayout().Ltasto(), 50);
  EXPECT_EQ(rect(&F1::TastoEnt), QRect(150, 150, 50, 100));
}

TEST_F(Styles, ToolbarToggleMovesKeysOnePitchAndShowsTheRow) {
  auto& sounds = static_cast<platform::FakeSoundService&>(platform::Platform::instance().sounds());
  // The fake sound service belongs to the platform and not to this window, so sounds recorded
  // earlier are dropped before the clicks are counted.
  sounds.clear();
  window->settings.SuonoTasto = true;
  layOut(Style::Extended, 616, true);
  ASSERT_EQ(rect(1), QRect(0, 56, 28, 28));
  for (QWidget* c : toolbarRow()) EXPECT_FALSE(c->isHidden());

  window->keyLayout().MostraNascondiToolbar();
  EXPECT_FALSE(window->settings.ToolbarAttiva);
  // The toolbar row is one pitch high: key 1 moves from 56 up to 28, and the window loses the same
  // 28, from 212 to 184. The minimum height drops as well.
  EXPECT_EQ(rect(1), QRect(0, 28, 28, 28));
  EXPECT_EQ(window->Height(), 184);
  EXPECT_EQ(window->MinHeight(), 136);
  for (QWidget* c : toolbarRow()) EXPECT_TRUE(c->isHidden());

  window->keyLayout().MostraNascondiToolbar();
  EXPECT_TRUE(window->settings.ToolbarAttiva);
  EXPECT_EQ(rect(1), QRect(0, 56, 28, 28));
  EXPECT_EQ(window->Height(), 212);
  for (QWidget* c : toolbarRow()) EXPECT_FALSE(c->isHidden());
  // Each toggle plays the key click once.
  EXPECT_EQ(sounds.playedNames(), QStringList({"ClickWave.wav", "ClickWave.wav"}));
}

TEST_F(Styles, ToolbarToggleGoesByTheSettingNotByTheRowShown) {
  layOut(Style::Extended, 616, false);
  // Sets the two apart on purpose: the setting says on while the row is hidden. A toggle that
  // looked at the row would show it; this one turns the setting off and leaves the row hidden.
  window->settings.ToolbarAttiva = true;
  window->keyLayout().MostraNascondiToolbar();
  EXPECT_FALSE(window->settings.ToolbarAttiva);
  for (QWidget* c : toolbarRow()) EXPECT_TRUE(c->isHidden());
  window->keyLayout().MostraNascondiToolbar();
  EXPECT_TRUE(window->settings.ToolbarAttiva);
  EXPECT_FALSE(window->TastoMINI->isHidden());
}

TEST_F(Styles, ToolbarToggleOnARolledUpWindowOnlyUnrollsIt) {
  layOut(Style::Extended, 616, true);
  // The rolled-up state is made by hand, from the flag and a height of 1. The first toggle is used
  // up by unrolling and leaves the setting on; only the second one turns the toolbar off.
  window->titleBar().setFinestraCOLLASSATA(true);
  window->setHeight(1);
  window->keyLayout().MostraNascondiToolbar();
  EXPECT_FALSE(window->titleBar().FinestraCOLLASSATA());
  EXPECT_TRUE(window->settings.ToolbarAttiva);
  EXPECT_EQ(window->Height(), 212);
  EXPECT_FALSE(window->TastoLabel->isHidden());
  window->keyLayout().MostraNascondiToolbar();
  EXPECT_FALSE(window->settings.ToolbarAttiva);
}

TEST_F(Styles, UnrollingRestoresTransparencyTimersAndTheNotesHeight) {
  auto& effects =
      static_cast<platform::FakeWindowEffects&>(platform::Platform::instance().effects());
  struct Case {
    const char* what;
    bool transparent;
    bool selfHiding;
    bool notes;
    // Without notes the window returns to its keyboard height of 212; with notes open it takes the
    // remembered AltezzaFinAppunti instead.
    int endHeight;
  };
  const Case cases[] = {
      {"plain", false, false, false, 212},
      {"transparent, self-hiding", true, true, false, 212},
      {"notes open", false, false, true, 333},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window = std::make_unique<Finestra1>(App());
    window->settings.TipoSpazioTasti = KeyGap::None;
    // Cleared after the new window is built, so only what happens from here on is recorded. With
    // nothing recorded, last gives -1, which the two opaque cases expect.
    effects.clear();
    setNotes(c.notes);
    layOut(Style::Extended, 616, true);
    window->settings.TrasparenzaAttiva = c.transparent;
    // The level is 120 in each case, so the result of -1 shows that the switch, and not the level,
    // decides.
    window->settings.LivelloTrasparenza = 120;
    window->settings.EffettoScomparsa = c.selfHiding;
    window->settings.AltezzaFinAppunti = 333;
    // The timers start opposite to what self-hiding needs. With it, opening goes from mode 2 to 0
    // and closing becomes enabled in mode 2; without it, both must stay as they are set here.
    window->TimerAperturaKeyboard->setMode(2);
    window->TimerChiusuraKeyboard->setEnabled(false);
    window->titleBar().setFinestraCOLLASSATA(true);
    window->setResizable(false);

    window->keyLayout().MostraNascondiToolbar();

    EXPECT_FALSE(window->titleBar().FinestraCOLLASSATA());
    EXPECT_TRUE(window->isResizable());
    EXPECT_EQ(window->Height(), c.endHeight);
    EXPECT_EQ(effects.last(platform::FakeWindowEffects::Kind::Transparency, window.get()),
              c.transparent ? 120 : -1);
    EXPECT_EQ(window->TimerAperturaKeyboard->Mode(), c.selfHiding ? 0 : 2);
    EXPECT_EQ(window->TimerChiusuraKeyboard->Mode(), c.selfHiding ? 2 : 0);
    EXPECT_EQ(window->TimerChiusuraKeyboard->Enabled(), c.selfHiding);
    // Puts both timers back to mode 0 before the next case replaces this window.
    window->TimerAperturaKeyboard->setMode(0);
    window->TimerChiusuraKeyboard->setMode(0);
  }
}

TEST_F(Styles, HidingNotesAndToolbarKeepsTheirGeometry) {
  setNotes(true);
  window->setHeight(400);
  layOut(Style::Extended, 616, true);
  // Taken while both parts are shown. Hiding must not move the buttons, so these rectangles have
  // to match afterwards.
  const QRect speak = window->tastoLeggi->geometry();
  const QRect copy = window->tastoCopia->geometry();
  window->keyLayout().CancAppunti();
  window->keyLayout().CancToolBar();
  EXPECT_TRUE(window->CampoTesto->isHidden());
  EXPECT_TRUE(window->tastoLeggi->isHidden());
  // Closing the notes leaves the arrow in view, unlike the keypad procedure, which hides it too.
  EXPECT_FALSE(window->FrecciaAppunti->isHidden());
  for (QWidget* c : toolbarRow()) EXPECT_TRUE(c->isHidden());
  EXPECT_EQ(window->tastoLeggi->geometry(), speak);
  EXPECT_EQ(window->tastoCopia->geometry(), copy);
}

TEST_F(Styles, CaptionsSwitchBetweenSymbolsAndWords) {
  struct Row {
    KeyRef key;
    const char16_t* symbol;
    const char16_t* word;
  };
  // TastoCom1 and TastoCom2 read the same in both modes. Key 64 and TastoDel share the word Del
  // but have different symbols, which is why they are compared only in symbol mode.
  const Row rows[] = {
      {67, u"Ins", u"Insert"},
      {66, u"\u2196", u"Home"},
      {65, u"\u21DE", u"P. up"},
      {64, u"\u2326", u"Del"},
      {91, u"\u2198", u"End"},
      {92, u"\u21DF", u"P. dn"},
      {&F1::TastoShift1, u"\u21E7", u"Shift"},
      {&F1::TastoShift2, u"\u21E7", u"Shift"},
      {&F1::TastoCom1, u"Super", u"Super"},
      {&F1::TastoCom2, u"Super", u"Super"},
      {&F1::TastoContr1, u"\u2303", u"Ctrl"},
      {&F1::TastoContr2, u"\u2303", u"Ctrl"},
      {&F1::TastoLock, u"\u21EA", u"Lock"},
      {&F1::TastoTab, u"\u21E5", u"Tab"},
      {&F1::TastoDel, u"\u232B", u"Del"},
      {&F1::TastoRet, u"\u21A9", u"Ret"},
      {&F1::TastoEnt, u"\u2324", u"Ent"},
  };
  // 748 is 22 keys of 34. A symbol caption gets half the pitch, 17, while the word Home gets 10 on
  // the same key.
  layOut(Style::Extended, 748);
  const QString qCaption = window->Tasto(12)->Caption();

  window->settings.UsaSimboli = true;
  window->keyLayout().CambiaModificatoriSimboli();
  for (const Row& r : rows) EXPECT_EQ(key(r.key)->Caption(), QString::fromUtf16(r.symbol));
  EXPECT_NE(window->Tasto(64)->Caption(), window->TastoDel->Caption());
  EXPECT_EQ(window->Tasto(66)->TextSize(), 17);  // the layout followed the new captions

  window->settings.UsaSimboli = false;
  window->keyLayout().CambiaModificatoriTesto();
  for (const Row& r : rows) EXPECT_EQ(key(r.key)->Caption(), QString::fromUtf16(r.word));
  EXPECT_EQ(window->Tasto(66)->TextSize(), 10);
  EXPECT_EQ(window->Tasto(12)->Caption(), qCaption);  // character keys untouched
}

TEST_F(Styles, BevelFollowsTheThreeDimensionalSetting) {
  std::vector<BevelButton*> buttons;
  for (int i = 0; i <= 92; ++i) {
    // Tasto gives null for numbers without a key, so the gaps are skipped.
    if (BevelButton* k = window->Tasto(i)) buttons.push_back(k);
  }
  for (const NamedKey& k : allKeys()) {
    // A negative index marks a key held in a named member; numbered keys were collected above and
    // would otherwise appear twice.
    if (k.ref.index < 0) buttons.push_back(k.ref.in(*window));
  }
  // The casts give the list a single element type, without which the braced list would not
  // compile.
  for (BevelButton* b :
       {window->tastoLeggi, static_cast<BevelButton*>(window->TastoLabel), window->tastoTaglia,
        window->tastoCopia, window->tastoSelTutto, window->tastoIncolla,
        static_cast<BevelButton*>(window->TastoPREF), window->TastoZoom,
        static_cast<BevelButton*>(window->TastoDashboard), window->TastoMINI}) {
    buttons.push_back(b);
  }
  // The 104 keys and the ten buttons just listed. It stops the test if one drops out, since the
  // loop below would not notice a missing button.
  ASSERT_EQ(buttons.size(), 114u);
  // Ends on 3D again, so the bevel is also checked on its way back from flat.
  for (const bool threeD : {true, false, true}) {
    SCOPED_TRACE(threeD ? "3D" : "flat");
    window->settings.TastiTreD = threeD;
    window->keyLayout().CambiaTipoBevel();
    const int bevel = threeD ? 3 : 0;
    for (BevelButton* b : buttons) EXPECT_EQ(b->Bevel(), bevel);
  }
}

}  // namespace
