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

int unitCount() {
  if (checked(kExtended)) return 44;
  if (checked(kStandard)) return 36;
  if (checked(kReduced)) return 29;
  if (checked(kMinimal)) return 29;
  if (checked(kKeypad)) return 8;
  return 0;
}

int halfPitch(int width) {
  const int units = unitCount();
  return units == 0 ? 0 : width / units;
}

}  // namespace layout
