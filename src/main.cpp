#include <QApplication>

#include "platform/Platform.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvanta"));
  QApplication::setQuitOnLastWindowClosed(false);

  std::unique_ptr<platform::Platform> services = platform::Platform::create();
  platform::Platform::install(services.get());

  const int status = QApplication::exec();
  platform::Platform::install(nullptr);
  return status;
}
