#pragma once

#include <QWidget>
#include <memory>

class QAction;
class QScrollArea;
class QSplitter;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QLabel;

namespace reports {

class Report;
class Document;

// The report viewer control: a toolbar (print, page count) above the pages
// of one report, a group tree beside them. It keeps its own reference to
// the report, so the report lives as long as the viewer shows it. Ctrl+P
// prints; the toolbar then says where the print went (a PDF file on a
// workstation without a printer).
class ReportView : public QWidget {
  Q_OBJECT

 public:
  explicit ReportView(QWidget* parent = nullptr);
  ~ReportView() override;

  void setReportSource(std::shared_ptr<Report> report);
  std::shared_ptr<Report> reportSource() const { return report_; }
  void setDisplayGroupTree(bool on);
  bool displayGroupTree() const { return displayGroupTree_; }
  void setEnableGroupTree(bool on);
  void setEnablePrintButton(bool on);
  bool enablePrintButton() const { return printEnabled_; }
  void setZoom(int percent);
  int zoom() const { return zoom_; }

  // Fills the report (when it is not filled yet) and shows its first page;
  // errors reach the caller.
  void ViewReport();
  const Document* document() const { return document_; }
  void showPage(int page);  // 0-based
  // The keyboard goes to the pages: arrows and Page Up/Down scroll them.
  void focusPages();
  // Back as made, for a viewer kept between reports: no report, the group
  // tree gone, the toolbar's texts cleared, the pages scrolled to the top.
  void resetToNew();
  QSize sizeHint() const override;

 signals:
  void DownloadFinished();  // the pages are ready to be seen

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void PrintReport();
  void applyZoom();
  QTreeWidget* groupTree();  // made on first use
  void fillGroupTree();

  class Pages;
  std::shared_ptr<Report> report_;
  const Document* document_ = nullptr;
  QToolBar* toolbar_;
  QAction* printItem_;
  QTreeWidget* tree_ = nullptr;
  QSplitter* split_;
  QScrollArea* scroll_;
  Pages* pages_;
  QToolButton* cmdPrint_;
  QLabel* lblPage_;
  QLabel* lblPrinted_;
  bool displayGroupTree_ = true;
  bool groupTreeEnabled_ = true;
  bool printEnabled_ = true;
  int zoom_ = 100;
};

}  // namespace reports
