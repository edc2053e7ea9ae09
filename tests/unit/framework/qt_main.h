#pragma once
// The widgets under test need one QApplication for the whole test program. It is
// built before the first test and destroyed after the last one, while Qt's own
// globals still live.

#include <QApplication>

QApplication& testApp();
