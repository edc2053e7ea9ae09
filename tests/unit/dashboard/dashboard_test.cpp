// The dashboard keyboard on the fake platform: its keys and their codes, where the keys
// stand at the design width and the largest width, the width snap, what clicks post
// with the modifier latches, the captions, and what closing leaves behind.
#include "DashboardFixture.h"
#include "framework/TitleStrip.h"

namespace {

using Modifier = platform::LatchModifier;

struct KeyPlace {
  const char* name;  // "Tasto" for the character keys
  int index;         // the Tasto index; 0 for a named key
  const char* keycode;
  int row, left, width;  // grid units; every key is 2 units high
};

// Every key, row by row, with the code it posts and its place on the 29 x 10 grid.
constexpr KeyPlace kKeys[] = {
    {"Tasto", 1, "32", 1, 0, 2},        {"Tasto", 2, "12", 1, 2, 2},
    {"Tasto", 3, "13", 1, 4, 2},        {"Tasto", 4, "14", 1, 6, 2},
    {"Tasto", 5, "15", 1, 8, 2},        {"Tasto", 6, "17", 1, 10, 2},
    {"Tasto", 7, "16", 1, 12, 2},       {"Tasto", 8, "1a", 1, 14, 2},
    {"Tasto", 9, "1c", 1, 16, 2},       {"Tasto", 10, "19", 1, 18, 2},
    {"Tasto", 11, "1d", 1, 20, 2},      {"Tasto", 12, "1b", 1, 22, 2},
    {"Tasto", 13, "18", 1, 24, 2},      {"TastoDel", 0, "33", 1, 26, 3},
    {"TastoTab", 0, "30", 2, 0, 3},     {"Tasto", 14, "0c", 2, 3, 2},
    {"Tasto", 15, "0d", 2, 5, 2},       {"Tasto", 16, "0e", 2, 7, 2},
    {"Tasto", 17, "0f", 2, 9, 2},       {"Tasto", 18, "11", 2, 11, 2},
    {"Tasto", 19, "10", 2, 13, 2},      {"Tasto", 20, "20", 2, 15, 2},
    {"Tasto", 21, "22", 2, 17, 2},      {"Tasto", 22, "1f", 2, 19, 2},
    {"Tasto", 23, "23", 2, 21, 2},      {"Tasto", 24, "21", 2, 23, 2},
    {"Tasto", 25, "1e", 2, 25, 2},      {"Tasto", 90, "2a", 2, 27, 2},
    {"TastoLock", 0, "39", 3, 0, 3},    {"Tasto", 26, "00", 3, 3, 2},
    {"Tasto", 27, "01", 3, 5, 2},       {"Tasto", 28, "02", 3, 7, 2},
    {"Tasto", 29, "03", 3, 9, 2},       {"Tasto", 30, "05", 3, 11, 2},
    {"Tasto", 31, "04", 3, 13, 2},      {"Tasto", 32, "26", 3, 15, 2},
    {"Tasto", 33, "28", 3, 17, 2},      {"Tasto", 34, "25", 3, 19, 2},
    {"Tasto", 35, "29", 3, 21, 2},      {"Tasto", 36, "27", 3, 23, 2},
    {"TastoRet", 0, "24", 3, 25, 4},    {"TastoShift1", 0, "38", 4, 0, 4},
    {"Tasto", 39, "06", 4, 4, 2},       {"Tasto", 40, "07", 4, 6, 2},
    {"Tasto", 41, "08", 4, 8, 2},       {"Tasto", 42, "09", 4, 10, 2},
    {"Tasto", 37, "0b", 4, 12, 2},      {"Tasto", 38, "2d", 4, 14, 2},
    {"Tasto", 45, "2e", 4, 16, 2},      {"Tasto", 46, "2b", 4, 18, 2},
    {"Tasto", 47, "2f", 4, 20, 2},      {"Tasto", 48, "2c", 4, 22, 2},
    {"TastoShift2", 0, "38", 4, 24, 5}, {"TastoContr1", 0, "3b", 5, 0, 3},
    {"TastoOpt1", 0, "3a", 5, 3, 3},    {"TastoCom1", 0, "37", 5, 6, 3},
    {"TastoSpazio", 0, "31", 5, 9, 11}, {"TastoContr2", 0, "3b", 5, 20, 3},
    {"TastoOpt2", 0, "3a", 5, 23, 3},   {"TastoCom2", 0, "37", 5, 26, 3},
};

bottone* keyOf(const FinestraDashboard& d, const KeyPlace& k) {
  if (k.index) return d.Tasto(k.index);
  return d.findChild<bottone*>(QString::fromLatin1(k.name));
}

class Dashboard : public DashboardFixture {
 protected:
  void opened() override {
    DashboardFixture::opened();
    d_ = &dashboard();
    d_->Show();
    fake().clear();
  }

  FinestraDashboard& d() { return *d_; }

  bottone* key(const char* name) {
    if (QByteArray(name).size() == 1) {
      // A character key by what it shows on the US layout.
      for (int i = 1; i <= 90; ++i) {
        bottone* k = d().Tasto(i);
        if (k && BevelButton::displayedText(k->Caption()) == QLatin1String(name)) return k;
      }
      return nullptr;
    }
    return d().findChild<bottone*>(QString::fromLatin1(name));
  }

  // Clicks the keys as a user does, each found by what it shows before the first click;
  // false when one is missing.
  bool click(const QStringList& names) {
    QList<bottone*> keys;
    for (const QString& name : names) {
      keys << key(name.toLatin1().constData());
      if (!keys.back()) {
        ADD_FAILURE() << "no key " << name.toStdString();
        return false;
      }
    }
    for (bottone* k : keys) k->click();
    return true;
  }

 private:
  FinestraDashboard* d_ = nullptr;
};

TEST_F(Dashboard, ANewDashboardBeforeItOpens) {
  FinestraDashboard fresh;
  EXPECT_FALSE(fresh.Visible());
  EXPECT_EQ(fresh.Width(), 440);
  EXPECT_EQ(fresh.Height(), 152);
  EXPECT_EQ(fresh.Title(), QStringLiteral("Dashboard Keyboard"));
  EXPECT_EQ(fresh.Keys().size(), 60);
  for (const bottone* k : fresh.Keys()) {
    EXPECT_TRUE(k->keycode.isEmpty());
    EXPECT_EQ(k->focusPolicy(), Qt::NoFocus);
  }
  EXPECT_FALSE(fresh.isResizable());
  EXPECT_TRUE(fresh.isNoFocusWindow());
  ASSERT_NE(fresh.titleStrip(), nullptr);
  EXPECT_TRUE(fresh.titleStrip()->hasCloseBox());
  EXPECT_TRUE(fresh.titleStrip()->hasZoomBox());
  EXPECT_FALSE(fresh.titleStrip()->hasCollapseBox());
}

TEST_F(Dashboard, EveryKeyPostsItsCodeAndStandsOnTheGridAtBothWidths) {
  struct Width {
    int asked, snapped, unit;
  };
  for (const Width w : {Width{440, 435, 15}, Width{600, 580, 20}}) {
    SCOPED_TRACE(w.asked);
    if (w.asked != 440) {
      d().setWidth(w.asked);  // the window is shown: its resize lays it out
    }
    ASSERT_EQ(d().Width(), w.snapped);
    EXPECT_EQ(d().Ltasto, 2.0 * w.unit);
    ASSERT_EQ(std::size(kKeys), static_cast<size_t>(d().Keys().size()));
    for (size_t i = 0; i < std::size(kKeys); ++i) {
      const KeyPlace& k = kKeys[i];
      SCOPED_TRACE(testing::Message() << k.name << ' ' << k.index);
      bottone* b = keyOf(d(), k);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(d().Keys()[static_cast<int>(i)], b) << "the keys run row by row";
      EXPECT_EQ(b->keycode, QLatin1String(k.keycode));
      const int u = w.unit;
      EXPECT_EQ(b->geometry(), QRect(k.left * u, (k.row - 1) * 2 * u, k.width * u, 2 * u));
      EXPECT_EQ(b->TextSize(), u);
      EXPECT_TRUE(b->isVisible());
    }
  }
}

TEST_F(Dashboard, OnlyTheArrayIndicesHoldAKey) {
  for (int index : {-1, 0, 43, 44, 49, 60, 89, 91, 200}) EXPECT_EQ(d().Tasto(index), nullptr);
}

TEST_F(Dashboard, TheWidthSnapsDownToAMultipleOf29AndTheKeysArePlacedOnce) {
  struct Case {
    const char* what;
    bool shown;
    int width;  // set by code
    int snapped;
  };
  const Case cases[] = {
      {"shown, 463", true, 463, 435},
      {"shown, 600", true, 600, 580},
      {"shown, already a multiple", true, 464, 464},
      {"hidden, 463", false, 463, 435},
      {"hidden, 500", false, 500, 493},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    d().setVisible(c.shown);
    const int before = d().layoutPasses();
    d().setWidth(c.width);
    // Shown, the width change lays the keys out; hidden, the open sequence lays the
    // window out itself.
    if (!c.shown) d().RidimensionaTastiera();
    EXPECT_EQ(d().Width(), c.snapped);
    const int unit = c.snapped / 29;
    EXPECT_EQ(d().TastoCom2->geometry().right() + 1, 29 * unit);
    EXPECT_EQ(d().TastoDel->geometry().right() + 1, 29 * unit);
    EXPECT_EQ(d().TastoSpazio->width(), 11 * unit);
    EXPECT_EQ(d().layoutPasses() - before, 1);
    d().Show();
  }
}

TEST_F(Dashboard, ResizesLeaveTheKeysWhileZoomed) {
  d().FinestraMAXI = true;
  const QRect space = d().TastoSpazio->geometry();
  const int passes = d().layoutPasses();
  d().setWidth(500);
  EXPECT_EQ(d().Width(), 500);
  EXPECT_EQ(d().TastoSpazio->geometry(), space);
  EXPECT_EQ(d().Ltasto, 30.0);
  EXPECT_EQ(d().layoutPasses(), passes);
  // Each maximise inverts the flag; a restore leaves it.
  d().Event_Maximize();
  EXPECT_FALSE(d().FinestraMAXI);
  d().Event_Restore();
  EXPECT_FALSE(d().FinestraMAXI);
}

TEST_F(Dashboard, TheZoomBoxGrowsTheKeysAndBringsThemBack) {
  ASSERT_NE(d().titleStrip(), nullptr);
  emit d().titleStrip()->zoomClicked();
  EXPECT_TRUE(d().FinestraMAXI);
  EXPECT_EQ(d().Width(), 580);
  EXPECT_EQ(d().TastoSpazio->geometry(), QRect(180, 160, 220, 40));
  emit d().titleStrip()->zoomClicked();
  EXPECT_FALSE(d().FinestraMAXI);
  EXPECT_EQ(d().Width(), 435);
  EXPECT_EQ(d().Height(), 152);
  EXPECT_EQ(d().TastoSpazio->geometry(), QRect(135, 120, 165, 30));
}

TEST_F(Dashboard, ClicksPostKeysWithTheLatchedModifiersAroundThem) {
  struct Case {
    const char* what;
    QStringList clicks;
    QStringList posted;
  };
  const Case cases[] = {
      {"a plain key", {"a"}, {"key 97/0"}},
      {"Shift, then 7", {"TastoShift1", "7"}, {"shift+", "key 38/26", "shift-"}},
      {"all four modifiers, then a",
       {"TastoShift1", "TastoOpt2", "TastoContr1", "TastoCom2", "a"},
       {"shift+", "right-option+", "control+", "command+", "key 65/0", "shift-", "right-option-",
        "control-", "command-"}},
      {"the right Shift releases the left one's latch",
       {"TastoShift1", "TastoShift2", "a"},
       {"key 97/0"}},
      {"Shift stays over the action keys",
       {"TastoShift2", "TastoTab", "TastoRet", "TastoSpazio", "TastoDel", "a"},
       {"shift+", "key 0/48", "shift-", "shift+", "key 0/36", "shift-", "shift+", "key 0/49",
        "shift-", "shift+", "key 0/51", "shift-", "shift+", "key 65/0", "shift-"}},
      {"Caps Lock locks from one click to the next",
       {"TastoLock", "a", "s", "TastoLock", "a"},
       {"down 0/57", "key 65/0", "key 83/1", "up 0/57", "key 97/0"}},
      {"Command latched and released again", {"TastoCom1", "TastoCom2"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake().clear();
    ASSERT_TRUE(click(c.clicks));
    EXPECT_EQ(posted(), c.posted);
    // Every click sounds once; nothing stays held in the system between clicks.
    EXPECT_EQ(played(), QStringList(c.clicks.size(), QStringLiteral("Block.wav")));
    EXPECT_TRUE(fake().keys().heldKeys().empty());
    EXPECT_FALSE(fake().keys().capsLocked());
    EXPECT_EQ(d().latches().bits(), 0);
    for (bottone* k : d().Keys()) EXPECT_FALSE(k->Value()) << k->objectName().toStdString();
  }
}

// The two Option keys are two latches, each lit on its own key: the left key posts Alt
// on every layout and the right one the layout's third-level key (AltGr), both together
// when both are latched; the captions follow what is posted.
TEST_F(Dashboard, TheLeftOptionKeyPostsAltAndTheRightOneTheThirdLevelKey) {
  struct Case {
    const char* what;
    QStringList clicks;  // before the key of "a"
    int offsets;         // while latched
    const char* captionOfA;
    QStringList posted;  // by the key of "a"
  };
  const Case cases[] = {
      {"left", {"TastoOpt1"}, 2048, "a", {"option+", "key 97/0", "option-"}},
      {"right", {"TastoOpt2"}, 16384, "\u00e5", {"right-option+", "key 229/0", "right-option-"}},
      {"both",
       {"TastoOpt2", "TastoOpt1"},
       2048 + 16384,
       "\u00e6",
       {"option+", "right-option+", "key 230/0", "option-", "right-option-"}},
      {"the left key latched and released leaves the right one",
       {"TastoOpt2", "TastoOpt1", "TastoOpt1"},
       16384,
       "\u00e5",
       {"right-option+", "key 229/0", "right-option-"}},
  };
  fake().layout().setRightOptionChoosesThirdLevel(true);
  fake().layout().setText(0, platform::RightOption, QStringLiteral("\u00e5"));
  fake().layout().setText(0, platform::RightOption | platform::Option, QStringLiteral("\u00e6"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(click(c.clicks));
    EXPECT_EQ(d().latches().bits(), c.offsets);
    EXPECT_EQ(d().TastoOpt1->Value(), (c.offsets & 2048) != 0);
    EXPECT_EQ(d().TastoOpt2->Value(), (c.offsets & 16384) != 0);
    EXPECT_EQ(d().Tasto(26)->Caption(), QString::fromUtf8(c.captionOfA));
    EXPECT_EQ(d().TastoOpt1->Caption(), QStringLiteral("Alt"));
    EXPECT_EQ(d().TastoOpt2->Caption(), QStringLiteral("AltGr"));
    fake().clear();
    d().Tasto(26)->click();
    EXPECT_EQ(posted(), c.posted);
    EXPECT_EQ(d().latches().bits(), 0);
    EXPECT_FALSE(d().TastoOpt1->Value() || d().TastoOpt2->Value());
    EXPECT_EQ(d().Tasto(26)->Caption(), QStringLiteral("a"));
  }
}

// The Caps Lock that the system has is the one the dashboard shows, at its opening and
// whenever it changes; closing leaves a lock that it did not make.
TEST_F(Dashboard, TheLockKeyAndTheCaptionsFollowTheSystemsCapsLock) {
  SingleInstance<FinestraDashboard>::destroy();
  fake().keys().setSystemCapsLock(true);
  FinestraDashboard& again = dashboard();
  EXPECT_TRUE(again.latches().isLatched(Modifier::Lock));
  EXPECT_TRUE(again.TastoLock->Value());
  EXPECT_EQ(again.latches().bits(), 1024);
  EXPECT_EQ(again.Tasto(26)->Caption(), QStringLiteral("A"));
  fake().keys().setSystemCapsLock(false);
  QCoreApplication::processEvents();  // the system's report
  EXPECT_FALSE(again.latches().isLatched(Modifier::Lock) || again.TastoLock->Value());
  EXPECT_EQ(again.latches().bits(), 0);
  EXPECT_EQ(again.Tasto(26)->Caption(), QStringLiteral("a"));
  fake().keys().setSystemCapsLock(true);
  QCoreApplication::processEvents();
  EXPECT_TRUE(again.TastoLock->Value());
  EXPECT_EQ(again.Tasto(26)->Caption(), QStringLiteral("A"));
  fake().clear();
  ASSERT_TRUE(again.Close());
  EXPECT_EQ(posted(), QStringList{});
  EXPECT_TRUE(fake().keys().capsLocked());
  fake().keys().setSystemCapsLock(false);
}

TEST_F(Dashboard, BothKeysOfAPairShowTheLatchAndTheOffsetsSum) {
  ASSERT_TRUE(click({"TastoShift2", "TastoLock", "TastoOpt1", "TastoContr2", "TastoCom1"}));
  EXPECT_TRUE(d().TastoShift1->Value() && d().TastoShift2->Value());
  // The Option keys are no pair: each is a latch of its own.
  EXPECT_TRUE(d().TastoOpt1->Value() && !d().TastoOpt2->Value());
  EXPECT_TRUE(d().TastoContr1->Value() && d().TastoContr2->Value());
  EXPECT_TRUE(d().TastoCom1->Value() && d().TastoCom2->Value());
  EXPECT_TRUE(d().TastoLock->Value());
  EXPECT_EQ(d().latches().bits(), 512 + 1024 + 2048 + 4096);
  // A typed key takes the modifiers with it; Caps Lock stays.
  d().Tasto(26)->click();
  EXPECT_EQ(d().latches().bits(), 1024);
  EXPECT_FALSE(d().TastoShift1->Value() || d().TastoOpt2->Value() || d().TastoContr1->Value() ||
               d().TastoCom2->Value());
  EXPECT_TRUE(d().TastoLock->Value());
  EXPECT_TRUE(fake().keys().capsLocked());
}

TEST_F(Dashboard, CaptionsShowWhatTheLayoutTypesUnderTheLatches) {
  struct Expect {
    int index;
    const char* caption;
  };
  const auto check = [&](std::initializer_list<Expect> expected) {
    for (const Expect& e : expected)
      EXPECT_EQ(d().Tasto(e.index)->Caption(), QString::fromUtf8(e.caption)) << e.index;
  };
  check({{1, "`"},
         {2, "&1"},
         {7, "&6"},
         {8, "&7"},
         {11, "0"},
         {13, "="},
         {14, "q"},
         {26, "a"},
         {39, "z"},
         {37, "b"},
         {38, "n"},
         {48, "/"},
         {90, "\\"}});
  EXPECT_EQ(BevelButton::displayedText(d().Tasto(8)->Caption()), QStringLiteral("7"));
  ASSERT_TRUE(click({"TastoShift1"}));
  check({{8, "&&"}, {2, "&!"}, {26, "A"}, {48, "?"}});
  EXPECT_EQ(BevelButton::displayedText(d().Tasto(8)->Caption()), QStringLiteral("&"));
  ASSERT_TRUE(click({"TastoShift1", "TastoCom1"}));
  check({{8, "&7"}, {26, "a"}});  // Command takes no part in the captions
  // The modifier keys name what they post here.
  EXPECT_EQ(d().TastoCom1->Caption(), QStringLiteral("Super"));
  EXPECT_EQ(d().TastoCom2->Caption(), QStringLiteral("Super"));
  EXPECT_EQ(d().TastoOpt1->Caption(), QStringLiteral("Alt"));
  EXPECT_EQ(d().TastoOpt2->Caption(), QStringLiteral("Alt"));
}

TEST_F(Dashboard, ALayoutChangeShowsAtTheNextLatchChangeOrOpening) {
  // A layout whose "&" sits on an unmarked key: the caption doubles it so that it shows.
  fake().layout().setLayout(QStringLiteral("French"), {{{0, 0}, QStringLiteral("q")},
                                                       {{12, 0}, QStringLiteral("a")},
                                                       {{44, 0}, QStringLiteral("&")}});
  EXPECT_EQ(d().Tasto(14)->Caption(), QStringLiteral("q"));
  ASSERT_TRUE(click({"TastoLock", "TastoLock"}));
  EXPECT_EQ(d().Tasto(14)->Caption(), QStringLiteral("a"));
  EXPECT_EQ(d().Tasto(26)->Caption(), QStringLiteral("q"));
  EXPECT_EQ(d().Tasto(48)->Caption(), QStringLiteral("&&"));
  // The layout has a third level: the right Option key posts, and shows, AltGr.
  fake().layout().setRightOptionChoosesThirdLevel(true);
  ASSERT_TRUE(click({"TastoShift1", "TastoShift1"}));
  EXPECT_EQ(d().TastoOpt1->Caption(), QStringLiteral("Alt"));
  EXPECT_EQ(d().TastoOpt2->Caption(), QStringLiteral("AltGr"));
  fake().clear();
  d().Tasto(48)->click();
  EXPECT_EQ(posted(), QStringList{"key 38/44"});
}

TEST_F(Dashboard, ClosingReleasesTheLatchesAndBringsTheKeyboardBack) {
  ASSERT_TRUE(click({"TastoShift1", "TastoLock", "TastoContr2"}));
  ASSERT_TRUE(fake().keys().capsLocked());
  d().setLeft(123);
  d().setTop(234);
  keyboard().Hide();
  ASSERT_TRUE(d().Close());
  EXPECT_FALSE(fake().keys().capsLocked());
  EXPECT_TRUE(fake().keys().heldKeys().empty());
  EXPECT_TRUE(keyboard().Visible());
  EXPECT_EQ(keyboard().settings.DashLeft, 123);
  EXPECT_EQ(keyboard().settings.DashTop, 234);
  EXPECT_EQ(openDashboard(), nullptr);

  // The next opening starts afresh.
  FinestraDashboard& again = dashboard();
  EXPECT_FALSE(again.latches().isLatched(Modifier::Shift) ||
               again.latches().isLatched(Modifier::Lock) ||
               again.latches().isLatched(Modifier::Control));
  EXPECT_EQ(again.latches().bits(), 0);
  EXPECT_FALSE(again.FinestraMAXI);
  for (const bottone* k : again.Keys()) EXPECT_FALSE(k->Value());
  EXPECT_EQ(again.Tasto(26)->Caption(), QStringLiteral("a"));
}

TEST_F(Dashboard, ClosingLeavesACapsLockThatTheUserLocked) {
  fake().keys().setSystemCapsLock(true);
  QCoreApplication::processEvents();  // the dashboard shows it
  ASSERT_TRUE(d().TastoLock->Value());
  ASSERT_TRUE(d().Close());
  EXPECT_TRUE(fake().keys().capsLocked());
  fake().keys().setSystemCapsLock(false);
}

}  // namespace
