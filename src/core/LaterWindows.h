#pragma once

#include <QString>
#include <functional>

// Windows of later subsystems that subsystem 1's dialogs open. An earlier
// subsystem never includes a later one: the later one hands over how to
// open its window at start-up (app/LaterWindows.cpp).

// Shows the standard remarks picker; returns the remark chosen, or an empty
// text when the nurse chose none (or no picker was handed over).
void setStandardRemarkPicker(std::function<QString()> picker);
QString PickStandardRemark();

// The room's class letter, looked up by charging (charges/modPricingLookups.h);
// empty when the room has none. A database error reaches the caller;
// std::logic_error when no lookup was handed over.
void setRoomClassificationLookup(std::function<QString(const QString& room)> lookup);
QString RoomClassification(const QString& room);

// The patient fund of client site BRAQ, read by the assessments: fills the
// fund window frmCdfViewing for the admission and answers whether the
// patient has a fund with a balance other than zero. False when no loader
// was handed over. Errors reach the caller.
void setCdfDetailsLoader(std::function<bool(const QString& idNum, const QString& hospNum)> loader);
bool LoadCDFDetails(const QString& idNum, const QString& hospNum);
