#pragma once

#include <QString>
#include <functional>

class frmFinal;

namespace ui {
class CheckList;
}

// The exam catalogs of the orders tab: the texts of their list entries,
// the cutters that read an order's fields back out of an entry, and the
// loading of the eleven catalog lists.
//
// A catalog entry is a fixed-position text (positions from 1): the
// description at 1-45 (first letter capital, the rest small, padded with
// blanks), blanks to 50, the department code at 51-52; then, for every
// catalog but the laboratory, one blank and the exam code right-aligned in
// 54-57; for the laboratory, the section code padded to three characters
// at 53-55 and the exam code right-aligned in 56-59. A code of four or
// more characters is written whole, so the entry's last four characters
// are the code's last four as well. The nurse reads the description; the
// ticks and the exam pickers cut the order's fields from the positions.

// The entry of an exam of any catalog but the laboratory. A missing
// description counts as an empty one.
QString CatalogEntry(const QString& description, const QString& department, const QString& code);
// The entry of a laboratory exam ("LB" and its section code).
QString LabCatalogEntry(const QString& description, const QString& section, const QString& code);
// The entry of the other departments' list: the department's name, 100
// blanks, its two-letter code. The name shows; the code lies out of view.
QString DepartmentEntry(const QString& itemName, const QString& revenueId);

// What the readers cut from an entry, each trimmed.
QString EntryDescription(const QString& entry);  // 1-45
QString EntryDepartment(const QString& entry);   // 51-52
QString EntrySection(const QString& entry);      // 53-55, laboratory
QString EntryCode(const QString& entry);         // 54-57, every catalog but the laboratory
QString LabEntryCode(const QString& entry);      // 56-59, laboratory
QString EntryLastFour(const QString& entry);     // the last four characters
// The department code of an entry of the other departments' list: its last
// two characters.
QString DepartmentEntryCode(const QString& entry);

// Empties the eleven catalog lists and fills each anew from its source, in
// their order: the laboratory, X-ray and ultrasound catalogs (active,
// common exams), the other departments, then the exam pickers' catalogs
// (every active exam; a picker that registered no list is skipped). Every
// tick goes. Each source is read whole and filtered here; a source that
// cannot be read leaves its list empty and the next one loads, and
// nothing is shown to the nurse (the failure is logged).
void LoadCatalogs(frmFinal& chart);

// The exam pickers' lists belong to windows of the request windows, which
// come later in the order of building; each picker hands its list over
// here by name ("lstListPT", "lstListCT", "lstListRTS", "lstListAudio",
// "lstListHS", "lstListNuclear", "lstListNeuro"). `loadHidden` loads the
// picker window without showing it and answers its list; an empty
// function takes the list's registration out again. A list that nobody
// registered is skipped by the loading and by the removal of an order.
using ExamPickerList = std::function<ui::CheckList*()>;
void setExamPickerList(const QString& listName, ExamPickerList loadHidden);
// The registration of that name as it stands (empty: none), for whoever
// puts another in its place for a while and gives it back.
ExamPickerList RegisteredExamPickerList(const QString& listName);
// The registered picker list of that name, its window loaded; null when
// none is registered.
ui::CheckList* ExamPickerListByName(const QString& listName);

// The catalog list an order row's LIST names: the chart's laboratory,
// X-ray or ultrasound list, or an exam picker's; null for any other name
// (the rows of the request entry have none).
ui::CheckList* CatalogList(frmFinal& chart, const QString& listName);
