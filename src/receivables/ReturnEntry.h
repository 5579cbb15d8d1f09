#pragma once

#include <QObject>

class QKeyEvent;
class QLineEdit;
class QToolButton;
class QWidget;
namespace ui {
class FlexGrid;
}

// The returns window's entry grid and its floating editor: the text box
// txtEntry laid over the current cell, the "..." button cmdEntry beside it
// on the Code column and the spinner UpDown on Qty. Returned. Keys in the
// box set a navigation request and hand the focus back to the grid, which
// carries the requests out when it takes the focus again.
class ReturnEntry : public QObject {
  Q_OBJECT

 public:
  enum Column {
    kChargeSlip,
    kCode,
    kDescription,
    kQtyIssued,
    kQtyReturned,
    kStock,
    kAmount,
    kRemarks,
    kPrice,
    kUnused9,
    kUnitAmount,
    kUnused11,
    kColumns
  };
  static constexpr int kRows = 31;  // the header and 30 lines
  static constexpr int kLastRow = kRows - 1;

  // The navigation requests, carried out once each when the grid takes the
  // focus.
  enum Request {
    kFirstFocus = 1,
    kNextCell = 2,
    kPreviousCell = 4,
    kRowUp = 8,
    kRowDown = 16,
    kPageUp = 32,
    kPageDown = 64
  };

  ReturnEntry(ui::FlexGrid& grid, QLineEdit& box, QToolButton& button, QWidget& spinner);

  static bool ReadOnlyColumn(int col);

  // Clears and lays out the grid (widths from its width), the editor's
  // height that of a cell.
  void Layout();
  void blankRows(int firstCol);
  void hideEditor();
  // The editor over the current cell, unless its column is read-only.
  void OpenEditor();
  void setRequest(int request) { requests_ |= request; }
  void clearRequests() { requests_ = 0; }
  void request(int only) { requests_ = only; }
  // Where the grid took the focus without its focus event (no active
  // window), the requests are carried out here.
  void carryOutRequests() {
    if (requests_) gridFocused();
  }

  // Spinner: the box's value rounded, one up, or one down while above 0.
  void spin(int step);

 signals:
  void commitRequested();  // Enter in the box, a double click on it
  void pickRequested();    // the "..." button
  void escapePressed();    // Escape in the grid, the box or the button
  void cellEntered();      // the box holds the cell's text, the editor is open
  void focusReturned();    // the requests carried out

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void gridFocused();
  bool boxKey(int key);
  void boxCharacter(QKeyEvent* event, bool& drop);

  ui::FlexGrid& grid_;
  QLineEdit& box_;
  QToolButton& button_;
  QWidget& spinner_;
  int requests_ = 0;
};
