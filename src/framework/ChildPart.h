#pragma once
// A part of a window built as the window's one direct child of its type, looked up again
// by its type (a window's subsystem parts are made and owned that way).

#include <QObject>
#include <QString>

template <class Part>
Part& childPart(const QObject& owner) {
  auto* part = owner.findChild<Part*>(QString(), Qt::FindDirectChildrenOnly);
  Q_ASSERT(part);
  return *part;
}
