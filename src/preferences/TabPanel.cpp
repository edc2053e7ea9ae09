/*
 * Keeps a row of tabs and a stack of pages in step. The tab bar's current index is the one record
 * of the selection; when it changes, by click or through setValue, its signal shows the matching
 * page and then runs Change.
 */
#include "preferences/TabPanel.h"

#include <QFrame>
#include <QTabBar>

TabPanel::TabPanel(const QStringList& captions, QWidget* parent) : QWidget(parent) {
  frame_ = new QFrame(this);
  frame_->setFrameShape(QFrame::StyledPanel);
  frame_->setFrameShadow(QFrame::Sunken);
  bar_ = new QTabBar(this);
  bar_->setExpanding(false);
  bar_->setDrawBase(false);
  for (const QString& caption : captions) {
    bar_->addTab(caption);
    auto* page = new QWidget(this);
    page->move(0, kTabRowHeight);
    page->hide();
    pages_.append(page);
  }
  // Adding the first tab made it current before the signal was connected, so page 0 must be shown
  // here.
  showPage(0);
  connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
    showPage(index);
    if (Change) Change();
  });
}

int TabPanel::Value() const { return bar_->currentIndex(); }

void TabPanel::setValue(int value) { bar_->setCurrentIndex(value); }

void TabPanel::showPage(int index) {
  for (int i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(i == index);
}

void TabPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrange();
}

void TabPanel::arrange() {
  const int barWidth = std::min(bar_->sizeHint().width(), width());
  // The tabs stand centred on the panel's top edge, over the frame's border.
  bar_->setGeometry((width() - barWidth) / 2, 0, barWidth, kTabRowHeight);
  // At height 200 the frame starts at y 12 and is 188 high; pages start at 24 and are 176 high.
  frame_->setGeometry(0, kTabRowHeight / 2, width(), height() - kTabRowHeight / 2);
  for (QWidget* page : pages_)
    page->setGeometry(0, kTabRowHeight, width(), height() - kTabRowHeight);
}
