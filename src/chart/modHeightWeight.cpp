/*
 * Saves the height and weight through a procedure and builds the log remark for the change. The
 * values go as the nurse typed them, untrimmed.
 */
#include "chart/modHeightWeight.h"

#include "core/modShared.h"
#include "db/Connection.h"

void SavePatientHeightWeight(const QString& idNum, const QString& height, const QString& weight) {
  sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Save_Patient_HTWT"), {idNum, height, weight});
}

QString HeightWeightLogRemarks(const QString& oldHeight, const QString& oldWeight, const QString& newHeight,
                               const QString& newWeight) {
  return QStringLiteral("OLDH:") + oldHeight + QStringLiteral(" OLDW:") + oldWeight + QStringLiteral(" NEWH:") +
         newHeight + QStringLiteral(" NEWW:") + newWeight;
}
