#pragma once

#include <QList>
#include <QString>
#include <map>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

// The record of each listing, filled by a pick and kept until the next pick
// from the same listing.
struct clsDoctorRecord {
  QString ResultCode;  // the doctor code
  QString Lastname;
  QString FirstName;
  QString MiddleName;
};

// A catalog row's prices, one per room-class letter (a price not on
// record reads 0).
struct clsRates {
  double RateA = 0, RateB = 0, RateC = 0, RateD = 0, RateE = 0, RateF = 0, RateG = 0, RateH = 0;
  // The price of the letter "A" to "H", exactly; nothing for any other text.
  std::optional<double> Rate(const QString& letter) const;
};

// An other revenue of a section (the operating room's operations, ...).
struct clsOtherRevenueRecord : clsRates {
  QString ResultCode;    // the revenue code
  QString OtherRevenue;  // its name
  QString FixRate;       // "N": its unit price may be typed on an assessment
};

// An exam of a department's catalog (X-ray, laboratory, ...).
struct clsExamRecord : clsRates {
  QString ResultCode;    // the exam code
  QString Description;   // the exam's name
  QString LabSectionID;  // the laboratory's section; empty for the other departments
  QString FixRate;       // "N": its unit price may be typed on an assessment
};

struct clsStationRecord {
  QString ResultCode;  // the station code
  QString Station;     // its name
};

struct clsDosageRecord {
  QString ResultCode;    // the dosage code
  QString Dosage;        // how it reads
  double Frequency = 0;  // the number of doses it stands for
};

struct clsCompanyRecord {
  QString AccountNumber;
  QString CompanyName;
};

struct clsDietRecord {
  QString ResultCode;  // the diet code
  QString Diet;        // the diet's name
  QString Remarks;     // the diet's standing instructions
};

// The code picker held in gCodeSearch from start-up to exit: a window that
// lists one master file (doctors, companies, ...) narrowed by a search text
// and lets the nurse pick one record.
//
//   if (gCodeSearch->SearchListing(typed, clsCodeSearch::kDoctors))
//     use(gCodeSearch->DoctorRecord().ResultCode);
//
// A listing is one row of a table (see clsCodeSearch.cpp): its number, the
// caption of the picker, the statement and the columns shown, and how a
// picked row fills the listing's record. A new listing is a new row there
// and, when it has one, a new record here.
class clsCodeSearch {
 public:
  // The listing numbers the hospital's programs pass.
  enum Kind {
    kDoctors = 1,
    kCompanies = 3,
    kDiets = 6,
    kStations = 10,
    kCTExams = 14,
    kDosages = 16,
    kHSExams = 17,
    kLabExams = 18,
    kNuclearExams = 20,
    kOtherRevenues = 21,
    kPTExams = 23,
    kRTSExams = 25,
    kUltrasoundExams = 27,
    kXrayExams = 29,
  };

  // Handed over at start-up.
  QString MTS_Server;
  // On: a search text that is exactly one record's code takes that record
  // at once, without the picker. Off: the picker always opens.
  bool SearchMode = false;
  db::Connection* Connection = nullptr;  // the shared connection, not owned
  QString CompanyName;                   // the hospital's name
  // The section whose other revenues kOtherRevenues lists ("OR").
  QString OtherSectionID;
  // Forgets every record picked so far.
  void Initialize_Classes();

  // Lists the records of a kind that match the search text (code or name
  // starting with it; every record for an empty text) and lets the nurse
  // pick one. True when a record was taken; the kind's record then holds
  // it. False, with the record unchanged, when nothing matches or the
  // picker is closed without a pick. Database errors and an unknown kind
  // reach the caller.
  bool SearchListing(const QString& searchText, int kind);
  // Whether the last SearchListing found no record for its text (the
  // picker then never opened), as against a picker closed without a pick.
  bool FoundNothing() const { return foundNothing_; }

  const clsDoctorRecord& DoctorRecord() const { return doctor_; }
  const clsCompanyRecord& CompanyRecord() const { return company_; }
  const clsDietRecord& DietRecord() const { return diet_; }
  const clsStationRecord& StationRecord() const { return station_; }
  const clsDosageRecord& DosageRecord() const { return dosage_; }
  const clsOtherRevenueRecord& OtherRevenueRecord() const { return otherRevenue_; }
  // The record of an exam listing (kCTExams ... kXrayExams); empty before
  // its first pick.
  const clsExamRecord& ExamRecord(int kind) const;
  const clsExamRecord& XrayExamRecord() const { return ExamRecord(kXrayExams); }
  const clsExamRecord& LabExamRecord() const { return ExamRecord(kLabExams); }
  const clsExamRecord& UltrasoundRecord() const { return ExamRecord(kUltrasoundExams); }
  const clsExamRecord& HSExamRecord() const { return ExamRecord(kHSExams); }
  const clsExamRecord& PTExamRecord() const { return ExamRecord(kPTExams); }
  const clsExamRecord& RTSExamRecord() const { return ExamRecord(kRTSExams); }
  const clsExamRecord& NuclearExamRecord() const { return ExamRecord(kNuclearExams); }
  const clsExamRecord& CTExamRecord() const { return ExamRecord(kCTExams); }

  struct Column {
    QString field;
    QString header;
    int widthTwips;
  };
  struct Listing {
    int kind;
    QString caption;
    // Fields Code (the record's code) and those of the columns; ?1 stands
    // for the search text, always bound, and ?2 for OtherSectionID in a
    // listing by section.
    QString statement;
    QList<Column> columns;
    void (*take)(clsCodeSearch& self, const db::Recordset& rs, int row);
    bool bySection = false;
  };
  // The listing of a kind, or nullptr when there is none.
  static const Listing* listing(int kind);

 private:
  db::Connection& connection() const;
  db::Recordset Run(const Listing& listing, const QString& searchText) const;

  static void TakeDoctor(clsCodeSearch& self, const db::Recordset& rs, int row);
  static void TakeCompany(clsCodeSearch& self, const db::Recordset& rs, int row);
  static void TakeDiet(clsCodeSearch& self, const db::Recordset& rs, int row);
  static void TakeStation(clsCodeSearch& self, const db::Recordset& rs, int row);
  static void TakeDosage(clsCodeSearch& self, const db::Recordset& rs, int row);
  static void TakeOtherRevenue(clsCodeSearch& self, const db::Recordset& rs, int row);
  template <int Kind>
  static void TakeExam(clsCodeSearch& self, const db::Recordset& rs, int row);
  static Listing ExamListing(int kind, const char* caption, const char* table, const char* key, bool laboratory);

  clsDoctorRecord doctor_;
  clsCompanyRecord company_;
  clsDietRecord diet_;
  clsStationRecord station_;
  clsDosageRecord dosage_;
  clsOtherRevenueRecord otherRevenue_;
  std::map<int, clsExamRecord> exams_;
  bool foundNothing_ = false;
};
