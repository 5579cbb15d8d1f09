#include "chart/modChartQueries.h"

#include "core/modShared.h"
#include "db/Connection.h"

QString GetAdmissionDiet(const QString& idNum) {
  return sqlConnection()
      .query(QStringLiteral("SELECT tbCoDiet.Diet,tbpatient2.DietID FROM PATIENT_DATA..tbpatient2 "
                            "AS tbpatient2 LEFT OUTER JOIN BUILD_FILE..tbCoDiet AS tbCoDiet ON "
                            "tbpatient2.DietID = tbCoDiet.DietID where tbpatient2.Idnum = ?"),
             {idNum})
      .firstValue(QStringLiteral("Diet"))
      .toString();
}
