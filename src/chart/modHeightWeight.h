#pragma once

#include <QString>

// The height-and-weight window's statements, on the shared connection with
// bound values, inside the caller's transaction; a database error reaches
// the caller.

// The height and weight of the admission's history, as the nurse typed
// them (STATION..sp_Nurse_Save_Patient_HTWT).
void SavePatientHeightWeight(const QString& idNum, const QString& height, const QString& weight);

// The station-log remarks of a change: "OLDH:49 OLDW:3.0 NEWH:50 NEWW:3.1",
// each value as it stands, empty ones included.
QString HeightWeightLogRemarks(const QString& oldHeight, const QString& oldWeight, const QString& newHeight,
                               const QString& newWeight);
