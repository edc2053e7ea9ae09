#include "keyboard/layout/LayoutSupport.h"

#include "framework/Menu.h"
#include "keyboard/window/Program.h"

namespace layout {

bool checked(const char* itemName) {
  const MenuItem* item = App().menuBar().item(QString::fromLatin1(itemName));
  return item && item->Checked();
}

void uncheck(const char* itemName) {
  if (MenuItem* item = App().menuBar().item(QString::fromLatin1(itemName))) {
    item->setChecked(false);
  }
}

int unitCount(const Finestra1& window) { return settings::styleRow(window.settings.style).units; }

int halfPitch(const Finestra1& window) { return window.Width() / unitCount(window); }

}  // namespace layout
