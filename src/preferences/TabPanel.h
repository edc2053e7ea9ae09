#pragma once
// A panel of tabs whose pages place their controls in window pixels: the tab row sits
// at the top of the panel, and every page covers the panel below it. Value counts the
// tabs from 0; setting it (by code or by a click on a tab) runs Change once when it
// differs from the current one.

#include <QStringList>
#include <QWidget>
#include <functional>

class QFrame;
class QTabBar;

class TabPanel : public QWidget {
  Q_OBJECT
 public:
  // Height of the tab row, in pixels.
  static constexpr int kTabRowHeight = 24;

  TabPanel(const QStringList& captions, QWidget* parent);

  int Value() const;
  void setValue(int value);
  // The page of tab `index` (0-based); its children are shown only while it is in front.
  QWidget* page(int index) const { return pages_.value(index); }
  int count() const { return int(pages_.size()); }
  // The tab row, for tests that click a tab.
  QTabBar* tabBar() const { return bar_; }

  std::function<void()> Change;

  // Lays the tab row, the frame and the pages out for the panel's size; a hidden panel
  // gets no resize event until it shows, so whoever sizes it calls this.
  void arrange();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showPage(int index);

  QTabBar* bar_ = nullptr;
  QFrame* frame_ = nullptr;
  QList<QWidget*> pages_;
};
