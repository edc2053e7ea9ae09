// Keyboard styles, size presets and screens, from the Keyboard menu and from the
// status-bar menu: the widths and layouts they leave.

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <string>

#include "MenusFixture.h"
#include "framework/Controls.h"
#include "framework/WindowKit.h"
#include "menus/StatusItem.h"

namespace {

constexpr char kExtended[] = "AspettoTastieraestesa";
constexpr char kStandard[] = "AspettoTastierastandard";
constexpr char kReduced[] = "AspettoTastieraridotta";
constexpr char kMinimal[] = "AspettoTastieraMinima";
constexpr char kKeypad[] = "KeyboardNumericKeypad";

struct Case {
  const char* start;  // style item in force before the command
  int width;          // width before the command (on the style's grid)
  const char* item;   // a Keyboard menu item, or nullptr for the status-bar entry `tag`
  int tag;
  int widthAfter;  // after the layout fitted it to the style's grid
  const char* styleAfter;
  int minWidth;          // 0: not changed by the command
  const char* sizeMark;  // the size item carrying the mark afterwards, or nullptr
};

const Case kCases[] = {
    // To the keypad: a third of the width, then fitted to 8 units.
    {kExtended, 616, kKeypad, 0, 200, kKeypad, 150, nullptr},
    {kExtended, 660, nullptr, 8, 216, kKeypad, 150, nullptr},
    // Already the keypad: nothing changes.
    {kKeypad, 200, kKeypad, 0, 200, kKeypad, 0, nullptr},
    {kKeypad, 200, nullptr, 8, 200, kKeypad, 0, nullptr},
    // Leaving the keypad: three times the width from before the minimum changed.
    {kKeypad, 200, kStandard, 0, 576, kStandard, 375, nullptr},
    {kKeypad, 200, kExtended, 0, 572, kExtended, 500, nullptr},
    {kKeypad, 200, kReduced, 0, 580, kReduced, 290, nullptr},
    {kKeypad, 200, nullptr, 6, 576, kStandard, 375, nullptr},
    {kKeypad, 200, nullptr, 7, 572, kExtended, 500, nullptr},
    {kKeypad, 200, nullptr, 4, 580, kMinimal, 290, nullptr},
    // Between full keyboards: the width stays and is fitted to the new style.
    {kExtended, 616, kExtended, 0, 616, kExtended, 500, nullptr},
    {kExtended, 616, kReduced, 0, 609, kReduced, 290, nullptr},
    {kExtended, 616, kMinimal, 0, 609, kMinimal, 290, nullptr},
    {kExtended, 616, nullptr, 5, 609, kReduced, 290, nullptr},
    {kStandard, 576, kExtended, 0, 572, kExtended, 500, nullptr},
    // Size presets: the wider set with the extended style.
    {kExtended, 616, "KeyboardSmallSize", 0, 484, kExtended, 0, "KeyboardSmallSize"},
    {kExtended, 616, "KeyboardMidSize", 0, 616, kExtended, 0, "KeyboardMidSize"},
    {kExtended, 616, "KeyboardLargeSize", 0, 792, kExtended, 0, "KeyboardLargeSize"},
    {kStandard, 576, "KeyboardMidSize", 0, 540, kStandard, 0, "KeyboardMidSize"},
    {kMinimal, 609, "KeyboardLargeSize", 0, 696, kMinimal, 0, "KeyboardLargeSize"},
    {kKeypad, 200, "KeyboardSmallSize", 0, 400, kKeypad, 0, "KeyboardSmallSize"},
};

class StyleCommands : public MenusFixture {
 protected:
  // A few keys that tell the styles apart are shown exactly in the styles that have them.
  static void expectKeysOf(const QString& style) {
    const bool keypad = style == kKeypad;
    const bool full = style == kExtended || style == kStandard;
    const struct {
      const char* name;
      QWidget* key;
      bool shown;
    } keys[] = {
        {"a keypad key", keyboard().Tasto(59), style == kExtended || keypad},
        {"space bar", keyboard().TastoSpazio, !keypad},
        {"right Option", keyboard().TastoOpt2, full},
        {"Esc", keyboard().TastoEsc, !keypad && style != kMinimal},
    };
    for (const auto& k : keys) {
      ASSERT_NE(k.key, nullptr) << k.name;
      EXPECT_EQ(k.key->isVisibleTo(&keyboard()), k.shown) << k.name;
    }
  }

  // Puts the keyboard into `style` at `width` through the commands themselves.
  void startAt(const char* style, int width) {
    if (QString(style) != kExtended) choose(kExtended);
    choose(style);
    keyboard().setWidth(width);
    ASSERT_EQ(keyboard().Width(), width);
    ASSERT_EQ(checkedStyle(), style);
  }

  static MyCocoaMenuItemMBS* entry(int tag) {
    for (QAction* action :
         App().MenuTastiera->findChild<MyCocoaStatusItemMBS*>()->menu()->actions())
      if (auto* e = qobject_cast<MyCocoaMenuItemMBS*>(action); e && e->tag == tag) return e;
    return nullptr;
  }
};

TEST_F(StyleCommands, LeaveTheWidthsAndMarksOfTheirStyle) {
  App().CreaStatusitemOA();
  for (const Case& c : kCases) {
    const std::string via = c.item ? c.item : "status-bar entry " + std::to_string(c.tag);
    SCOPED_TRACE(std::string(c.start) + " " + std::to_string(c.width) + " -> " + via);
    startAt(c.start, c.width);
    const int minWidth = keyboard().MinWidth();
    if (c.item) {
      choose(c.item);
    } else {
      ASSERT_NE(entry(c.tag), nullptr);
      entry(c.tag)->trigger();
    }
    EXPECT_EQ(keyboard().Width(), c.widthAfter);
    EXPECT_EQ(checkedStyle(), c.styleAfter);
    expectKeysOf(c.styleAfter);
    EXPECT_EQ(keyboard().MinWidth(), c.minWidth ? c.minWidth : minWidth);
    if (c.sizeMark) {
      for (const char* size : {"KeyboardSmallSize", "KeyboardMidSize", "KeyboardLargeSize"})
        EXPECT_EQ(checked(size), QString(size) == c.sizeMark) << size;
    }
  }
}

// Each style item, chosen from each style, gives the keyboard its style, carries the one
// style check mark and gives the word the preferences file keeps.
TEST_F(StyleCommands, EachStyleItemSetsTheStyleItsMarkAndItsFileWord) {
  const struct {
    const char* item;
    KeyboardStyle style;
    const char* word;
  } styles[] = {
      {kExtended, KeyboardStyle::Extended, "estesa"},
      {kStandard, KeyboardStyle::Standard, "standard"},
      {kReduced, KeyboardStyle::Reduced, "ridotta"},
      {kMinimal, KeyboardStyle::Minimal, "minima"},
      {kKeypad, KeyboardStyle::Keypad, "numerico"},
  };
  for (const auto& from : styles) {
    for (const auto& to : styles) {
      SCOPED_TRACE(std::string(from.item) + " -> " + to.item);
      choose(from.item);
      choose(to.item);
      EXPECT_EQ(keyboard().settings.style, to.style);
      EXPECT_EQ(checkedStyle(), to.item);
      EXPECT_EQ(keyboard().LinesPref().value(2), QString::fromLatin1(to.word));
    }
  }
}

// Whatever width the keypad had, the style it leaves for keeps its own minimum width and
// stays within the screen's available width.
TEST_F(StyleCommands, AStyleSwitchEndsWithinTheStylesMinimumAndTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const struct {
    int keypadWidth;
    const char* to;
    int minWidth;
  } cases[] = {
      {132, kExtended, 500}, {132, kStandard, 375}, {100, kReduced, 290},
      {700, kExtended, 500}, {700, kMinimal, 290},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.keypadWidth) + " -> " + c.to);
    choose(kExtended);
    keyboard().setLeft(area.left());
    choose(kKeypad);
    keyboard().setWidth(c.keypadWidth);
    choose(c.to);
    EXPECT_GE(keyboard().Width(), c.minWidth);
    EXPECT_LE(keyboard().Width(), area.width());
    // And back through the keypad: never below the keypad's minimum either.
    choose(kKeypad);
    EXPECT_GE(keyboard().Width(), 150);
    choose(c.to);
    EXPECT_GE(keyboard().Width(), c.minWidth);
    EXPECT_LE(keyboard().Width(), area.width());
  }
}

TEST_F(StyleCommands, KeypadHidesTheToolbarAndNotesLeavingItBringsBackTheTriangleOnly) {
  struct Row {
    const char* item;
    int tag;
    bool triangleOpen;  // the triangle's value afterwards
  };
  const Row rows[] = {{kStandard, 0, true}, {kExtended, 0, true}, {nullptr, 7, false}};
  App().CreaStatusitemOA();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item ? row.item : "status-bar entry 7");
    startAt(kExtended, 616);
    keyboard().settings.ToolbarAttiva = true;
    keyboard().FrecciaAppunti->setValue(true);
    choose(kKeypad);
    EXPECT_FALSE(keyboard().settings.ToolbarAttiva);
    EXPECT_FALSE(checked("AppuntiAttiva"));
    EXPECT_FALSE(windowkit::hasToolbarButton(keyboard()));
    EXPECT_FALSE(keyboard().FrecciaAppunti->isVisibleTo(&keyboard()));

    keyboard().FrecciaAppunti->setValue(true);
    if (row.item) {
      choose(row.item);
    } else {
      entry(row.tag)->trigger();
    }
    EXPECT_TRUE(keyboard().FrecciaAppunti->isVisibleTo(&keyboard()));
    EXPECT_EQ(keyboard().FrecciaAppunti->Value(), row.triangleOpen);
    EXPECT_TRUE(windowkit::hasToolbarButton(keyboard()));
    EXPECT_FALSE(keyboard().settings.ToolbarAttiva);
    EXPECT_FALSE(checked("AppuntiAttiva"));
  }
}

TEST_F(StyleCommands, ShowOnScreenPutsBothWindowsAtTheScreensFreeCorner) {
  keyboard().settings.TastieraDentroSchermo = false;
  const QList<QScreen*> screens = QGuiApplication::screens();
  for (int index = 0; index < 2; ++index) {
    SCOPED_TRACE(index);
    keyboard().setLeft(300);
    keyboard().setTop(300);
    choose(index == 0 ? "KeyboardShowonScreen1" : "KeyboardShowonScreen2");
    if (index >= screens.size()) {
      // One screen: the command is disabled and nothing moves.
      EXPECT_EQ(keyboard().Left(), 300);
      EXPECT_EQ(keyboard().Top(), 300);
      continue;
    }
    const QRect area = screens[index]->availableGeometry();
    EXPECT_EQ(keyboard().Left(), area.left());
    EXPECT_EQ(keyboard().Top(), area.top() + 16);
    EXPECT_EQ(mini().Left(), area.left());
    EXPECT_EQ(mini().Top(), area.top());
  }
}

TEST_F(StyleCommands, ShowToolbarTogglesTheRowAndFlipsItsText) {
  keyboard().settings.ToolbarAttiva = false;
  item("KeyboardShowToolbar")->setText("Show Toolbar");
  choose("KeyboardShowToolbar");
  EXPECT_TRUE(keyboard().settings.ToolbarAttiva);
  EXPECT_TRUE(keyboard().tastoCopia->isVisibleTo(&keyboard()));
  // The rules set the text from the setting before the command runs; it then flips.
  EXPECT_EQ(item("KeyboardShowToolbar")->Text(), "Hide Toolbar");
  choose("KeyboardShowToolbar");
  EXPECT_FALSE(keyboard().settings.ToolbarAttiva);
  EXPECT_FALSE(keyboard().tastoCopia->isVisibleTo(&keyboard()));
  EXPECT_EQ(item("KeyboardShowToolbar")->Text(), "Show Toolbar");
}

}  // namespace
