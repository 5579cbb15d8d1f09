/*
 * Shows a report's filled pages inside a scroll area, with a toolbar above them and, when asked
 * for, a group tree beside them in a splitter. The report is kept through a shared pointer, and
 * the pointer to its filled document is set only by ViewReport, so the pages, the group tree and
 * the page label stay empty until that call. Zoom changes and new reports all pass through
 * Pages::set, which sizes the scrolled widget so that page positions can be worked out from the
 * page height alone. Clicking a group in the tree scrolls to the page stored with it.
 */
#include "reports/ReportView.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/modShared.h"
#include "reports/Report.h"
#include "reports/ReportOutput.h"
#include "ui/Guard.h"

namespace reports {

namespace {
// Pixel gap around and between the pages; both Pages and showPage reckon page tops with it.
constexpr int kGap = 12;
}

// The pages one under another, painted only where they show.
class ReportView::Pages : public QWidget {
 public:
  explicit Pages(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(p);
  }

  // Scale turns document units into pixels at the zoom: 100% at 96 dpi gives 96/72 ≈ 1.333, so a
  // 612×792 page becomes 816×1056 and three pages need a widget of 840×3216 (3×(1056+12)+12). A
  // null document shrinks the widget to nothing and keeps no page size.
  void set(const Document* doc, int zoom) {
    doc_ = doc;
    scale_ = zoom / 100.0 * logicalDpiX() / 72.0;
    if (!doc_) {
      resize(0, 0);
      return;
    }
    const QSizeF s = doc_->pageSize() * scale_;
    pageSize_ = QSize(qRound(s.width()), qRound(s.height()));
    resize(pageSize_.width() + 2 * kGap, doc_->pageCount() * (pageSize_.height() + kGap) + kGap);
    update();
  }
  // Zero-based page; page 1 of the example above starts at 12+1068 = 1080.
  int top(int page) const { return kGap + page * (pageSize_.height() + kGap); }

 protected:
  // Only pages that meet the exposed rectangle are painted. Each page is drawn in document units
  // after a translate and scale, and save/restore keeps one page's transform from reaching the
  // next.
  void paintEvent(QPaintEvent* e) override {
    if (!doc_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < doc_->pageCount(); ++i) {
      const QRect r(kGap, top(i), pageSize_.width(), pageSize_.height());
      if (!r.intersects(e->rect())) continue;
      painter.fillRect(r, Qt::white);
      painter.save();
      painter.translate(r.topLeft());
      painter.scale(scale_, scale_);
      doc_->paintPage(painter, i);
      painter.restore();
    }
  }

 private:
  const Document* doc_ = nullptr;
  double scale_ = 1;
  QSize pageSize_;
};

// The group tree is not made here; groupTree makes it on demand.
ReportView::ReportView(QWidget* parent) : QWidget(parent) {
  toolbar_ = new QToolBar(this);
  toolbar_->setObjectName(QStringLiteral("tbrViewer"));
  toolbar_->setFloatable(false);
  toolbar_->setMovable(false);
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  cmdPrint_ = new QToolButton(toolbar_);
  cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
  cmdPrint_->setText(QStringLiteral("Print"));
  cmdPrint_->setToolTip(QStringLiteral("Print Report (Ctrl+P)"));
  cmdPrint_->setFocusPolicy(Qt::StrongFocus);
  printItem_ = toolbar_->addWidget(cmdPrint_);
  toolbar_->addSeparator();
  lblPage_ = new QLabel(toolbar_);
  lblPage_->setObjectName(QStringLiteral("lblPage"));
  lblPage_->setContentsMargins(6, 0, 6, 0);
  toolbar_->addWidget(lblPage_);
  toolbar_->addSeparator();
  // Where the last print went: a workstation without a printer prints to a
  // PDF file, and the nurse must know where to find it.
  lblPrinted_ = new QLabel(toolbar_);
  lblPrinted_->setObjectName(QStringLiteral("lblPrinted"));
  lblPrinted_->setContentsMargins(6, 0, 6, 0);
  lblPrinted_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  toolbar_->addWidget(lblPrinted_);

  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("scrPages"));
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_->setFocusPolicy(Qt::StrongFocus);
  pages_ = new Pages(scroll_);
  scroll_->setWidget(pages_);
  scroll_->setBackgroundRole(QPalette::Dark);

  split_ = new QSplitter(this);
  split_->setObjectName(QStringLiteral("splViewer"));
  split_->setChildrenCollapsible(false);
  split_->addWidget(scroll_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolbar_);
  layout->addWidget(split_, 1);

  // Made again in groupTree so the tree sits between the button and the pages.
  setTabOrder(cmdPrint_, scroll_);

  ui::connectGuarded(cmdPrint_, &QToolButton::clicked, this, &ReportView::PrintReport);
}

// The group tree is made when it is first to be shown: most viewers never
// show it, and a View made it, filled it and deleted it unseen.
QTreeWidget* ReportView::groupTree() {
  // Later calls return the same tree. The first call puts it on the splitter's left, lets only the
  // pages stretch, and fills it at once.
  if (tree_) return tree_;
  tree_ = new QTreeWidget(this);
  tree_->setObjectName(QStringLiteral("tvwGroupTree"));
  tree_->setHeaderHidden(true);
  tree_->setEnabled(groupTreeEnabled_);
  split_->insertWidget(0, tree_);
  split_->setStretchFactor(0, 0);
  split_->setStretchFactor(1, 1);
  split_->setSizes({180, 800});
  setTabOrder(cmdPrint_, tree_);
  setTabOrder(tree_, scroll_);
  // Each item carries its page number under Qt::UserRole, set by fillGroupTree.
  connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    if (item) showPage(item->data(0, Qt::UserRole).toInt());
  });
  connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    if (item) showPage(item->data(0, Qt::UserRole).toInt());
  });
  fillGroupTree();
  return tree_;
}

// Does nothing until the tree exists, so a viewer that never shows one never builds its items.
void ReportView::fillGroupTree() {
  if (!tree_) return;
  tree_->clear();
  if (!document_) return;
  for (const Document::Group& g : document_->groups()) {
    auto* item = new QTreeWidgetItem(tree_, {g.label});
    item->setData(0, Qt::UserRole, g.page);
  }
}

// Shown with the tree on: the tree is made before the first paint.
void ReportView::showEvent(QShowEvent* event) {
  if (displayGroupTree_) groupTree();
  QWidget::showEvent(event);
}

QSize ReportView::sizeHint() const {
  // A whole page's width at the zoom, the group tree beside it when shown.
  const double scale = zoom_ / 100.0 * logicalDpiX() / 72.0;
  // Without a document a width of 612 units is assumed. The extra pixels cover the frame, the
  // vertical scroll bar and a small margin.
  const double pageWidth = (document_ ? document_->pageSize().width() : 612) * scale;
  int width = qRound(pageWidth) + 2 * kGap + 2 * scroll_->frameWidth() +
              style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_) + 4;
  if (displayGroupTree_) width += 180 + 6;
  // Height is four thirds of the width.
  return {width, 4 * width / 3};
}

void ReportView::focusPages() {
  scroll_->setFocus(Qt::OtherFocusReason);
}

void ReportView::keyPressEvent(QKeyEvent* event) {
  // Ctrl+P does nothing while the print button is off, as PrintReport would also refuse.
  if (event->matches(QKeySequence::Print) && printEnabled_) {
    ui::guarded([this] { PrintReport(); });
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

ReportView::~ReportView() = default;

void ReportView::resetToNew() {
  // Runs first, so the tree is cleared and the pages drop the old document before the tree is
  // deleted.
  setReportSource(nullptr);
  // The tree is made only where one is shown; a new viewer has none.
  delete tree_;
  tree_ = nullptr;
  displayGroupTree_ = true;
  groupTreeEnabled_ = true;
  setEnablePrintButton(true);
  zoom_ = 100;
  lblPage_->clear();
  lblPrinted_->clear();
  lblPrinted_->setToolTip(QString());
  scroll_->horizontalScrollBar()->setValue(0);
  scroll_->verticalScrollBar()->setValue(0);
}

// document_ points into the report it came from, so it is dropped along with the old report. The
// new report shows nothing until ViewReport.
void ReportView::setReportSource(std::shared_ptr<Report> report) {
  report_ = std::move(report);
  document_ = nullptr;
  pages_->set(nullptr, zoom_);
  fillGroupTree();
}

void ReportView::setDisplayGroupTree(bool on) {
  displayGroupTree_ = on;
  // Turning the tree on makes it if needed; turning it off only hides an existing tree.
  if (on)
    groupTree()->setVisible(true);
  else if (tree_)
    tree_->setVisible(false);
}

void ReportView::setEnableGroupTree(bool on) {
  groupTreeEnabled_ = on;
  if (tree_) tree_->setEnabled(on);
}

// Hides the toolbar item as well as disabling the button, so Ctrl+P and the toolbar agree.
void ReportView::setEnablePrintButton(bool on) {
  printEnabled_ = on;
  printItem_->setVisible(on);
  cmdPrint_->setEnabled(on);
}

void ReportView::setZoom(int percent) {
  zoom_ = percent;
  applyZoom();
}

void ReportView::applyZoom() {
  pages_->set(document_, zoom_);
}

void ReportView::ViewReport() {
  if (!report_) return;
  // Errors from filling the report reach the caller before any state here changes.
  document_ = &report_->document(sqlConnection());
  applyZoom();
  // groupTree fills a tree it has just made, so the else branch keeps it from being filled twice.
  if (displayGroupTree_ && !tree_)
    groupTree();  // filled as it is made
  else
    fillGroupTree();
  lblPage_->setText(QStringLiteral("%1 page(s)").arg(document_->pageCount()));
  emit DownloadFinished();
}

void ReportView::showPage(int page) {
  if (!document_ || page < 0 || page >= document_->pageCount()) return;
  // Puts the page's top gap at the top of the view: page 2 of 1056-pixel pages scrolls to 2×1068 =
  // 2136. Out-of-range pages are ignored.
  scroll_->verticalScrollBar()->setValue(pages_->top(page) - kGap);
}

void ReportView::PrintReport() {
  // Checked again here, since the button's click is not the only caller.
  if (!report_ || !printEnabled_) return;
  const QString where = WherePrinted(reports::PrintReport(*report_, sqlConnection()));
  lblPrinted_->setText(where);
  lblPrinted_->setToolTip(where);  // whole, should a narrow toolbar tuck the label away
}

}  // namespace reports
