#include "keyboard/layout/LayoutSupport.h"

#include "framework/Menu.h"
#include "framework/Window.h"

namespace layout {

bool checked(const MenuBar& menu, const char* itemName) {
  const MenuItem* item = menu.item(QString::fromLatin1(itemName));
  return item && item->Checked();
}

void uncheck(const MenuBar& menu, const char* itemName) {
  if (MenuItem* item = menu.item(QString::fromLatin1(itemName))) item->setChecked(false);
}

int unitCount(const Settings& settings) { return settings::styleRow(settings.style).units; }

int halfPitch(const Window& window, const Settings& settings) {
  return window.Width() / unitCount(settings);
}

}  // namespace layout
