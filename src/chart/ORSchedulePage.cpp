#include "chart/ORSchedulePage.h"

#include <QCalendarWidget>
#include <QVBoxLayout>

#include "chart/frmFinal.h"

ORSchedulePage::ORSchedulePage(frmFinal& chart, QWidget* parent) : QWidget(parent), chart_(chart) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(chart_.MonthView1, 0, Qt::AlignLeft | Qt::AlignTop);
  layout->addStretch();
}

void ORSchedulePage::Load_ORRooms() {}

void ORSchedulePage::Show_ORScheduleDay() {}
