/*
 * Asks the current style for its warning icon at every paint and caches nothing, so a changed
 * style shows at the next repaint.
 */
#include "dialogs/CautionIcon.h"

#include <QPainter>
#include <QStyle>

CautionIcon::CautionIcon(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(46, 46);
}

void CautionIcon::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
  painter.drawPixmap(0, 0, icon.pixmap(46, 46));
}
