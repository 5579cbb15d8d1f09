#include "reports/ReportView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/modShared.h"
#include "reports/Report.h"
#include "reports/ReportOutput.h"

namespace reports {

namespace {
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
  int top(int page) const { return kGap + page * (pageSize_.height() + kGap); }

 protected:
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

ReportView::ReportView(QWidget* parent) : QWidget(parent) {
  cmdPrint_ = new QToolButton(this);
  cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
  cmdPrint_->setText(QStringLiteral("Print"));
  cmdPrint_->setToolTip(QStringLiteral("Print Report"));
  lblPage_ = new QLabel(this);
  lblPage_->setObjectName(QStringLiteral("lblPage"));
  tree_ = new QTreeWidget(this);
  tree_->setObjectName(QStringLiteral("tvwGroupTree"));
  tree_->setHeaderHidden(true);
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("scrPages"));
  scroll_->setAlignment(Qt::AlignHCenter);
  pages_ = new Pages(scroll_);
  scroll_->setWidget(pages_);
  scroll_->setBackgroundRole(QPalette::Dark);

  auto* bar = new QHBoxLayout;
  bar->addWidget(cmdPrint_);
  bar->addStretch();
  bar->addWidget(lblPage_);
  auto* split = new QSplitter(this);
  split->addWidget(tree_);
  split->addWidget(scroll_);
  split->setStretchFactor(1, 1);
  split->setSizes({180, 800});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(bar);
  layout->addWidget(split);

  connect(cmdPrint_, &QToolButton::clicked, this, &ReportView::PrintReport);
  connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    if (item) showPage(item->data(0, Qt::UserRole).toInt());
  });
}

ReportView::~ReportView() = default;

void ReportView::setReportSource(std::shared_ptr<Report> report) {
  report_ = std::move(report);
  document_ = nullptr;
  pages_->set(nullptr, zoom_);
  tree_->clear();
}

void ReportView::setDisplayGroupTree(bool on) {
  displayGroupTree_ = on;
  tree_->setVisible(on);
}

void ReportView::setEnableGroupTree(bool on) {
  tree_->setEnabled(on);
}

void ReportView::setEnablePrintButton(bool on) {
  printEnabled_ = on;
  cmdPrint_->setVisible(on);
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
  document_ = &report_->document(sqlConnection());
  applyZoom();
  tree_->clear();
  for (const Document::Group& g : document_->groups()) {
    auto* item = new QTreeWidgetItem(tree_, {g.label});
    item->setData(0, Qt::UserRole, g.page);
  }
  lblPage_->setText(QStringLiteral("%1 page(s)").arg(document_->pageCount()));
  emit DownloadFinished();
}

void ReportView::showPage(int page) {
  if (!document_ || page < 0 || page >= document_->pageCount()) return;
  scroll_->verticalScrollBar()->setValue(pages_->top(page) - kGap);
}

void ReportView::PrintReport() {
  try {
    if (!report_ || !printEnabled_) return;
    reports::PrintReport(*report_, sqlConnection());
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

}  // namespace reports
