#include "ui/ScrollFill.h"

#include <QPointer>
#include <QScrollBar>

#include "ui/Guard.h"

namespace ui {
namespace {

// Lives on the view, one per view: a new fill replaces the last one's.
class ScrollFiller : public QObject {
 public:
  ScrollFiller(QAbstractItemView& view, std::function<bool()> more)
      : QObject(&view), view_(&view), more_(std::move(more)) {
    setObjectName(QStringLiteral("ScrollFiller"));
    QScrollBar* bar = view.verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this] { check(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this] { check(); });
  }

  void check() {
    if (busy_ || !more_ || !view_) return;
    // The rows appended change the range, which asks again: each page is
    // read from here, in turn, until the view is filled past its end.
    busy_ = true;
    view_->doItemsLayout();  // the range of the rows listed so far
    while (more_ && nearEnd()) {
      bool again = false;
      bool failed = true;
      guarded([&] {
        again = more_();
        failed = false;
      });
      if (failed) break;
      if (!again) more_ = nullptr;
      view_->doItemsLayout();  // the range the new rows make, now
    }
    busy_ = false;
  }

 private:
  bool nearEnd() const {
    const QScrollBar* bar = view_->verticalScrollBar();
    return bar->value() >= bar->maximum() - bar->pageStep();
  }

  QPointer<QAbstractItemView> view_;
  std::function<bool()> more_;
  bool busy_ = false;
};

}  // namespace

void fillAsScrolled(QAbstractItemView& view, std::function<bool()> more) {
  delete view.findChild<QObject*>(QStringLiteral("ScrollFiller"), Qt::FindDirectChildrenOnly);
  (new ScrollFiller(view, std::move(more)))->check();
}

}  // namespace ui
