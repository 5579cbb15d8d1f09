#pragma once

#include <QString>

namespace ui {
class CheckList;
class FlexGrid;
}  // namespace ui

// Laboratory profiles while orders are entered. A profile is a laboratory
// exam that stands for member exams; a profile list (a grid: ExamID,
// ExamName, ProfileID, ProfileName in columns 1 to 4) holds the members of
// every profile ordered so far, so that a profile and one of its own
// members are never both in the orders. The target grid is the grid of the
// orders with its code column: 2 in the chart's orders grid, 1 in the
// request entry's. An empty grid is one data row whose column 1 is empty.
//
// In an order entry: LoadLabProfiles for the new exam; when it answers
// True, CheckExamInProfile and, on True, UpdateProfileRows; when it answers
// False, CheckProfileHasExam, whose True refuses the exam. A withdrawn or
// removed order: ClearOrderRow with its code.

// True when the exam is a profile, after its members have been added to
// the list (into row 1 while the list is empty, else appended). A database
// error reaches the caller.
bool LoadLabProfiles(const QString& examCode, ui::FlexGrid& profileList);

// True, after a message naming the first one found, when an exam of the
// target grid is a listed member.
bool CheckExamInProfile(ui::FlexGrid& profileList, ui::FlexGrid& target, int codeColumn);

// Takes every exam that is a listed member out of the target grid; its
// only data row is blanked instead. In the chart's orders grid (code
// column 2) a row that came from the laboratory catalog (its INDEX set)
// also has its catalog entry unticked in laboratoryList, when given.
void UpdateProfileRows(ui::FlexGrid& profileList, ui::FlexGrid& target, int codeColumn, ui::CheckList* laboratoryList);

// True, after a message, when the exam is a member of a listed profile.
bool CheckProfileHasExam(const QString& examCode, ui::FlexGrid& profileList);

// Takes out of the list every member that the profile with this code
// brought; the list's only data row is blanked instead (left alone while
// the list is empty).
void ClearOrderRow(const QString& examCode, ui::FlexGrid& profileList);
