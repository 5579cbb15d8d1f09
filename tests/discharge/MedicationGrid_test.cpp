// The structured sheet's medication grid by keys: Enter writes the box into
// its cell and moves on by the site's columns, a complete row appends the
// next, Up and Down refused onto a row whose drug (or frequency) is empty,
// text not confirmed with Enter dropped; the "..." lookup.
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "chart/ChartTest.h"
#include "components/ItemPicker.h"
#include "components/clsDrug.h"
#include "discharge/MedicationGrid.h"
#include "discharge/frmDCRInstructionMedicationSheetNew.h"
#include "hospitaldb/Codes.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

using NewSheet = frmDCRInstructionMedicationSheetNew;

class PickedMedicine : public ItemPicker {
 public:
  bool InitConnection(const QString&) override { return true; }
  QString ShowList(const QString& typed, bool, const QString& inventory) override {
    asked << typed + QStringLiteral("|") + inventory;
    return pick;
  }
  QString pick;
  QStringList asked;
};

class MedicationKeys : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    gStationID = QStringLiteral("TAV");
  }
  // The sheet on an admission without saved medicines, its grid filled
  // with the rows given (cells 1 to 8 separated by "|").
  static void withGrid(const char* site, const QStringList& rows, const std::function<void(NewSheet&)>& script) {
    gClientName = QLatin1String(site);
    gOpenDischargeSheetForPatient = true;
    NewSheet& w = ui::Forms::get<NewSheet>();
    w.setSetIDNo(QStringLiteral("2612002"));
    ui::Modal::onNext("frmDCRInstructionMedicationSheetNew", [&](QWidget&) {
      w.SSTab2->setCurrentIndex(1);
      ui::FlexGrid& grid = *w.grdDrugs;
      if (!rows.isEmpty()) grid.setRows(int(rows.size()) + 1);
      for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split(QLatin1Char('|'));
        for (int c = 0; c < cells.size() && c + 1 < grid.Cols(); ++c) grid.setTextMatrix(r + 1, c + 1, cells[c]);
      }
      script(w);
      w.Unload();
    });
    w.showModal();
  }
  static void at(NewSheet& w, int row, int col) {
    w.grdDrugs->setCurrentCell(row, col);
    w.medications->EnterCell();
  }
};

TEST_F(MedicationKeys, EnterUpAndDownByTheSitesRules) {
  constexpr auto kRIQ = codes::site::kRIQ;
  constexpr auto kKEV = codes::site::kKEV;
  struct Case {
    const char* name;
    const char* site;
    QStringList rows;
    int row, col;
    const char* typed;  // nullptr: the cell's own text stays in the box
    Qt::Key key;
    int toRow, toCol;
    int rowsAfter;          // grid rows, the heading's included
    const char* cellAfter;  // the cell started from
  };
  const Case cases[] = {
      {"next column", kRIQ, {"D|1 mL|||||"}, 1, 2, "2 mL", Qt::Key_Return, 1, 3, 2, "2 mL"},
      {"complete last row appends", kRIQ, {"D|1|Q|7d|||"}, 1, 7, "8", Qt::Key_Return, 2, 1, 3, "8"},
      {"incomplete last row stays", kRIQ, {"D|1|Q||||"}, 1, 7, nullptr, Qt::Key_Return, 1, 1, 2, ""},
      {"earlier row, incomplete last", kRIQ, {"D|1|Q|7d|8||", "E||||||"}, 1, 7, nullptr, Qt::Key_Return, 2, 1, 3, ""},
      {"blanks count as filled", kRIQ, {"D|1|Q|7d|||"}, 1, 5, " ", Qt::Key_Return, 1, 6, 2, " "},
      {"KEV drugs to frequency", kKEV, {"D||||||| "}, 1, 1, nullptr, Qt::Key_Return, 1, 3, 2, "D"},
      {"KEV frequency to remarks", kKEV, {"D||Q|||||"}, 1, 3, nullptr, Qt::Key_Return, 1, 8, 2, "Q"},
      {"KEV complete row appends", kKEV, {"D||Q|||||"}, 1, 8, "after meals", Qt::Key_Return, 2, 1, 3, "after meals"},
      {"KEV incomplete row stays", kKEV, {"D||||||| "}, 1, 8, nullptr, Qt::Key_Return, 1, 1, 2, " "},
      {"up from the first row", kRIQ, {"D|1|Q|7d|8||"}, 1, 2, nullptr, Qt::Key_Up, 1, 2, 2, "1"},
      {"up onto an empty drug", kRIQ, {"||||||", "D|1|Q||||"}, 2, 2, nullptr, Qt::Key_Up, 2, 2, 3, "1"},
      {"up in the drugs column", kRIQ, {"||||||", "D|1|Q||||"}, 2, 1, nullptr, Qt::Key_Up, 1, 1, 3, "D"},
      {"down onto an empty frequency", kRIQ, {"D|1|Q|7d|8||", "E|2|||||"}, 1, 4, nullptr, Qt::Key_Down, 1, 4, 3, "7d"},
      {"down up to the frequency", kRIQ, {"D|1|Q|7d|8||", "E|2|||||"}, 1, 3, nullptr, Qt::Key_Down, 2, 3, 3, "Q"},
      {"down from the last row", kRIQ, {"D|1|Q|7d|8||"}, 1, 1, nullptr, Qt::Key_Down, 1, 1, 2, "D"},
      {"a move drops unconfirmed text", kRIQ, {"D|1|Q|7d|8||", "E|2|R||||"}, 1, 2, "99", Qt::Key_Down, 2, 2, 3, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    withGrid(c.site, c.rows, [&](NewSheet& w) {
      at(w, c.row, c.col);
      ASSERT_TRUE(w.txtEntry->isVisible());
      EXPECT_EQ(w.cmdFind->isVisible(), c.col == 1);
      if (c.typed) {
        w.txtEntry->selectAll();
        QTest::keyClicks(w.txtEntry, QString::fromUtf8(c.typed));
      }
      QTest::keyClick(w.txtEntry, c.key);
      EXPECT_EQ(w.grdDrugs->Row(), c.toRow);
      EXPECT_EQ(w.grdDrugs->Col(), c.toCol);
      EXPECT_EQ(w.grdDrugs->Rows(), c.rowsAfter);
      EXPECT_EQ(w.grdDrugs->TextMatrix(c.row, c.col), QString::fromUtf8(c.cellAfter));
      EXPECT_EQ(w.txtEntry->text(), w.grdDrugs->TextMatrix(w.grdDrugs->Row(), w.grdDrugs->Col()));
      if (c.rowsAfter > int(c.rows.size()) + 1) {
        EXPECT_EQ(w.grdDrugs->TextMatrix(c.rowsAfter - 1, 0), QString::number(c.rowsAfter - 1)) << "numbered";
      }
    });
  }
}

// Esc in the cell's box takes back what was typed and keeps the sheet with
// every other row; Esc again, the box as the cell holds it, closes it.
TEST_F(MedicationKeys, EscTakesBackTheTypingBeforeItClosesTheSheet) {
  withGrid(codes::site::kRIQ, {"D|1 mL|Q|7d|8||", "E|2 mL|||||"}, [&](NewSheet& w) {
    at(w, 1, 2);
    w.txtEntry->selectAll();
    QTest::keyClicks(w.txtEntry, "5 mL");
    QTest::keyClick(w.txtEntry, Qt::Key_Escape);
    ASSERT_TRUE(w.isVisible()) << "the sheet closed with its medicines unsaved";
    EXPECT_TRUE(w.txtEntry->isVisible());
    EXPECT_EQ(w.txtEntry->text(), "1 mL");
    EXPECT_EQ(w.grdDrugs->TextMatrix(1, 2), "1 mL");
    EXPECT_EQ(w.grdDrugs->TextMatrix(2, 1), "E");
    QTest::keyClick(w.txtEntry, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
  });
}

// At KEV the grid shows drugs, frequency and remarks only; elsewhere the
// remarks stay hidden and unsaved.
TEST_F(MedicationKeys, TheSitesLayouts) {
  for (const char* site : {codes::site::kRIQ, codes::site::kKEV}) {
    SCOPED_TRACE(site);
    const bool kev = QLatin1String(site) == QLatin1String(codes::site::kKEV);
    withGrid(site, {}, [&](NewSheet& w) {
      ASSERT_EQ(w.grdDrugs->Cols(), kev ? 9 : 8);
      for (int col : {2, 4, 5, 6, 7}) EXPECT_EQ(w.grdDrugs->ColWidth(col) == 0, kev) << col;
      EXPECT_GT(w.grdDrugs->ColWidth(1), w.grdDrugs->ColWidth(3)) << "the drug's column is the widest";
      if (kev) {
        EXPECT_NEAR(w.grdDrugs->ColWidth(8), 4000, 15) << "to the pixel";
      }
    });
  }
}

// The lookup writes the inventory's name and description into the drug's
// cell; a medicine it does not find leaves the row as it is.
TEST_F(MedicationKeys, TheLookupFillsTheDrugsCell) {
  gDrug = std::make_unique<clsDrug>();
  gDrug->Connection = &conn();
  auto picker = std::make_unique<PickedMedicine>();
  PickedMedicine& list = *picker;
  gDrugList = std::move(picker);
  for (const char* pick : {"M0001", ""}) {
    SCOPED_TRACE(pick);
    list.pick = QString::fromLatin1(pick);
    ui::MessageBox::clearShown();
    withGrid(codes::site::kRIQ, {"|||||||"}, [&](NewSheet& w) {
      at(w, 1, 1);
      QTest::keyClicks(w.txtEntry, "VIT");
      QTest::mouseClick(w.cmdFind, Qt::LeftButton);
      if (list.pick.isEmpty()) {
        EXPECT_EQ(ui::MessageBox::last().title, "Notifcation");
        EXPECT_TRUE(ui::MessageBox::last().text.startsWith("Medicine not found in the inventory."));
        EXPECT_EQ(w.grdDrugs->TextMatrix(1, 1), "");
      } else {
        EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
        EXPECT_EQ(w.grdDrugs->TextMatrix(1, 1), "VITAMIN K 1MG/0.5ML AMPULE IM/IV");
      }
    });
  }
  EXPECT_EQ(list.asked.first(), "VIT|20");
  gDrugList.reset();
  gDrug.reset();
}

}  // namespace
