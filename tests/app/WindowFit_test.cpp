// The checks of the window-size test find each kind of fault they name, on
// a small window with that one fault, and nothing on a window that fits.
#include "WindowFit.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <functional>
#include <memory>

#include "WardScreen.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"

namespace {

// A window 400x300 in the middle of the work area with a label, a button
// and a grid (with a column hidden by its width) that fit; a case then
// spoils one thing.
std::unique_ptr<QWidget> fittingWindow() {
  auto w = std::make_unique<QWidget>();
  w->setObjectName(QStringLiteral("frmProbe"));
  w->setWindowTitle(QStringLiteral("Probe"));
  // The 400x300 window is centred in the 1366x728 work area: (1366 − 400) / 2 = 483 and (728 −
  // 300) / 2 = 214.
  w->setGeometry(483, 214, 400, 300);
  auto* label = new QLabel(QStringLiteral("Hospital Number:"), w.get());
  label->setObjectName(QStringLiteral("lblHospNum"));
  // The label takes exactly its own size hint, so it starts with no room to spare and any shrink
  // shows as a cut.
  label->setGeometry(10, 10, label->sizeHint().width(), label->sizeHint().height());
  auto* save = new QPushButton(QStringLiteral("&Save"), w.get());
  save->setObjectName(QStringLiteral("cmdSave"));
  save->setGeometry(300, 260, 90, 30);
  auto* grid = new ui::FlexGrid(w.get());
  grid->setObjectName(QStringLiteral("grdList"));
  grid->setGeometry(10, 40, 380, 200);
  grid->setFormatString(QStringLiteral("|Adm. Num.|Name"));
  grid->setTextMatrix(1, 1, QStringLiteral("2612009B"));
  grid->fitColumns();
  // Column 3 is one pixel wide, which is within kTolerance. The column and stored-date checks skip
  // it, and the sideways-scroll check counts only its one pixel.
  grid->setCols(4);
  grid->setTextMatrix(1, 3, QStringLiteral("1"));
  grid->setColumnWidth(3, 1);  // hidden the old grid's way
  return w;
}

struct Spoiled {
  const char* fault;      // what the checks must say, with the control's name
  const char* inMessage;  // a phrase of the message
  std::function<void(QWidget&)> spoil;
};

class WindowFitTest : public UiTest, public ::testing::WithParamInterface<Spoiled> {};

// Showing the window and processing events first gives it its frame and settled geometry. With no
// opener, the centring check uses the work area alone.
QStringList faultsOf(QWidget& w) {
  w.show();
  QApplication::processEvents();
  return windowfit::modalWindowFaults(w, kWorkArea, nullptr);
}

using WindowFitCheck = UiTest;

// This is the baseline that every spoiled case departs from: the unspoiled window must report
// nothing.
TEST_F(WindowFitCheck, AWindowThatFitsHasNoFault) {
  auto w = fittingWindow();
  EXPECT_EQ(faultsOf(*w), QStringList());
}

// An access key with a buddy to take it, and an "&" that marks none.
TEST_F(WindowFitCheck, ALabelWithABuddyOrAPlainAmpersandHasNoFault) {
  // The keyed label has a buddy, so its "&" is taken as an access key. In the plain label the "&"
  // is followed by a blank, which the access-key pattern does not match.
  auto w = fittingWindow();
  auto* box = new QLineEdit(w.get());
  box->setObjectName(QStringLiteral("txtFind"));
  box->setGeometry(170, 250, 100, 20);
  auto* keyed = new QLabel(QStringLiteral("&Admission No."), w.get());
  keyed->setBuddy(box);
  auto* plain = new QLabel(QStringLiteral("Returns & Adjustments"), w.get());
  keyed->setGeometry(10, 250, keyed->sizeHint().width(), keyed->sizeHint().height());
  plain->setGeometry(10, 275, plain->sizeHint().width(), plain->sizeHint().height());
  EXPECT_EQ(faultsOf(*w), QStringList());
}

TEST_P(WindowFitTest, EachFaultIsFoundAndNamed) {
  auto w = fittingWindow();
  GetParam().spoil(*w);
  const QStringList faults = faultsOf(*w);
  // Exactly one fault is required, so each spoiling must not cause a second fault on the side. On
  // failure, all the faults are printed.
  ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(faults[0].startsWith(QLatin1String(GetParam().fault))) << faults[0].toStdString();
  EXPECT_TRUE(faults[0].contains(QLatin1String(GetParam().inMessage))) << faults[0].toStdString();
}

template <class T>
T& control(QWidget& w, const char* name) {
  // Looks the control up by objectName among all widgets below w.
  return *w.findChild<T*>(QString::fromLatin1(name));
}

template <class T>
T& add(QWidget& w, const char* name, const QRect& geometry, T* control) {
  // Reparenting puts the new control inside the window under test, and the returned reference lets
  // a case adjust it further.
  control->setParent(&w);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(geometry);
  return *control;
}

// The room to widen is kLargestClient's width less the window's: 1350 − 400 = 950 px, the number
// the sideways-scroll case expects. The 1360x600 case has a client wider than 1350, and the
// 1400x700 case is wider than the 1366 work area. Moving the window to (483,430) puts its bottom
// at 730 or more, past 728.
const Spoiled kSpoiled[] = {
    {"frmProbe: lblHospNum: text \"Hospital Number:\" is cut", "needs",
     [](QWidget& w) { control<QLabel>(w, "lblHospNum").resize(60, 20); }},
    {"frmProbe: lblHospNum: text \"Hospital Number:\" is cut", "has 200x8",  // too low for its text
     [](QWidget& w) { control<QLabel>(w, "lblHospNum").resize(200, 8); }},
    {"frmProbe: cmdSave: text \"Save and Print the Slip\" is cut", "has",
     [](QWidget& w) { control<QPushButton>(w, "cmdSave").setText(QStringLiteral("&Save and Print the Slip")); }},
    {"frmProbe: chkNewborn: text \"Newborn of a patient\" is cut", "needs",
     [](QWidget& w) {
       // At 60 px wide, the check box is narrower than its size hint for that text.
       add(w, "chkNewborn", {10, 250, 60, 20}, new QCheckBox(QStringLiteral("Newborn of a patient")));
     }},
    {"frmProbe: fraParents: title \"Parents of the newborn baby\" is cut", "needs",
     [](QWidget& w) {
       // The frame's 100 px is less than the title's width plus the 8-pixel margin on each side.
       add(w, "fraParents", {10, 250, 100, 40}, new QGroupBox(QStringLiteral("Parents of the newborn baby")));
     }},
    {"frmProbe: grdList: column 1 \"Adm. Num.\" is cut", " needs ",
     [](QWidget& w) { control<ui::FlexGrid>(w, "grdList").setColumnWidth(1, 40); }},
    {"frmProbe: dtpBirth: date \"12/12/2026 09:30 AM\" is cut", "needs",
     [](QWidget& w) {
       // At 60 px wide, the date edit is below its minimum size hint for the twelve-hour format.
       auto& d = add(w, "dtpBirth", {10, 250, 60, 24}, new QDateTimeEdit(QDateTime(QDate(2026, 12, 12), QTime(9, 30))));
       d.setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm AP"));
     }},
    {"frmProbe: grdList: column 2 \"Name\" shows the date \"2026-12-11 02:10:00\" as stored", "the ward's format",
     [](QWidget& w) {
       auto& grid = control<ui::FlexGrid>(w, "grdList");
       grid.setTextMatrix(1, 2, QStringLiteral("2026-12-11 02:10:00"));
       grid.fitColumns(2, 2);
     }},
    {"frmProbe: grdList: columns take", "the window could be 950 px wider",
     [](QWidget& w) { control<ui::FlexGrid>(w, "grdList").setColumnWidth(2, 600); }},
    // At the window's widest a grid may scroll sideways, but its edge may
    // not cut a heading for room the columns do not need.
    {"frmProbe: grdList: column 2 \"Name\" is cut by the grid's edge", "though the columns need",
     [](QWidget& w) {
       // At 1350 px wide, the room to widen is 1350 − 1350 = 0, so the grid is judged by its edge,
       // not reported as merely scrolling. An x of 8 keeps it centred: (1366 − 1350) / 2 = 8.
       w.setGeometry(8, 214, 1350, 300);
       auto& grid = control<ui::FlexGrid>(w, "grdList");
       // Column 1 is widened until only about 10 px of column 2 is left inside the viewport, too
       // few for the heading "Name". The fitted widths would still fit within the viewport.
       grid.setColumnWidth(1, grid.width() - 2 * grid.frameWidth() - grid.columnWidth(0) - 10);
     }},
    {"frmProbe: lblAdmission: text \"&Admission No.\" shows its \"&\"", "no buddy",
     [](QWidget& w) {
       auto& label = add(w, "lblAdmission", {10, 250, 150, 20}, new QLabel(QStringLiteral("&Admission No.")));
       // At its size hint the label is not cut, so the unused "&" is its only fault.
       label.resize(label.sizeHint());
     }},
    {"frmProbe: lstListXray: entries padded to fixed positions", "no fixed-pitch font",
     [](QWidget& w) {
       auto& list = add(w, "lstListXray", {10, 40, 380, 200}, new QListWidget);
       // The entries have runs of two or more blanks between words, which mark them as padded.
       // DejaVu Sans is proportional, so the padding cannot line up.
       list.setFont(QFont(QStringLiteral("DejaVu Sans")));
       list.addItems({QStringLiteral("Babygram       XR 12"), QStringLiteral("Chest pa       XR 7")});
     }},
    // Laid out by its last entry alone, the list scrolls no farther than
    // that entry's end.
    {"frmProbe: lstListLaboratory: entry \"Complete blood count LBHE 1201\" is cut", "the list shows and scrolls to",
     [](QWidget& w) {
       auto& list = add(w, "lstListLaboratory", {10, 40, 150, 200}, new QListWidget);
       // A fixed-pitch font keeps the padded entries from being a second fault.
       list.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
       // With uniform item sizes, the short last entry sets the item width, so the horizontal
       // scroll bar stops near its end. The first entry ends well past that reach. The message
       // shows the entry simplified, its blanks collapsed.
       list.setUniformItemSizes(true);
       list.addItems({QStringLiteral("Complete blood count      LBHE 1201"), QStringLiteral("Cbc    LBHE 12")});
     }},
    {"frmProbe: txtRemarks: lies partly outside the window's visible area", "is 100x20 at (350,270)",
     [](QWidget& w) {
       // Its right edge is at 350 + 100 = 450, past the window's 400 px by more than kTolerance.
       add(w, "txtRemarks", {350, 270, 100, 20}, new QLineEdit);
     }},
    {"frmProbe: fraParents/QLineEdit: lies partly outside fraParents", "is 100x20 at (60,260)",
     [](QWidget& w) {
       // In window coordinates, the edit sits at (10 + 50, 250 + 10) = (60,260) and ends at x 160,
       // past the frame's right edge at 110. Being unnamed, it is reported after the frame as
       // "fraParents/QLineEdit".
       auto& frame = add(w, "fraParents", {10, 250, 100, 40}, new QGroupBox);
       (new QLineEdit(&frame))->setGeometry(50, 10, 100, 20);
     }},
    {"frmProbe: window: is ", "larger than the 1366x728 work area", [](QWidget& w) { w.setGeometry(0, 0, 1400, 700); }},
    {"frmProbe: window: client area 1360x600", "leaving no room for the title bar",
     [](QWidget& w) { w.setGeometry(2, 2, 1360, 600); }},
    {"frmProbe: window: lies partly off the work area", "frame", [](QWidget& w) { w.move(483, 430); }},
    {"frmProbe: window: is not centred", "frame", [](QWidget& w) { w.move(0, 0); }},
    {"frmProbe: window: caption \"Nursery Station Income Summary Report...\" is cut", "the title bar needs",
     [](QWidget& w) { w.setWindowTitle(QStringLiteral("Nursery Station Income Summary Report for the Month")); }},
};

// Each entry of kSpoiled runs as its own test case.
INSTANTIATE_TEST_SUITE_P(OneFault, WindowFitTest, ::testing::ValuesIn(kSpoiled));

// A child window against the MDI area it is in: too large for it, and its
// caption in a subwindow too narrow; once both are fixed, nothing.
TEST_F(WindowFitCheck, AChildWindowIsMeasuredAgainstItsMdiArea) {
  QMdiArea area;
  area.setGeometry(100, 100, 600, 400);
  // The form is released because addSubWindow reparents it into the subwindow, which the
  // stack-held area deletes.
  auto* form = fittingWindow().release();
  form->setWindowTitle(QStringLiteral("Receivable Update of the Discharged Patient"));
  QMdiSubWindow* sub = area.addSubWindow(form);
  // At 640 px wide, the subwindow is wider than the viewport of a 600 px area.
  sub->setGeometry(0, 0, 640, 360);
  area.show();
  QApplication::processEvents();

  QStringList faults = windowfit::childWindowFaults(*form, *sub);
  ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(faults[0].startsWith("frmProbe: window: is 640x360 with its subwindow frame, larger than the"))
      << faults[0].toStdString();

  sub->setGeometry(0, 0, 160, 360);
  faults = windowfit::childWindowFaults(*form, *sub);
  // A filter is used because the 400 px form in a 160 px subwindow also has controls outside its
  // visible part. The caption is shortened to 37 characters, which end at "Discharged P".
  EXPECT_TRUE(faults.filter("caption \"Receivable Update of the Discharged P...\" is cut").size() == 1)
      << faults.join(QLatin1Char('\n')).toStdString();

  // A 560x380 subwindow fits the area, and the short caption fits its title bar.
  sub->setGeometry(0, 0, 560, 380);
  form->setWindowTitle(QStringLiteral("Receivables"));
  EXPECT_EQ(windowfit::childWindowFaults(*form, *sub), QStringList());
}

}  // namespace
