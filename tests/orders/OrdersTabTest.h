#pragma once

#include <QPushButton>
#include <memory>
#include <utility>
#include <vector>

#include "chart/ChartTest.h"
#include "orders/Catalogs.h"
#include "orders/OrderHooks.h"
#include "support/UiTest.h"
#include "ui/CheckList.h"

// The chart with its orders tab as the program builds it, on the first
// baby in the house. Stand-in exam picker lists can be handed over as the
// picker windows will hand over theirs.
class OrdersTab : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    installOrderHooks();
  }
  void TearDown() override {
    // The registrations there before come back (the program's pickers,
    // when a test registered them), latest stand-in first.
    for (auto it = pickers_.rbegin(); it != pickers_.rend(); ++it) setExamPickerList(it->first, it->second);
    Chart::TearDown();
    standIns_.clear();
  }

  frmFinal& openChart() { return open("26-0001", "2612001"); }

  // A door of the chart's action bar, cmdNextPatient(index).
  static QPushButton* door(frmFinal& chart, int index) {
    return child<QPushButton>(chart, QStringLiteral("cmdNextPatient_%1").arg(index).toLatin1().constData());
  }

  // A list registered under a picker's list name, as its hidden window's.
  ui::CheckList& standInPickerList(const char* name) {
    standIns_.push_back(std::make_unique<ui::CheckList>());
    ui::CheckList* list = standIns_.back().get();
    list->setObjectName(QLatin1String(name));
    pickers_.emplace_back(QLatin1String(name), RegisteredExamPickerList(QLatin1String(name)));
    setExamPickerList(QLatin1String(name), [list] { return list; });
    return *list;
  }

  // No list under a picker's name, whatever an earlier test of the same
  // program registered (the program's own pickers, say).
  void withoutPickerList(const char* name) {
    pickers_.emplace_back(QLatin1String(name), RegisteredExamPickerList(QLatin1String(name)));
    setExamPickerList(QLatin1String(name), nullptr);
  }

  static QStringList entries(const ui::CheckList& list) {
    QStringList all;
    for (int i = 0; i < list.ListCount(); ++i) all << list.List(i);
    return all;
  }
  static QList<int> ticks(const ui::CheckList& list) {
    QList<int> at;
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.Selected(i)) at << i;
    return at;
  }

 private:
  std::vector<std::unique_ptr<ui::CheckList>> standIns_;
  std::vector<std::pair<QString, ExamPickerList>> pickers_;  // each stand-in's name and what it replaced
};
