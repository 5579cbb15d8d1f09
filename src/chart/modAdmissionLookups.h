#pragma once

#include <QString>

// Five questions about an admission or about the database that the chart
// and later subsystems ask: each runs its statements on the shared
// connection with bound values and keeps nothing. Admission numbers are
// passed as the chart's boxes hold them; the server's key comparison
// ignores trailing blanks and letter case.

// True when the patient brings medicines of their own: the PatientsMed
// flag of the admission's extension record (PATIENT_DATA..tbPatient2), a
// NULL flag or no record being False. The number is trimmed. A database
// error reaches the caller.
bool HasOwnMedicines(const QString& idNum);

// The account text of the chart header: "PERSONAL" when the admission's
// account is the patient's own hospital number, else the account's company
// name (empty when no company has that account); then, when the admission
// has a second account, "/" and "PERSONAL" or the company's name. Empty for
// an admission not on file (out-patient visits have no such accounts).
// A statement that fails is skipped (the failure goes to the error log,
// never to the nurse): the text is what was built before it.
QString GetPatientAccount(const QString& idNum);

// True when the department (the ward: "NU") has assessments of the
// admission still unpaid at the cash office and not revoked
// (STATION..Check_UnpaidAssessments). The discharge order waits for them,
// so when the check itself fails the error box is shown and the answer is
// True: a check that could not be made refuses rather than lets the order
// through.
bool HasUnpaidAssessments(const QString& idNum, const QString& departmentCode);

// True when the admission's account is an HMO's: RADIOLOGY..Radiology_CheckIfHMO
// answers the class "P" exactly (a lower-case "p", a NULL class or no row
// is False). The number is trimmed. A database error is shown with the
// error box and gives False.
bool IsHMOPatient(const QString& idNum);

// True when the stored procedure is not in the database, False when it is
// (the connection's procedure registry; names compare without regard to
// letter case or trailing blanks). A database name that is not one of the
// hospital's ten is an error: it is shown with the error box and the answer
// is True, so the caller takes its path for a missing procedure.
bool IsProcedureMissing(const QString& database, const QString& procedure);
