/*
 * Fills a hospital database with a made-up ward: 200 babies in the nursery now, their newest
 * mothers and a few other in-house patients, and a past of discharged admissions spread over five
 * years. Names, numbers and times are fixed functions of an index and of the connection's clock,
 * so wardFacts can recompute particular patients' keys without querying. WardBuilder queues each
 * table's rows in a Rows buffer that sends multi-row INSERTs. addWardHistory calls rooms,
 * babiesNow, othersNow and past, then finish, which sends the partly filled batches, all inside
 * one transaction.
 */
#include "support/WardHistory.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

namespace {

// Also the base of the other in-house numbers: the mothers take admission indexes 200..223 and the
// other patients 224..235.
constexpr int kBabiesNow = 200;
constexpr int kMothersNow = 24;  // the mothers of the newest babies, in obstetrics
constexpr int kOthersNow = 12;   // the medical and paediatric wards
constexpr int kNurseryRooms = 40;
// 15 heads × 10 middles × 2 endings, so each index 0..299 in poolLastName gives a different
// two-letter-syllable combination and so a different name.
constexpr int kLastNames = 300;
// Seconds, to match QDateTime::addSecs and secsTo.
constexpr qint64 kDay = 86400;
constexpr qint64 kHour = 3600;

// ---- names ---------------------------------------------------------------

const char* const kHeads[] = {"BA", "CA", "DA", "GA", "LA", "MA", "NA", "PA", "SA", "TA", "VI", "TO", "SU", "RE", "LI"};
const char* const kMiddles[] = {"BA", "LA", "NA", "GU", "RI", "SO", "TI", "YA", "MO", "CO"};
const char* const kEndings[] = {"NO", "TOS"};

// Forty names, matching every % 40 used to pick a woman's first name.
const char* const kWomen[] = {
    "MARIA",   "ANA",    "ROSARIO",  "LIZA",    "CRISTINA", "JOY",     "ELAINE", "LEA",      "GRACE",    "ANDREA",
    "CARMELA", "TERESA", "JOCELYN",  "MARICEL", "ROWENA",   "CHERRY",  "MYLENE", "ARLENE",   "JENNIFER", "KATHERINE",
    "MARIBEL", "NORMA",  "LOURDES",  "ESTELA",  "DIANA",    "REGINA",  "SHEILA", "ANGELICA", "PATRICIA", "RHEA",
    "IRENE",   "JANINE", "KRISTINE", "MELODY",  "NIKKA",    "PAULINE", "RACHEL", "SOPHIA",   "TRISHA",   "VANESSA"};
// Twenty names, matching every % 20 used to pick a man's first name.
const char* const kMen[] = {"JOSE",   "PEDRO",  "RAMON", "RICO",   "BENJIE", "VICTOR",   "JUNIOR",
                            "MIGUEL", "PAOLO",  "CARLO", "DANILO", "EDGAR",  "FERNANDO", "GILBERT",
                            "HENRY",  "ISIDRO", "JOEL",  "LEO",    "MARVIN", "NOEL"};

// One of 300 last names put together from syllables.
QString poolLastName(int i) {
  // Wrapping first keeps i / 150 at 0 or 1, one of the two endings. For example, i = 187 gives
  // head 187 % 15 = 7 (PA), middle (187 / 15) % 10 = 2 (NA) and ending 1 (TOS), which makes
  // PANATOS.
  i %= kLastNames;
  return QLatin1String(kHeads[i % 15]) + QLatin1String(kMiddles[(i / 15) % 10]) + QLatin1String(kEndings[i / 150]);
}

// Baby g of the nursery (0..199: the babies in the house now). Every 50th
// has a double last name nobody else has; the others share theirs with a
// few dozen babies of the past, never with one born the same day.
struct Baby {
  QString lastName, firstName, middleName, sex, motherFirstName, motherName, fatherName;
};

Baby babyOf(int g) {
  Baby b;
  // For g = 67 (kUniqueBaby), k = 1. The first part is poolLastName(1) = CABANO and the second is
  // poolLastName((0 + 7 + 1) % 300) = SABANO, giving CABANO-SABANO.
  if (g % 50 == 17) {
    const int k = g / 50;
    b.lastName = poolLastName(k % kLastNames) + QLatin1Char('-') +
                 poolLastName((k / kLastNames + 7 * (k % kLastNames) + 1) % kLastNames);
  } else {
    // 37 and 300 share no factor, so g * 37 % 300 runs through all 300 names once for every 300
    // consecutive g. Two plain names repeat only when their g differ by a multiple of 300.
    b.lastName = poolLastName(g * 37);
  }
  // Babies alternate by parity: even g are boys, odd g are girls.
  const bool boy = g % 2 == 0;
  b.firstName = boy ? QStringLiteral("BABY BOY") : QStringLiteral("BABY GIRL");
  b.sex = boy ? QStringLiteral("M") : QStringLiteral("F");
  b.middleName = poolLastName(g * 11 + 7);  // the mother's maiden name
  // (g / 3) % 40 gives three consecutive babies the same mother's first name.
  b.motherFirstName = QLatin1String(kWomen[(g / 3) % 40]);
  b.motherName = b.lastName + QStringLiteral(", ") + b.motherFirstName + QLatin1Char(' ') + b.middleName;
  b.fatherName = b.lastName + QStringLiteral(", ") + QLatin1String(kMen[(g / 7) % 20]);
  return b;
}

// ---- the ward now ----------------------------------------------------------

// Born over the last 11 days, the newest about two hours ago: some today,
// more yesterday.
QDateTime bornNow(const QDateTime& now, int c) {
  // The product is taken before the division by 200, in 64 bits. One step is 946800 / 200 = 4734
  // s. c = 0 is born exactly 11 days ago, and c = 199 is born 950400 − 942066 = 8334 s (about 2.3
  // h) ago.
  return now.addSecs(-11 * kDay + c * (11 * kDay - kHour) / kBabiesNow);
}

// Numbers of the admissions in the house: this month's, from 201 on (the
// demo's own run below), and the hospital numbers of this year from 0201.
QString idNumNow(const QDateTime& now, int n) {
  // For n = 60 the number is the year and month followed by 261. The mothers (n 200..223) and the
  // others (n 224..235) follow on, up to 436.
  return now.toString(QStringLiteral("yyMM")) + QString::number(201 + n);
}
QString hospNumNow(const QDateTime& now, int n) {
  // Zero-padded to four digits: n = 60 gives the two-digit year, a dash and 0261.
  return now.toString(QStringLiteral("yy-")) + QStringLiteral("%1").arg(201 + n, 4, 10, QLatin1Char('0'));
}

// Half the nursery's rooms are under each of the ward's station codes.
QString nurseryRoom(int i) {
  // Rooms 0..19 are NB-111..NB-130 and rooms 20..39 are NB-211..NB-230. nurseryStation splits on
  // the same halfway mark.
  i %= kNurseryRooms;
  return i < kNurseryRooms / 2 ? QStringLiteral("NB-%1").arg(111 + i) : QStringLiteral("NB-%1").arg(191 + i);
}
QString nurseryStation(int i) {
  return i % kNurseryRooms < kNurseryRooms / 2 ? QStringLiteral("TAV") : QStringLiteral("TAVO");
}

// The baby in the house whose keys the searches use, and the others the
// facts name.
constexpr int kFactBaby = 60;
// 67 % 50 == 17, so babyOf gives this baby a double last name (CABANO-SABANO). 67 % 40 == 27, so
// babiesNow also discharges it this morning.
constexpr int kUniqueBaby = 67;
// 71 % 30 == 11, so babiesNow gives this baby an uncleared discharge notice.
constexpr int kNoticeBaby = 71;
// Mother index 5 belongs to baby 200 − 24 + 5 = 181, and a mother's last name is her baby's.
constexpr int kFactMother = 5;

// The server clock's reading as a wall clock without a time zone: dates
// are reckoned without a trip through the local zone for each of them (a
// stat of the zone file), and stored as the wall clock they show.
QDateTime wallClock(const QDateTime& now) {
  // Only the time zone label changes: the date and time fields are kept, so no hours shift.
  return QDateTime(now.date(), now.time(), Qt::UTC);
}

// ---- inserting -----------------------------------------------------------

// Rows of one table, sent as multi-row INSERTs of bound values.
class Rows {
 public:
  // The width is the number of comma-separated columns. perStatement_ keeps a statement at or
  // below 6000 bound values. For the master table's 13 columns that is 6000 / 13 = 461 rows, or
  // 5993 values.
  Rows(db::Connection& conn, const char* table, const char* columns)
      : conn_(conn), table_(QString::fromLatin1(table)), columns_(QString::fromLatin1(columns)) {
    width_ = static_cast<int>(columns_.count(QLatin1Char(',')) + 1);
    perStatement_ = std::max(1, 6000 / width_);
  }
  // A row whose value count differs from the column count throws before anything is queued. A full
  // batch is sent at once.
  void add(db::Params row) {
    if (static_cast<int>(row.size()) != width_)
      throw std::logic_error("ward history: a row of " + table_.toStdString() + " has the wrong width");
    for (db::Value& v : row) values_.push_back(std::move(v));
    if (++rows_ == perStatement_) flush();
  }
  // Besides add's automatic sends, the caller must call this once at the end, or the last partial
  // batch is never sent. It does nothing when no rows are queued.
  void flush() {
    if (rows_ == 0) return;
    conn_.execute(statement(rows_), values_);
    values_.clear();
    rows_ = 0;
  }

 private:
  // Only the full-size statement is cached, since every batch but the last has that size. With
  // width 3 and rows = 2, the text ends VALUES (?, ?, ?), (?, ?, ?).
  QString statement(int rows) {
    if (rows == perStatement_ && !full_.isEmpty()) return full_;
    const QString one =
        QLatin1Char('(') + QStringList(width_, QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')');
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table_, columns_) +
                        QStringList(rows, one).join(QStringLiteral(", "));
    if (rows == perStatement_) full_ = sql;
    return sql;
  }

  // A reference: the connection must outlive the Rows.
  db::Connection& conn_;
  QString table_, columns_, full_;
  int width_ = 0;
  int perStatement_ = 1;
  int rows_ = 0;
  db::Params values_;
};

struct Exam {
  const char* section;
  const char* name;
  const char* result;
  const char* unit;
  const char* normal;
};
// Exactly five entries, the bound of the k < 5 loops in labsPast and labsNow. Entry 3 is the one
// labsNow can leave unverified, and entry 4 the one it can leave unprinted.
const Exam kExams[] = {{"HE", "HEMOGLOBIN", "165", "g/L", "140 - 220"},
                       {"HE", "HEMATOCRIT", "0.50", "", "0.42 - 0.65"},
                       {"CH", "TOTAL BILIRUBIN", "9.8", "mg/dL", "1.0 - 12.0"},
                       {"CH", "BLOOD GLUCOSE", "3.9", "mmol/L", "2.6 - 7.0"},
                       {"SE", "BLOOD TYPING", "O+", "", ""}};

struct Request {
  const char* revenue;
  const char* item;
  const char* description;
};
// Exactly four entries, the bound of common's request loop. Entry 1 is the one common can mark
// processed, and the LB entries get the batch reference and a charge date.
const Request kRequests[] = {{"LB", "LB010", "COMPLETE BLOOD COUNT"},
                             {"LB", "LB020", "TOTAL BILIRUBIN"},
                             {"XR", "XR001", "CHEST AP"},
                             {"PH", "M0001", "VITAMIN K 1MG/0.5ML AMPULE"}};

// Three entries, one per k in common's log loop. The second (k == 1) is written as CLERK.
const char* const kLogs[] = {
    "OLDDIET:FORMULA MILK OLDREMARKS: NEWDIET:BREASTFEEDING NEWREMARKS:Every 2 to 3 hours",
    "OLDH:48 OLDW:2.9 NEWH:49 NEWW:3.0",
    "UPDATE PRECAUTIONS: Fall risk",
};

// Two entries, one per shift in common's notes loop.
const char* const kNotes[] = {
    "Received from the delivery room, pink and active. Feeding well.",
    "Slept between feedings. Voided and passed meconium.",
};

// One admission as the tables keep it.
struct Stay {
  int n = 0;  // varies the rows
  QString idNum, hospNum, room, station;
  QDateTime admitted, discharged;  // not discharged: still in the house
  enum Kind { Baby, Mother, Other } kind = Baby;
  // An invalid discharged time is the only mark of a patient still in the house.
  bool inHouse() const { return !discharged.isValid(); }
};

class WardBuilder {
 public:
  // now_ is read once, so all rows share one moment. It is declared before the Rows members and so
  // is set before they are built.
  explicit WardBuilder(db::Connection& conn)
      : conn_(conn),
        now_(wallClock(conn.clock().now())),
        master_(conn, "PATIENT_DATA..tbMaster",
                "HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, CivilStatus, Address, ContactNumber, "
                "NationalityID, ReligionID, FatherName, MotherName"),
        patient_(conn, "PATIENT_DATA..tbPatient",
                 "IdNum, HospNum, AdmissionDate, DischargeDate, BillingDate, RoomID, AccountNum, HospPlan, "
                 "AttendingDr1, AdmittingDr, HowAdmittedID, DischargedBy"),
        patient2_(conn, "PATIENT_DATA..tbPatient2",
                  "IdNum, DietID, DietRemarks, transplantID, dialysisID, PackageID, VIP, OkeyTAVO, OkeyLab, OkeyPH"),
        visit_(conn, "PATIENT_DATA..tbOutPatient",
               "IdNum, HospNum, AdmissionDate, DischargeDate, BillingDate, RoomID, AccountNum, Doctor1, DischargedBy"),
        lab_(conn, "LABORATORY..tbLabResult",
             "IdNum, RequestNum, SectionID, ExamName, Result, Unit, NormalValues, ResultDate, VerifiedBy, "
             "PrintedDate"),
        claim_(conn, "BILLING..tbBillClaimSlip", "IDNum, TransDate, NurseID, status"),
        order_(conn, "STATION..TBNURSEDISCHARGENOTICE",
               "IDNUM, RecordStatus, OrderedDate, BillUpTo, FinalDiagnosis, Remarks, Noticedate, UserID, "
               "ProcessedDate"),
        notice_(conn, "STATION..tbDischargeNotice",
                "IdNum, RoomID, DischargeNurse, Noticedate, OrderedDate, Remarks, ClearedBy, ClearDate, "
                "ClearRemarks"),
        newborn_(conn, "STATION..tbNewBornRegistration",
                 "IDNum, AdmissionType, LastName, FirstName, MiddleName, Gender, Weight, WeightUnit, "
                 "AdmissionDateTime, AttendingDr, AdmittingDr, ProvisionalDiagnosis, NameOfMother, NameOfFather, "
                 "EnteredBy, RegistrationType, Length, HeadCircumference, MotherIDNum, ChestCircumference, "
                 "AbdominalCircumference, HospPlan, AccountNum, Status, DateEntered"),
        log_(conn, "STATION..tbStationLogs", "Idnum, Transdate, Remarks, UserID, Hostname, StationID"),
        request_(conn, "STATION..tbNurseCommunicationFile",
                 "RequestNum, IDNum, RevenueID, ItemID, Description, Quantity, RequestDate, RecordStatus, "
                 "PRINTGROUP, UserID, ProcessDate, ProcessBy, StationID, ReferenceNum, ChargeDate"),
        notes_(conn, "STATION..tbNurseNotes", "IDNum, TransDate, Dayshift, Notes, UserID, StationID, EncodedDate"),
        vitals_(conn, "STATION..tbNurseVitalSigns",
                "IDNum, TRANSDATE, BP, TEMPERATURE, PULSERATE, RESPRATE, NInitial, O2Sat, Protocol, ProcItemID, "
                "Remarks, Remarks2, ScheduleTime, EncodedDate"),
        orRequest_(conn, "SCHEDULE..tbORScheduleRequest",
                   "ScheduleDate, Description, StartTime, IDNum, UserID, OperationID, HospNum, StationID, "
                   "RequestDate, Status"),
        orBooking_(conn, "SCHEDULE..tbORSchedule", "RoomID, StartTime, Length, Description, CategoryName, IDNum"),
        tank_(conn, "STATION..tbOpenCloseTank",
              "StationID, HospNum, IDNum, ItemID, RefNum, Status, openingtime, ClosingTime, Quantity, Amount"),
        oxygen_(conn, "INVENTORY..tbCSROxygen", "ItemID, TankNum, InitialR, LastR, TransDate, IDNum") {}

  // ON CONFLICT DO NOTHING lets the stations already exist. The rooms are 40 nursery rooms plus 10
  // OB, 10 MW and 10 PED rooms. otherRoom(Other, 2i) lands on MW-(411 + i) and otherRoom(Other, 2i
  // + 1) on PED-(511 + i).
  void rooms() {
    conn_.execute(
        QStringLiteral("INSERT INTO BUILD_FILE..tbCoStation (StationID, Station) VALUES "
                       "('PED', 'PEDIATRIC WARD'), ('MW', 'MEDICAL WARD'), ('OB', 'OBSTETRICS WARD') "
                       "ON CONFLICT DO NOTHING"));
    Rows rooms(conn_, "BUILD_FILE..tbCoRoom", "RoomID, StationID, RoomClassID, RoomRate, Beds, AccomodationID");
    for (int i = 0; i < kNurseryRooms; ++i) rooms.add({nurseryRoom(i), nurseryStation(i), "B", 2500, 6, "WARD"});
    for (int i = 0; i < 10; ++i) {
      rooms.add({otherRoom(Stay::Mother, i), "OB", "B", 2500, 4, "WARD"});
      rooms.add({otherRoom(Stay::Other, 2 * i), "MW", "B", 2200, 4, "WARD"});
      rooms.add({otherRoom(Stay::Other, 2 * i + 1), "PED", "B", 2200, 4, "WARD"});
    }
    // This Rows is local and not in finish's list, so it must be flushed here.
    rooms.flush();
  }

  // The 200 babies in the nursery now: a few discharged this morning, some
  // with results to print, claim slips, discharge orders and notices
  // waiting.
  void babiesNow() {
    for (int c = 0; c < kBabiesNow; ++c) {
      const Baby b = babyOf(c);
      const QDateTime born = bornNow(now_, c);
      Stay s;
      s.n = c;
      s.idNum = idNumNow(now_, c);
      s.hospNum = hospNumNow(now_, c);
      s.room = nurseryRoom(c);
      s.station = nurseryStation(c);
      // Admission follows birth by 20 minutes. past uses the same gap the other way around.
      s.admitted = born.addSecs(20 * 60);
      // c = 27, 67, 107, 147 and 187: five babies discharged an hour ago.
      const bool goneToday = c % 40 == 27;
      if (goneToday) s.discharged = now_.addSecs(-kHour);
      // Babies gone today are billed three hours ago. Every ninth other baby is billed two hours
      // ago while still in, and the rest are not billed.
      const QDateTime billed = goneToday    ? now_.addSecs(-3 * kHour)
                               : c % 9 == 0 ? now_.addSecs(-2 * kHour)
                                            : QDateTime();
      baby(s, b, born, c % 11 == 2);
      admission(s, billed);
      // The 24 newest babies (c = 176..199) point at their mother's admission. c − 176 + 200 is
      // the same n that othersNow gives mother o = c − 176.
      const QString mother =
          c >= kBabiesNow - kMothersNow ? idNumNow(now_, kBabiesNow + c - (kBabiesNow - kMothersNow)) : QString();
      // The three newest babies (c = 197..199) are registered with status P; all others with Y.
      newborn(s, c, b, born, mother, c >= kBabiesNow - 3 ? "P" : "Y");
      labsNow(s, c % 5 == 0, c % 8 == 1);

      // c = 3, 53, 103 and 153 get a claim slip with no nurse and no status.
      if (c % 50 == 3) claim_.add({s.idNum, now_.addSecs(-4 * kHour), db::Value(), db::Value()});
      if (c == kFactBaby) oxygenTankNow(s);
      if (goneToday) {
        claim_.add({s.idNum, now_.addSecs(-4 * kHour), "NURSE", "P"});
        dischargeOrder(s, "P", now_.addSecs(-6 * kHour), now_.addSecs(-2 * kHour));
        clearedNotice(s, now_.addSecs(-5 * kHour), now_.addSecs(-90 * 60));
      } else if (c % 25 == 4) {
        dischargeOrder(s, "P", now_.addSecs(-(3 + c % 5) * kHour), now_.addSecs(-(1 + c % 2) * kHour));
      } else if (c % 25 == 9) {
        dischargeOrder(s, "F", now_.addSecs(-(3 + c % 5) * kHour), QDateTime());
      }
      // c = 11, 41, 71, 101, 131, 161 and 191 get a notice with no clearing fields.
      if (c % 30 == 11) {
        const QDateTime noticed = now_.addSecs(-(1 + c % 4) * kHour);
        notice_.add({s.idNum, s.room, "GOMEZ, LIZA", noticed, noticed.addSecs(-20 * 60),
                     "For discharge after the noon feeding", db::Value(), db::Value(), db::Value()});
      }
    }
  }

  // The mothers of the newest babies in obstetrics, and patients of the
  // medical and paediatric wards (seniors and children).
  void othersNow() {
    for (int o = 0; o < kMothersNow; ++o) {
      const int c = kBabiesNow - kMothersNow + o;
      const Baby b = babyOf(c);
      Stay s;
      s.kind = Stay::Mother;
      s.n = kBabiesNow + o;
      s.idNum = idNumNow(now_, s.n);
      s.hospNum = hospNumNow(now_, s.n);
      s.room = otherRoom(Stay::Mother, o);
      s.station = QStringLiteral("OB");
      // Each mother is admitted 10 hours before her baby's birth.
      s.admitted = bornNow(now_, c).addSecs(-10 * kHour);
      // The mother takes her baby's last name and its middle name as her own middle name, with sex
      // F, status M and an age of 22 to 36.
      adult(s, {b.lastName, b.motherFirstName, b.middleName, "F", "M"}, now_.addYears(-(22 + o % 15)).date());
      admission(s, QDateTime());
      labsPast(s);
    }
    for (int o = 0; o < kOthersNow; ++o) {
      Stay s;
      s.kind = Stay::Other;
      // n = 224..235 follows the mothers, so admission numbers stay unique. n = 224 (o = 0) is the
      // MW senior named by wardFacts.
      s.n = kBabiesNow + kMothersNow + o;
      s.idNum = idNumNow(now_, s.n);
      s.hospNum = hospNumNow(now_, s.n);
      s.room = otherRoom(Stay::Other, o);
      s.station = o % 2 == 0 ? QStringLiteral("MW") : QStringLiteral("PED");
      // Admitted 1 to 5 days ago, moved back a further o hours.
      s.admitted = now_.addDays(-(1 + o % 5)).addSecs(-o * kHour);
      // Even o are MW seniors aged 65 + o. Odd o are PED children aged 2 + o / 2, from 2 to 7.
      const int years = o % 2 == 0 ? 65 + o : 2 + o / 2;
      adult(s, otherPerson(s.n), now_.addYears(-years).date());
      admission(s, QDateTime());
      labsPast(s);
    }
  }

  // The hospital's past: admissions evenly over five years up to twelve
  // days ago, four in five of them the nursery's babies, the rest mothers
  // in obstetrics and patients of the other wards; each discharged after a
  // few days, its orders processed, its results printed, most followed by
  // an out-patient visit.
  void past(int count) {
    const QDateTime start = now_.addYears(-5);
    // Past admissions start five years ago and stop twelve days ago, while the current babies are
    // all born within the last 11 days.
    const qint64 span = start.secsTo(now_.addDays(-12));
    int babies = 0;
    for (int p = 0; p < count; ++p) {
      Stay s;
      s.n = p;
      // Evenly spaced: with count = 1000, stay 500 is admitted halfway through the span. span * p
      // stays in 64 bits.
      s.admitted = start.addSecs(span * p / count);
      // Stays last 2 to 5 days plus 0 to 6 hours.
      s.discharged = s.admitted.addDays(2 + p % 4).addSecs((p % 7) * kHour);
      s.kind = p % 10 == 3 ? Stay::Mother : p % 10 == 8 ? Stay::Other : Stay::Baby;
      const QString month = s.admitted.toString(QStringLiteral("yyMM"));
      const QString year = s.admitted.toString(QStringLiteral("yy"));
      // Admission numbers count per month from 501. QHash::operator[] starts an unseen month at 0.
      // The in-house numbers end at 436, so the two runs cannot meet in the current month.
      s.idNum = month + QString::number(501 + admissionsIn_[month]++);
      // Per-year hospital numbers start at 1001, above the in-house 0201..0436.
      s.hospNum =
          year + QLatin1Char('-') + QStringLiteral("%1").arg(1001 + patientsIn_[year]++, 4, 10, QLatin1Char('0'));
      const QDateTime billed = s.discharged.addSecs(-3 * kHour);
      switch (s.kind) {
        case Stay::Baby: {
          // Past babies continue babyOf from g = 200, so their names follow on from the house's
          // 0..199.
          const int g = kBabiesNow + babies++;
          const Baby b = babyOf(g);
          s.room = nurseryRoom(p);
          s.station = nurseryStation(p);
          baby(s, b, s.admitted.addSecs(-20 * 60), false);
          newborn(s, g, b, s.admitted.addSecs(-20 * 60), QString(), "Y");
          clearedNotice(s, s.discharged.addSecs(-5 * kHour), s.discharged.addSecs(-30 * 60));
          break;
        }
        case Stay::Mother:
          s.room = otherRoom(Stay::Mother, p);
          s.station = QStringLiteral("OB");
          adult(s, {poolLastName(p * 53), QLatin1String(kWomen[p % 40]), poolLastName(p * 17 + 3), "F", "M"},
                s.admitted.addYears(-(20 + p % 20)).date());
          break;
        case Stay::Other:
          // p / 10 advances the room once per ten stays. For each Other stay that quotient also
          // picks MW or PED and the age band.
          s.room = otherRoom(Stay::Other, p / 10);
          s.station = (p / 10) % 2 == 0 ? QStringLiteral("MW") : QStringLiteral("PED");
          adult(s, otherPerson(p), s.admitted.addYears(-((p / 10) % 2 == 0 ? 30 + p % 50 : 1 + p % 12)).date());
          break;
      }
      // Every past stay, whatever its kind, gets an admission, printed results, a claimed slip and
      // a processed discharge order.
      admission(s, billed);
      labsPast(s);
      claim_.add({s.idNum, s.discharged.addSecs(-2 * kHour), "NURSE", "P"});
      dischargeOrder(s, "P", s.discharged.addSecs(-6 * kHour), s.discharged.addSecs(-kHour));
      if (p % 5 == 2) oxygenTank(s, p);
      // Most stays get a visit a week after discharge, and every sixth a second visit a month
      // after. visit drops any that would fall within the last day.
      if (p % 9 != 4) visit(s, s.discharged.date().addDays(7), 9 + p % 5);
      if (p % 6 == 1) visit(s, s.discharged.date().addDays(30), 10);
    }
  }

  // The list must hold all 17 Rows members. A member left out keeps its last partial batch unsent.
  void finish() {
    for (Rows* rows : {&master_, &patient_, &patient2_, &visit_, &lab_, &claim_, &order_, &notice_, &newborn_, &log_,
                       &request_, &notes_, &vitals_, &orRequest_, &orBooking_, &tank_, &oxygen_})
      rows->flush();
  }

 private:
  struct Person {
    QString lastName, firstName, middleName, sex, civilStatus;
  };

  // Even i gives a man, odd a woman, always single.
  static Person otherPerson(int i) {
    const bool man = i % 2 == 0;
    return {poolLastName(i * 29 + 11), QLatin1String(man ? kMen[i % 20] : kWomen[i % 40]), poolLastName(i * 13 + 5),
            QLatin1String(man ? "M" : "F"), QStringLiteral("S")};
  }

  // Mothers take OB-311..OB-320. Other stays alternate MW and PED by parity, so i and i + 1 fall
  // on different wards.
  static QString otherRoom(Stay::Kind kind, int i) {
    if (kind == Stay::Mother) return QStringLiteral("OB-%1").arg(311 + i % 10);
    return i % 2 == 0 ? QStringLiteral("MW-%1").arg(411 + (i / 2) % 10)
                      : QStringLiteral("PED-%1").arg(511 + (i / 2) % 10);
  }

  // The stay's moment at a share of it (up to now for one in the house).
  QDateTime during(const Stay& s, double share) const {
    // A stay still in the house ends five minutes before now, so nothing is dated in the future.
    // share = 0.5 of a four-day stay lands two days after admission.
    const QDateTime end = s.inHouse() ? now_.addSecs(-5 * 60) : s.discharged;
    return s.admitted.addSecs(static_cast<qint64>(static_cast<double>(s.admitted.secsTo(end)) * share));
  }

  QString address(int n) const { return QStringLiteral("%1 Rizal Ave., Quezon City").arg(1 + n % 200); }
  // 1000000 + a remainder below 9000000 always gives a seven-digit number.
  QString phone(int n) const { return QStringLiteral("0917 %1").arg(1000000 + (n * 7919) % 9000000); }

  // The rows every patient has: the master row, station logs and requests.
  void common(const Stay& s, const Person& who, const QDateTime& birth, const QString& father, const QString& mother) {
    // An empty father or mother name is stored as NULL, not as an empty string.
    master_.add({s.hospNum, who.lastName, who.firstName, who.middleName, who.sex, birth, who.civilStatus, address(s.n),
                 phone(s.n), "FIL", "RC", father.isEmpty() ? db::Value() : db::Value(father),
                 mother.isEmpty() ? db::Value() : db::Value(mother)});
    // The three logs fall at 1/4, 2/4 and 3/4 of the stay.
    for (int k = 0; k < 3; ++k)
      log_.add({s.idNum, during(s, (k + 1) / 4.0), kLogs[k], k == 1 ? "CLERK" : "NURSE", "NURSERY-PC3", s.station});
    for (int k = 0; k < 4; ++k) {
      const Request& r = kRequests[k];
      // One counter across all patients, so request numbers are unique and the % 13 choices below
      // spread over the run.
      ++requestNumber_;
      // A baby in the house had its total bilirubin processed by the
      // laboratory a moment ago.
      const bool processed = s.inHouse() && k == 1 && requestNumber_ % 13 != 0;
      // The laboratory charged its requests as they came, in one batch.
      const bool laboratory = QLatin1String(r.revenue) == QLatin1String("LB");
      const QDateTime requested = during(s, (k + 1) / 5.0);
      // A request whose number is a multiple of 13 is never processed and gets status R. Processed
      // ones get X, the rest an empty status.
      request_.add({requestNumber_, s.idNum, r.revenue, r.item, r.description, 1, requested,
                    processed ? "X" : (requestNumber_ % 13 == 0 ? "R" : ""), "G1", "NURSE",
                    processed ? db::Value(now_.addSecs(-2 * 60)) : db::Value(),
                    processed ? db::Value("MEDTECH A") : db::Value(), s.station,
                    laboratory ? db::Value("LB-0001") : db::Value(), laboratory ? db::Value(requested) : db::Value()});
    }
    for (int k = 0; k < 2; ++k) {
      // The notes fall at 1/4 and 3/4 of the stay, one per shift.
      const QDateTime at = during(s, (2 * k + 1) / 4.0);
      notes_.add({s.idNum, at, k == 0 ? "6AM-2PM" : "2PM-10PM", kNotes[k], k == 0 ? "NURSE" : "SUPER", s.station,
                  at.addSecs(5 * 60)});
    }
    // Two stays in twenty-five go to the operating room: the ward's
    // request and the department's booking of it.
    if (s.n % 25 == 3 || s.n % 25 == 16) {
      const QDateTime at = during(s, 0.5);
      // The operation starts the day after mid-stay, between 8:00 and 15:00 by n % 8.
      const QDateTime start(at.date().addDays(1), QTime(8 + s.n % 8, 0));
      orRequest_.add({QDateTime(start.date(), QTime(0, 0)), "CIRCUMCISION", start, s.idNum, "NURSE", "OR001", s.hospNum,
                      s.station, at, "Approved"});
      orBooking_.add({s.n % 2 == 0 ? "OR1" : "OR2", start, 60, "CIRCUMCISION", "MINOR", s.idNum});
    }
    // Three vital-signs readings over the stay.
    for (int k = 0; k < 3; ++k) {
      const QDateTime at = during(s, (k + 1) / 4.0);
      // The schedule time is four hours after the reading and the entry time three minutes after
      // it.
      vitals_.add({s.idNum, at, "80/50", "37.0", "140", "45", k == 1 ? "SUPER" : "NURSE", "97", "Every 4 hours", "4",
                   "DONE", "", at.addSecs(4 * kHour), at.addSecs(3 * 60)});
    }
  }

  void baby(const Stay& s, const Baby& b, const QDateTime& born, bool cashBasis) {
    common(s, {b.lastName, b.firstName, b.middleName, b.sex, QStringLiteral("S")}, born, b.fatherName, b.motherName);
    static const char* const diets[] = {"BF", "FM", "MF", "NPO"};
    // Diets cycle by n % 4. Only n % 4 == 1 gets the package. A cash-basis baby gets 0 in the
    // OkeyTAVO column.
    patient2_.add({s.idNum, diets[s.n % 4], db::Value(), "0", "0", s.n % 4 == 1 ? db::Value("NBP1") : db::Value(), 0,
                   cashBasis ? 0 : 1, 1, 1});
  }

  void adult(const Stay& s, const Person& who, const QDate& birthDate) {
    // The birth date becomes midnight labelled UTC, the same wall-clock form the other times use.
    common(s, who, QDateTime(birthDate, QTime(0, 0), Qt::UTC), QString(), QString());
    patient2_.add({s.idNum, db::Value(), db::Value(), "0", "0", db::Value(), 0, 1, 1, 1});
  }

  void admission(const Stay& s, const QDateTime& billed) {
    const bool baby = s.kind == Stay::Baby;
    // The account number is the hospital number. Every third baby by n gets D005 as first doctor,
    // and DischargedBy stays NULL while in the house.
    patient_.add({s.idNum, s.hospNum, s.admitted, s.discharged, billed, s.room, s.hospNum, "P",
                  baby ? (s.n % 3 == 0 ? "D005" : "D002") : "D001", baby ? "D003" : "D001", baby ? "IB" : "ER",
                  s.inHouse() ? db::Value() : db::Value("NURSE")});
  }

  void newborn(const Stay& s, int g, const Baby& b, const QDateTime& born, const QString& motherIdNum,
               const char* status) {
    const db::Value mother = motherIdNum.isEmpty() ? db::Value() : db::Value(motherIdNum);
    // Entered half an hour after birth but never after now.
    const QDateTime entered = std::min(born.addSecs(30 * 60), now_);
    // The weight runs from 2500 to 3999 g and the length from 47 to 52, both by g.
    newborn_.add({s.idNum,
                  "NBI",
                  b.lastName,
                  b.firstName,
                  b.middleName,
                  b.sex,
                  2500 + (g * 37) % 1500,
                  "g",
                  born,
                  "D002",
                  "D003",
                  "TERM NEWBORN",
                  b.motherName,
                  b.fatherName,
                  "CRUZ, MARIA LOPEZ",
                  "X",
                  QString::number(47 + g % 6),
                  QString::number(32 + g % 3),
                  mother,
                  "31",
                  "30",
                  "P",
                  s.hospNum,
                  status,
                  entered});
  }

  // Results verified and printed during the stay.
  void labsPast(const Stay& s) {
    for (int k = 0; k < 5; ++k) {
      const Exam& e = kExams[k];
      const QDateTime at = during(s, (k + 1) / 7.0);
      // Printed 0.5/7 of the stay after verification while in the house, or 45 minutes after it
      // for a past stay. Lab numbers count from 100001 across all patients.
      lab_.add({s.idNum, QStringLiteral("L-%1").arg(++labNumber_), e.section, e.name, e.result, e.unit, e.normal, at,
                "MEDTECH A", s.inHouse() ? during(s, (k + 1.5) / 7.0) : at.addSecs(45 * 60)});
    }
  }

  // A baby in the house: its last result verified and not printed yet (the
  // results poll's rows), or its fourth not verified yet.
  void labsNow(const Stay& s, bool toPrint, bool unverified) {
    for (int k = 0; k < 5; ++k) {
      const Exam& e = kExams[k];
      const QDateTime at = during(s, (k + 1) / 7.0);
      // A pending result has NULL result, NULL verifier and no print time. A verified last result
      // left unprinted when toPrint is set is one of the rows the results poll finds.
      const bool pending = unverified && k == 3;
      const bool printed = !pending && !(toPrint && k == 4);
      lab_.add({s.idNum, QStringLiteral("L-%1").arg(++labNumber_), e.section, e.name,
                pending ? db::Value() : db::Value(e.result), e.unit, e.normal, at,
                pending ? db::Value() : db::Value("MEDTECH B"),
                printed ? db::Value(during(s, (k + 1.5) / 7.0)) : db::Value()});
    }
  }

  void dischargeOrder(const Stay& s, const char* status, const QDateTime& ordered, const QDateTime& processed) {
    const char* diagnosis = s.kind == Stay::Baby     ? "TERM NEWBORN, NORMAL SPONTANEOUS DELIVERY"
                            : s.kind == Stay::Mother ? "G1P1, NORMAL SPONTANEOUS DELIVERY"
                                                     : "COMMUNITY-ACQUIRED PNEUMONIA";
    // BillUpTo is today's date while in the house, else the discharge date. The notice date is
    // five minutes after the order.
    order_.add({s.idNum, status, ordered, (s.inHouse() ? now_ : s.discharged).date(), diagnosis, "May go home",
                ordered.addSecs(5 * 60), "NURSE", processed});
  }

  void clearedNotice(const Stay& s, const QDateTime& noticed, const QDateTime& cleared) {
    // The order time recorded is 20 minutes before the notice, so the notice follows the order.
    notice_.add({s.idNum, s.room, "GOMEZ, LIZA", noticed, noticed.addSecs(-20 * 60), "For discharge", "NURSE", cleared,
                 "Cleared"});
  }

  void visit(const Stay& s, const QDate& day, int hour) {
    const QDateTime at(day, QTime(hour, 0), Qt::UTC);
    // Visits at or after this time yesterday are dropped, so no visit reaches into today.
    if (at >= now_.addDays(-1)) return;
    const QString month = at.toString(QStringLiteral("yyMM"));
    // Visit numbers count per month from 2001 and end in B, apart from the admission numbers.
    const QString idNum = month + QString::number(2001 + visitsIn_[month]++) + QLatin1Char('B');
    visit_.add(
        {idNum, s.hospNum, at, at.addSecs(2 * kHour), at.addSecs(kHour), db::Value(), s.hospNum, "D002", "NURSE"});
  }

  // A closed oxygen tank of the stay, and the pressure readings of a tank
  // number that went round the wards for years.
  void oxygenTank(const Stay& s, int p) {
    const QDateTime opened = during(s, 0.2);
    // Closed tank (status 0), opened at 0.2 and closed at 0.8 of the stay.
    tank_.add({s.station, s.hospNum, s.idNum, "OX-TANK", QStringLiteral("C%1").arg(p), 0, opened, during(s, 0.8), "1",
               "1500"});
    // The tank number repeats every 400 stays. Its three readings at 0.3, 0.5 and 0.7 of the stay
    // drop by 500 each time, and the last one is under item OX001.
    const QString tankNo = QString::number(1000 + p % 400);
    for (int k = 0; k < 3; ++k)
      oxygen_.add(
          {k == 2 ? "OX001" : "OX-TANK", tankNo, 2000 - 500 * k, 1500 - 500 * k, during(s, 0.3 + 0.2 * k), s.idNum});
  }

  // The fact baby's tank, open since this morning, read twice.
  void oxygenTankNow(const Stay& s) {
    // Status 1 with no closing time: still open.
    tank_.add(
        {s.station, s.hospNum, s.idNum, "OX-TANK", "C9001", 1, now_.addSecs(-5 * kHour), db::Value(), "1", "1500"});
    for (int k = 0; k < 2; ++k)
      oxygen_.add({"OX-TANK", "2001", 2000 - 500 * k, 1500 - 500 * k, now_.addSecs(-(4 - 2 * k) * kHour), s.idNum});
  }

  db::Connection& conn_;
  const QDateTime now_;
  Rows master_, patient_, patient2_, visit_, lab_, claim_, order_, notice_, newborn_, log_, request_, notes_, vitals_,
      orRequest_, orBooking_, tank_, oxygen_;
  // Per-month and per-year counters used by past and visit. A missing key reads as 0.
  QHash<QString, int> admissionsIn_, patientsIn_, visitsIn_;
  qint64 labNumber_ = 100000;
  qint64 requestNumber_ = 100000;
};

}  // namespace

// admissions counts every admission made, so past gets admissions − 200. Below 200 it gets none,
// but the 236 in-house stays are still made.
void addWardHistory(db::Connection& conn, int admissions) {
  {
    db::Transaction tx(conn);
    WardBuilder ward(conn);
    ward.rooms();
    ward.babiesNow();
    ward.othersNow();
    ward.past(std::max(0, admissions - kBabiesNow));
    // finish must come before commit, or the last partial batches never reach the database.
    ward.finish();
    // The fund (CDF) of the baby the paths look up.
    conn.execute(QStringLiteral("INSERT INTO BILLING..tbParsCDFTransaction (HospNum, Amount) VALUES (?, 1000)"),
                 {hospNumNow(wallClock(conn.clock().now()), kFactBaby)});
    // Committed inside the inner scope so the transaction is over before the VACUUM below, which
    // PostgreSQL refuses to run inside a transaction block.
    tx.commit();
  }
  // A ward's server has long since vacuumed its tables. The first vacuum
  // of tables just filled would otherwise come while they are measured,
  // and each table it vacuums makes every session plan its statements
  // anew.
  if (conn.dialect() == db::Dialect::Postgres) conn.execute(QStringLiteral("VACUUM ANALYZE"));
}

// Rebuilt from the same index functions as the rows, without touching the database. The keys match
// only when now has the same year, month and day reckoning as the clock reading used to build.
WardFacts wardFacts(const QDateTime& now) {
  WardFacts f;
  const Baby b = babyOf(kFactBaby);
  f.lastName = b.lastName;
  f.hospNum = hospNumNow(now, kFactBaby);
  f.idNum = idNumNow(now, kFactBaby);
  f.firstName = b.firstName;
  f.motherName = b.motherName;
  f.birthDate = bornNow(now, kFactBaby).date();
  f.uniqueLastName = babyOf(kUniqueBaby).lastName;
  // The mother of baby 181, whose last name is her baby's.
  f.motherLastName = babyOf(kBabiesNow - kMothersNow + kFactMother).lastName;
  f.noticeIdNum = idNumNow(now, kNoticeBaby);
  // n = 224, the first other patient: an MW senior aged 65.
  f.seniorIdNum = idNumNow(now, kBabiesNow + kMothersNow);
  return f;
}
