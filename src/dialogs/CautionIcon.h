#pragma once
// The caution icon of the program's alert windows: the desktop style's warning icon,
// painted from the top-left corner of its 46 x 46 area.

#include <QWidget>

class CautionIcon : public QWidget {
  Q_OBJECT
 public:
  explicit CautionIcon(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
