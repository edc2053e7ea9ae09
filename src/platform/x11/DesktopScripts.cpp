// The helper scripts: opening the accessibility settings starts the desktop's own
// settings program, chosen from a fixed list, with fixed arguments and no shell.
#include <QProcess>
#include <QStandardPaths>

#include <array>

#include "platform/x11/DesktopServices.h"

namespace platform {

namespace {

struct SettingsProgram {
  const char* name;
  std::array<const char*, 1> arguments;  // nullptr where there is none
};

// In order of preference; the first one installed is used.
constexpr std::array<SettingsProgram, 6> kAccessibilitySettings = {{
    {"gnome-control-center", {"universal-access"}},
    {"cinnamon-settings", {"universal-access"}},
    {"systemsettings", {"kcm_access"}},
    {"systemsettings5", {"kcm_access"}},
    {"xfce4-accessibility-settings", {nullptr}},
    {"mate-at-properties", {nullptr}},
}};

class DesktopScriptRunner : public ScriptRunner {
 public:
  bool run(Script script) override {
    switch (script) {
      case Script::OpenAccessibilitySettings:
        if (const auto command = accessibilitySettingsCommand())
          return QProcess::startDetached(command->program, command->arguments);
        return false;
      case Script::BeforeDashboard:
        return true;  // nothing needs doing before the dashboard opens
    }
    return false;
  }
};

}  // namespace

std::optional<ProgramCommand> accessibilitySettingsCommand(const QStringList& searchPaths) {
  for (const SettingsProgram& candidate : kAccessibilitySettings) {
    const QString path =
        QStandardPaths::findExecutable(QString::fromLatin1(candidate.name), searchPaths);
    if (path.isEmpty()) continue;
    ProgramCommand command{path, {}};
    for (const char* argument : candidate.arguments) {
      if (argument) command.arguments.append(QString::fromLatin1(argument));
    }
    return command;
  }
  return std::nullopt;
}

std::unique_ptr<ScriptRunner> makeDesktopScriptRunner() {
  return std::make_unique<DesktopScriptRunner>();
}

}  // namespace platform
