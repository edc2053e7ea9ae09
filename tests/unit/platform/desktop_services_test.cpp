// The real speech, status-item and script services, on the offscreen platform.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>

#include "platform/x11/DesktopServices.h"

namespace platform {
namespace {

// Runs the desktop services themselves and replaces only their surroundings: plug-in folders, the
// PATH, installed programs and the user's clicks. Status-item tests reach the tray icon as a child
// of the item and emit its signals directly. Library paths and PATH belong to the whole process,
// so the tests that change them store their results, restore the old value and check afterwards.
TEST(SpelledOut, SeparatesEveryCharacter) {
  struct Case {
    const char* text;
    const char* spoken;
  };
  // Spaces go between characters as a reader sees them, not between UTF-16 units. The accent after
  // the first e is a code point of its own, and the emoji takes two units; splitting either would
  // spoil the text. A single character gets no space.
  const Case cases[] = {
      {"", ""},
      {"a", "a"},
      {"abc", "a b c"},
      {"2024", "2 0 2 4"},
      {"e\xCC\x81t\xC3\xA9", "e\xCC\x81 t \xC3\xA9"},  // combining accent stays on its letter
      {"\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80 !"},     // a character outside the BMP
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(spelledOut(QString::fromUtf8(c.text)), QString::fromUtf8(c.spoken));
  }
}

TEST(DesktopSpeechService, FailsWhenNoSpeechEngineIsInstalled) {
  // Hide the speech plug-ins: no engine can be made.
  const QStringList saved = QCoreApplication::libraryPaths();
  QTemporaryDir empty;
  // The folder is empty, so Qt finds no speech plug-in there. The service is made after this
  // change and used before the paths are restored.
  QCoreApplication::setLibraryPaths({empty.path()});
  const std::unique_ptr<SpeechService> speech = makeDesktopSpeechService();
  const bool spoke = speech->speak(QStringLiteral("hello"), true, false);
  const bool spelled = speech->speak(QStringLiteral("abc"), false, true);
  speech->stop();
  QCoreApplication::setLibraryPaths(saved);
  EXPECT_FALSE(spoke);
  EXPECT_FALSE(spelled);
}

// The tray icon behind a status item, to stand in for the user's clicks on it.
QSystemTrayIcon* trayOf(StatusItem& item) { return item.findChild<QSystemTrayIcon*>(); }

TEST(DesktopStatusItem, ClicksReachTheProgramOnlyWhileEnabledAndOpen) {
  struct Case {
    const char* name;
    bool disable;
    bool reenable;
    bool close;
    bool reacts;
  };
  const Case cases[] = {
      {"enabled", false, false, false, true},
      {"disabled", true, false, false, false},
      {"disabled then enabled", true, true, false, true},
      {"closed", false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<StatusBar> bar = makeDesktopStatusBar();
    const std::unique_ptr<StatusItem> item = bar->createItem();
    QImage image(30, 21, QImage::Format_ARGB32);
    image.fill(Qt::black);
    item->setImage(image);
    // Declared after the item, the menu is destroyed before it, so the item must cope with its
    // menu going first.
    QMenu menu;
    item->setMenu(&menu);
    if (c.disable) item->setEnabled(false);
    if (c.reenable) item->setEnabled(true);
    if (c.close) item->close();

    QSystemTrayIcon* tray = trayOf(*item);
    ASSERT_NE(tray, nullptr);
    // The spies are attached after the state changes, so they count the clicks below and nothing
    // earlier.
    QSignalSpy clicks(item.get(), &StatusItem::action);
    QSignalSpy doubleClicks(item.get(), &StatusItem::doubleAction);
    Q_EMIT tray->activated(QSystemTrayIcon::Trigger);
    Q_EMIT tray->activated(QSystemTrayIcon::DoubleClick);
    // A context click must add neither signal: the counts stay at one each for an item that
    // reacts.
    Q_EMIT tray->activated(QSystemTrayIcon::Context);

    EXPECT_EQ(clicks.count(), c.reacts ? 1 : 0);
    EXPECT_EQ(doubleClicks.count(), c.reacts ? 1 : 0);
    EXPECT_EQ(tray->contextMenu(), c.reacts ? &menu : nullptr);
    EXPECT_EQ(menu.isVisible(), c.reacts);  // a click opens the menu
    // Closing does not count as disabling: the closed row still reports an enabled item.
    EXPECT_EQ(item->isEnabled(), !c.disable || c.reenable);
  }
}

TEST(DesktopStatusItem, CloseHidesTheItemForGoodAndCanBeRepeated) {
  const std::unique_ptr<StatusBar> bar = makeDesktopStatusBar();
  const std::unique_ptr<StatusItem> item = bar->createItem();
  QSystemTrayIcon* tray = trayOf(*item);
  ASSERT_NE(tray, nullptr);
  QImage image(30, 21, QImage::Format_ARGB32);
  image.fill(Qt::black);
  item->setImage(image);
  QMenu menu;
  item->setMenu(&menu);
  // Makes sure the icon was visible to begin with; otherwise the checks after close() would prove
  // nothing.
  ASSERT_TRUE(tray->isVisible());

  item->close();
  item->close();
  EXPECT_TRUE(item->isClosed());
  EXPECT_FALSE(tray->isVisible());

  // Nothing brings a closed item back.
  item->setImage(image);
  item->setMenu(&menu);
  item->setEnabled(true);
  EXPECT_FALSE(tray->isVisible());
  EXPECT_EQ(tray->contextMenu(), nullptr);
}

TEST(DesktopStatusItem, AMenuDestroyedFirstIsDropped) {
  const std::unique_ptr<StatusBar> bar = makeDesktopStatusBar();
  const std::unique_ptr<StatusItem> item = bar->createItem();
  {
    QMenu menu;
    item->setMenu(&menu);
  }
  // Switching off and on makes the item attach its menu again. A pointer kept to the destroyed
  // menu would be used here; the item must have forgotten it.
  item->setEnabled(false);
  item->setEnabled(true);
  EXPECT_EQ(trayOf(*item)->contextMenu(), nullptr);
}

// A folder with executables of the given names, standing in for installed programs.
class FakePrograms {
 public:
  explicit FakePrograms(const QStringList& names) {
    for (const QString& name : names) {
      QFile program(dir_.filePath(name));
      program.open(QIODevice::WriteOnly);
      program.write("#!/bin/sh\nexit 0\n");
      // The owner's execute bit makes the file count as a program; a plain file of the same name
      // would not.
      program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }
  QString path() const { return dir_.path(); }

 private:
  // Deletes the folder when the object goes, so the object must outlive the lookup.
  QTemporaryDir dir_;
};

TEST(AccessibilitySettingsCommand, UsesTheFirstInstalledSettingsProgram) {
  struct Case {
    QStringList installed;
    QString program;  // empty: none is found
    QStringList arguments;
  };
  // The program's own order of preference decides, not the order of installation:
  // gnome-control-center wins although systemsettings5 is listed first, and systemsettings wins
  // over mate-at-properties. The arguments belong to the program chosen and can be empty.
  const Case cases[] = {
      {{}, {}, {}},
      {{"unrelated-tool"}, {}, {}},
      {{"gnome-control-center"}, "gnome-control-center", {"universal-access"}},
      {{"systemsettings5", "gnome-control-center"}, "gnome-control-center", {"universal-access"}},
      {{"systemsettings5"}, "systemsettings5", {"kcm_access"}},
      {{"xfce4-accessibility-settings"}, "xfce4-accessibility-settings", {}},
      {{"mate-at-properties", "systemsettings"}, "systemsettings", {"kcm_access"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.installed.join(QLatin1Char(',')).toStdString());
    const FakePrograms programs(c.installed);
    // The search is confined to the fake folder, so programs installed on the test machine can't
    // change the result.
    const std::optional<ProgramCommand> command = accessibilitySettingsCommand({programs.path()});
    if (c.program.isEmpty()) {
      EXPECT_FALSE(command.has_value());
      continue;
    }
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(command->program, programs.path() + QLatin1Char('/') + c.program);
    EXPECT_EQ(command->arguments, c.arguments);
  }
}

TEST(DesktopScriptRunner, RunsWithoutASettingsProgramInstalled) {
  const QByteArray savedPath = qgetenv("PATH");
  QTemporaryDir empty;
  qputenv("PATH", empty.path().toLocal8Bit());
  const std::unique_ptr<ScriptRunner> scripts = makeDesktopScriptRunner();
  const bool opened = scripts->run(ScriptRunner::Script::OpenAccessibilitySettings);
  // This script succeeds with an empty PATH, so its result does not depend on finding a program
  // there.
  const bool beforeDashboard = scripts->run(ScriptRunner::Script::BeforeDashboard);
  qputenv("PATH", savedPath);
  EXPECT_FALSE(opened) << "nothing to start, and the caller is told so";
  EXPECT_TRUE(beforeDashboard);
}

}  // namespace
}  // namespace platform
