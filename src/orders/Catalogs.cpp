#include "orders/Catalogs.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

#include "chart/frmFinal.h"
#include "orders/OrdersPage.h"
#include "orders/QuietStep.h"
#include "orders/modOrderQueries.h"
#include "ui/CheckList.h"

namespace {

constexpr int kDescriptionWidth = 45;
constexpr int kDepartmentAt = 50;  // 0-based: the department code starts at character 51
constexpr int kCodeWidth = 4;
constexpr int kSectionWidth = 3;
constexpr int kDepartmentNameGap = 100;

const QLatin1Char kBlank(' ');

// Blanks off both ends; tabs and other white space stay, as the layout
// counts blanks only.
QString stripBlanks(const QString& text) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && text.at(begin) == kBlank) ++begin;
  while (end > begin && text.at(end - 1) == kBlank) --end;
  return text.mid(begin, end - begin);
}

QChar upper(QChar c) {
  return c.toUpper();
}
QChar lower(QChar c) {
  return c.toLower();
}
// ASCII, as withText hands it over: no table to look up.
QChar upper(QLatin1Char c) {
  const char a = c.toLatin1();
  return QLatin1Char(a >= 'a' && a <= 'z' ? char(a - 'a' + 'A') : a);
}
QChar lower(QLatin1Char c) {
  const char a = c.toLatin1();
  return QLatin1Char(a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a);
}

// One entry, written in place: characters 1-50 the description cut to 45
// characters, its first letter capital and the rest small, stripped and
// padded with blanks; then `middle` (the department code and the blank or
// the laboratory's section); then the exam code as stored, right-aligned
// in four characters (a longer one whole). A description that begins with
// a blank keeps its first letter small, as the capital went to the blank.
// (Case changes no blank, so the blanks are stripped first; each character
// is mapped alone, so the layout holds.)
template <class Description, class Code>
QString entry(const Description& d, QStringView middle, const Code& code) {
  const qsizetype codeFill = qMax<qsizetype>(0, kCodeWidth - code.size());
  QString text(kDepartmentAt + middle.size() + codeFill + code.size(), Qt::Uninitialized);
  QChar* const start = text.data();
  QChar* out = start;
  qsizetype begin = 0, end = qMin<qsizetype>(d.size(), kDescriptionWidth);
  while (begin < end && QChar(d[begin]) == kBlank) ++begin;
  while (end > begin && QChar(d[end - 1]) == kBlank) --end;
  for (qsizetype i = begin; i < end; ++i) *out++ = i == 0 ? upper(d[i]) : lower(d[i]);
  while (out < start + kDepartmentAt) *out++ = kBlank;
  for (const QChar c : middle) *out++ = c;
  for (qsizetype i = 0; i < codeFill; ++i) *out++ = kBlank;
  for (qsizetype i = 0; i < code.size(); ++i) *out++ = QChar(code[i]);
  return text;
}

// "LB" and the section stripped and padded to three characters; a section
// of three or more characters as stored.
QString laboratoryMiddle(const QString& section) {
  const QString stripped = stripBlanks(section);
  return QStringLiteral("LB") +
         (stripped.size() < kSectionWidth ? stripped + QString(kSectionWidth - stripped.size(), kBlank) : section);
}

// A catalog's text as stored: read in place when it is plain ASCII (the
// catalogs' usual text), so that thousands of rows make no string each.
template <class F>
void withText(const db::Value& v, F&& use) {
  if (v.type() == db::Value::Type::Text) {
    const std::string& raw = v.rawText();
    if (std::all_of(raw.begin(), raw.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
      return use(QLatin1StringView(raw.data(), qsizetype(raw.size())));
  }
  use(v.toString());
}

QString cut(const QString& entry, qsizetype from, qsizetype width) {
  return stripBlanks(entry.mid(from, width));
}

// One exam catalog: the list it fills, the department whose catalog it is
// (the code of its entries) and whether the chart shows only its common
// exams.
struct ExamSource {
  const char* list;
  const char* department;
  bool commonOnly;
};

const ExamSource kLaboratory = {"lstListLaboratory", "LB", true};
const ExamSource kChartSources[] = {{"lstListXray", "XR", true}, {"lstListUltra", "US", true}};
const ExamSource kPickerSources[] = {
    {"lstListPT", "PT", false},    {"lstListCT", "CT", false}, {"lstListRTS", "PA", false},
    {"lstListAudio", "AU", false}, {"lstListHS", "HS", false}, {"lstListNuclear", "NU", false},
    {"lstListNeuro", "NE", false},
};
bool isPickerList(const QString& name) {
  for (const ExamSource& s : kPickerSources)
    if (name == QLatin1String(s.list)) return true;
  return false;
}

QHash<QString, ExamPickerList>& pickerLists() {
  static QHash<QString, ExamPickerList> lists;
  return lists;
}

// Exact text: "A" and "Y" in capitals; a NULL never matches. Read as
// stored, without making a string of every row's flags.
bool is(const db::Value& v, const char* text) {
  if (v.type() == db::Value::Type::Text) return v.rawText() == text;
  return !v.isNull() && v.toString() == QLatin1String(text);
}

// The entry of one row, as CatalogEntry and LabCatalogEntry make it.
QString entryOfRow(const db::Value& description, QStringView middle, const db::Value& code) {
  QString made;
  withText(description, [&](const auto& d) { withText(code, [&](const auto& c) { made = entry(d, middle, c); }); });
  return made;
}

// The rows of one exam source that the list shows, as entries. The whole
// source is read before anything is added, so a source that fails leaves
// its list empty.
QStringList readExamSource(const ExamSource& s, bool laboratory) {
  const db::Recordset rs = GetExamCatalog(QLatin1String(s.department));
  const int status = rs.fieldIndex(QLatin1String("Status"));
  const int description = rs.fieldIndex(QLatin1String("Description"));
  const int code = rs.fieldIndex(QLatin1String("Code"));
  const int common = s.commonOnly ? rs.fieldIndex(QLatin1String("Common")) : -1;
  const int section = laboratory ? rs.fieldIndex(QLatin1String("sectioncode")) : -1;
  const QString middle = QLatin1String(s.department) + kBlank;
  QStringList entries;
  entries.reserve(rs.RecordCount());
  for (int r = 0; r < rs.RecordCount(); ++r) {
    if (!is(rs.at(r, status), "A")) continue;
    if (s.commonOnly && !is(rs.at(r, common), "Y")) continue;
    entries.append(entryOfRow(rs.at(r, description),
                              laboratory ? laboratoryMiddle(rs.at(r, section).toString()) : middle, rs.at(r, code)));
  }
  return entries;
}

QStringList readOtherDepartments() {
  const db::Recordset rs = GetOtherDepartments();
  QStringList entries;
  entries.reserve(rs.RecordCount());
  for (const db::Row row : rs) entries.append(DepartmentEntry(row["ItemName"].toString(), row["RevenueID"].toString()));
  return entries;
}

// The list takes the entries its source gives, unticked; a source that
// cannot be run or read leaves it empty.
template <class Read>
void load(ui::CheckList* list, Read&& read) {
  if (list && !runQuietly([&] { list->SetItems(read()); })) list->Clear();
}

void loadExamSource(ui::CheckList* list, const ExamSource& s, bool laboratory = false) {
  load(list, [&] { return readExamSource(s, laboratory); });
}

}  // namespace

QString CatalogEntry(const QString& description, const QString& department, const QString& code) {
  return entry(description, department + kBlank, code);
}

QString LabCatalogEntry(const QString& description, const QString& section, const QString& code) {
  return entry(description, laboratoryMiddle(section), code);
}

QString DepartmentEntry(const QString& itemName, const QString& revenueId) {
  return stripBlanks(itemName) + QString(kDepartmentNameGap, kBlank) + stripBlanks(revenueId);
}

QString EntryDescription(const QString& entry) {
  return cut(entry, 0, kDescriptionWidth);
}

QString EntryDepartment(const QString& entry) {
  return cut(entry, kDepartmentAt, 2);
}

QString EntrySection(const QString& entry) {
  return cut(entry, kDepartmentAt + 2, kSectionWidth);
}

QString EntryCode(const QString& entry) {
  return cut(entry, kDepartmentAt + 3, kCodeWidth);
}

QString LabEntryCode(const QString& entry) {
  return cut(entry, kDepartmentAt + 5, kCodeWidth);
}

QString EntryLastFour(const QString& entry) {
  return stripBlanks(entry.right(kCodeWidth));
}

QString DepartmentEntryCode(const QString& entry) {
  return entry.right(2);
}

void setExamPickerList(const QString& listName, ExamPickerList loadHidden) {
  if (loadHidden)
    pickerLists().insert(listName, std::move(loadHidden));
  else
    pickerLists().remove(listName);
}

ExamPickerList RegisteredExamPickerList(const QString& listName) {
  return pickerLists().value(listName);
}

ui::CheckList* ExamPickerListByName(const QString& listName) {
  const auto found = pickerLists().constFind(listName);
  return found == pickerLists().cend() ? nullptr : (*found)();
}

ui::CheckList* CatalogList(frmFinal& chart, const QString& listName) {
  OrdersPage& page = OrdersPage::of(chart);
  if (listName == QLatin1String("lstListUltra")) return page.lstListUltra;
  if (listName == QLatin1String("lstListXray")) return page.lstListXray;
  if (listName == QLatin1String("lstListLaboratory")) return page.lstListLaboratory;
  return isPickerList(listName) ? ExamPickerListByName(listName) : nullptr;
}

void LoadCatalogs(frmFinal& chart) {
  OrdersPage& page = OrdersPage::of(chart);
  loadExamSource(page.lstListLaboratory, kLaboratory, true);
  loadExamSource(page.lstListXray, kChartSources[0]);
  loadExamSource(page.lstListUltra, kChartSources[1]);
  load(page.lstListOthers, readOtherDepartments);
  for (const ExamSource& s : kPickerSources) {
    ui::CheckList* list = nullptr;
    // A picker whose window cannot be loaded is skipped like a source that cannot be read.
    if (!runQuietly([&] { list = ExamPickerListByName(QLatin1String(s.list)); }) || !list) continue;
    loadExamSource(list, s);
  }
}
