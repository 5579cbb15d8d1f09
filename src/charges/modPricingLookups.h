#pragma once

#include <QString>

// The pricing lookups that charging shares with the request windows. Each
// runs on the shared connection with bound values; a database error reaches
// the caller.

// The room's class letter (the rate column A to H its patients are priced
// at); empty when the room has none or is not on file. The room is trimmed.
QString GetRoomClassification(const QString& room);

// Whether the admission (untrimmed) is a PhilHealth member admission.
// Error box.
bool IsValidPHICPatient(const QString& idNum);
